#include "tools/screen_text_fit.hpp"

#include "engine/message_box.hpp"
#include "engine/question_box.hpp"
#include "engine/text_input_box.hpp"
#include "engine/text_layout.hpp"
#include "engine/ui_texts.hpp"
#include "shell/quick_controls.hpp"
#include "shell/setting_table.hpp"
#include "shell/settings_overlay.hpp"
#include "story/scene_drawing.hpp"
#include "story/speakers.hpp"
#include "views/history_overlay.hpp"
#include "views/replay_texts.hpp"

#include <cmath>

namespace tools {

namespace {

namespace t = engine::texts;
using engine::rect;

constexpr const char* box_font = "font_dialogue"; // the game's own boxes and controls
double width_of(rect r) {
    return r.x2 - r.x1;
}

struct checker {
    const engine::catalogue& words;
    const platform::font_set& fonts;
    const std::string& file;
    bool pseudo;
    std::vector<engine::diagnostic> found;

    void problem(std::string message) {
        found.push_back(pseudo ? engine::warning_at(file, 0, std::move(message))
                               : engine::error_at(file, 0, std::move(message)));
    }
    // One line of `text` (`english` as written) in `font`, within `room`.
    void line(std::string_view screen, std::string_view english, const std::string& text,
              const std::string& font, double room, const std::string& where) {
        if (!fonts.find(font))
            return;
        const double width = fonts.width(font, text);
        if (width > room)
            problem("the " + std::string(screen) + " text \"" + text + "\" (\"" +
                    std::string(english) + "\") is " + std::to_string(std::lround(width)) +
                    " wide in " + font + "; " + where + " holds " +
                    std::to_string(std::lround(room)) + ": shorten it");
    }
    void line(const engine::ui_text& u, double room, const std::string& where,
              const std::string& font = box_font) {
        line(u.screen, u.english, engine::shown(words, u), font, room, where);
    }
    // A text the box wraps at `wrap`, in at most `lines` lines.
    void wrapped(const engine::ui_text& u, const std::string& text, double wrap, std::size_t lines,
                 const std::string& where) {
        if (!fonts.find(box_font))
            return;
        const auto laid = engine::layout_lines(
            text, wrap, [&](std::string_view s) { return fonts.width(box_font, s); });
        if (laid.size() > lines)
            problem("the " + std::string(u.screen) + " text \"" + text + "\" takes " +
                    std::to_string(laid.size()) + " lines in " + where + ", which holds " +
                    std::to_string(lines) + ": shorten it");
    }
};

} // namespace

std::vector<engine::diagnostic> check_screen_texts_fit(const engine::catalogue& words,
                                                       const platform::font_set& fonts,
                                                       const std::string& file, bool pseudo) {
    checker c{words, fonts, file, pseudo, {}};

    // The speakers' names, over the dialogue box in every font and size the settings offer.
    for (const story::speaker_row& row : story::speaker_table)
        if (!row.shown_name.empty())
            for (const bool dyslexic : {false, true})
                for (const int size : story::text_sizes)
                    c.line(story::speakers_screen, row.shown_name,
                           engine::shown(words, story::speakers_screen, row.shown_name),
                           story::dialogue_font(size, dyslexic), 284, "the name's place");

    // The quick controls, each on its own small button (the same width at every text size).
    for (const shell::quick_control_place& p : shell::quick_row(100))
        c.line(shell::quick_controls_screen, p.label,
               engine::shown(words, shell::quick_controls_screen, p.label), "font_controls",
               width_of(p.area) - 6, "its button");

    // The settings: each label left of its value, each value (every one a step reaches)
    // between the step controls, the title, the page, the notice and Close.
    using overlay = shell::settings_overlay;
    const rect row = {overlay::card.x1 + 16, 0, overlay::card.x2 - 16, 30};
    const double label_room = 420 - 8 - (row.x1 + 12);
    const double value_room = 622 - 456 - 8;
    for (const shell::setting& s : shell::setting_table()) {
        c.line(t::settings_screen, s.label, engine::shown(words, t::settings_screen, s.label),
               box_font, label_room, "the label's place");
        if (!s.shown)
            continue;
        shell::preferences p;
        std::vector<shell::preferences> values;
        if (s.toggle) {
            p.*s.toggle = false;
            values.push_back(p);
            p.*s.toggle = true;
            values.push_back(p);
        }
        if (s.number)
            for (const int v : s.steps) {
                p.*s.number = v;
                values.push_back(p);
            }
        for (const shell::preferences& v : values)
            c.line(t::settings_screen, s.label, s.shown(v, words), box_font, value_room,
                   "the value's place");
    }
    const std::string own_name = words.english() ? "English" : words.name();
    c.line(t::settings_screen, t::system_language.english,
           engine::filled(engine::shown(words, t::system_language), "language", own_name), box_font,
           value_room, "the value's place");
    c.line(t::settings_title, 250, "the title's place");
    c.line(t::settings_screen, t::settings_page.english,
           engine::filled(engine::filled(engine::shown(words, t::settings_page), "page", "2"),
                          "pages", "2"),
           box_font, 250, "the page's place");
    c.line(t::settings_damaged, width_of(overlay::card) - 48, "the settings card");
    c.line(t::close, 140 - 16, "its button");

    // The history.
    using history = views::history_overlay;
    c.line(t::history_title, 300, "the title's place");
    c.line(t::history_close, width_of(history::close_control) - 12, "its button");
    c.line(t::history_empty, width_of(history::card) - 48, "the history card");

    // The name box, the look picker's Confirm and the boxes' buttons.
    using name_box = engine::text_input_box;
    c.line(t::name_prompt, width_of(name_box::card) - 48, "the name box");
    c.line(t::name_ok, width_of(name_box::ok_button) - 16, "its button");
    c.line(t::name_cancel, width_of(name_box::cancel_button) - 16, "its button");
    c.line(t::confirm, 200 - 18 - 16, "the Confirm button");
    c.line(t::message_ok, width_of(engine::message_box::ok_button) - 16, "its button");

    // The New Game question and its answers; the messages, wrapped in their cards above
    // their OK buttons.
    using question = engine::question_box;
    c.line(t::start_anew, width_of(question::yes_button) - 16, "its button");
    c.line(t::go_back, width_of(question::no_button) - 16, "its button");
    auto lines_above = [](rect card, rect button) {
        return static_cast<std::size_t>((button.y1 - (card.y1 + 24)) / 24);
    };
    c.wrapped(t::new_game_question, engine::shown(words, t::new_game_question),
              width_of(question::card) - 48, lines_above(question::card, question::yes_button),
              "the question's box");
    using message = engine::message_box;
    const double notice_wrap = width_of(message::notice_card) - 48;
    const std::size_t notice_lines = lines_above(message::notice_card, message::notice_ok_button);
    // What is filled in, as long as it comes: a web address, a system's complaint, a folder.
    c.wrapped(t::page_unopened,
              engine::filled(engine::shown(words, t::page_unopened), "address",
                             "https://www.example.com/the-jade-key"),
              notice_wrap, notice_lines, "the message box");
    c.wrapped(t::not_saved,
              engine::filled(engine::shown(words, t::not_saved), "problem",
                             "the disk is full or the folder cannot be written"),
              notice_wrap, notice_lines, "the message box");
    c.wrapped(t::put_aside,
              engine::filled(engine::shown(words, t::put_aside), "where",
                             "/home/someone/.local/share/jadekey/#savegame.ini.damaged") +
                  engine::shown(words, t::put_aside_restored),
              notice_wrap, notice_lines, "the message box");
    c.wrapped(t::settings_unkept, engine::shown(words, t::settings_unkept), notice_wrap,
              notice_lines, "the message box");

    // The title screen's subtitle, between its flourishes' gems (x 65 to 495 of its picture,
    // which pulses no smaller than that); its soft shadow may spill past them.
    c.line(t::title_subtitle, 495 - 65, "between the subtitle's flourishes", "font_title_sub_ink");

    // The main menu's words, on the face of their buttons (260 wide, inside the stitching).
    for (const engine::ui_text* u : {&t::new_game, &t::continue_game, &t::credits, &t::quit})
        c.line(*u, 260 - 2 * 20, "its button's face", "font_menu_outline");
    const engine::ui_text& chapters = views::replay_texts::chapters_button;
    c.line(chapters.screen, chapters.english, views::said(&words, chapters), "font_menu_outline",
           260 - 2 * 20, "its button's face");

    // The closing card's words: the thanks and the promise across the card (760 wide), the
    // hint inside its pill (180 wide, with rounded ends).
    c.line(t::thanks, 760 - 2 * 40, "the closing card", "font_card_script_shadow");
    c.line(t::stay_tuned, 760 - 2 * 40, "the closing card", "font_card_line_ink");
    for (const engine::ui_text* u :
         {&t::tap_to_continue, &t::click_to_continue, &t::enter_to_continue, &t::a_to_continue})
        c.line(*u, 180 - 2 * 12, "the hint's pill", "font_card_hint");
    // The house advert: the headline and the line under it across the screen (800 wide),
    // each caption on its photo (168 wide, with its rounded corners), and the line before the
    // studio's pages from the left of its pill to the first page's mark.
    c.line(t::advert_headline, 800 - 2 * 30, "the house advert", "font_advert_headline_ink");
    c.line(t::advert_line, 800 - 2 * 30, "the house advert", "font_advert_line");
    for (const engine::ui_text* u :
         {&t::advert_mysteries, &t::advert_romances, &t::advert_getaways})
        c.line(*u, 168 - 2 * 12, "its photo", "font_advert_caption");
    c.line(t::advert_follow, 392 - 155, "the house advert's foot", "font_advert_line");
    // The credits card: the byline and the fonts' heading across it, each role and its people
    // in a column half the card wide, the hint at its foot.
    c.line(t::credits_heading, 700 - 2 * 40, "the credits card", "font_credits_heading_ink");
    c.line(t::credits_byline, 700 - 2 * 40, "the credits card", "font_card_byline");
    c.line(t::credits_fonts, 700 - 2 * 40, "the credits card", "font_card_role");
    for (const engine::ui_text* u :
         {&t::credits_story, &t::credits_programming, &t::credits_art, &t::credits_music})
        c.line(*u, 290, "a column of the credits card", "font_card_role");
    for (const engine::ui_text* u : {&t::credits_writers, &t::credits_engineering,
                                     &t::credits_artists, &t::credits_audio, &t::credits_rendered})
        c.line(*u, 290, "a column of the credits card", "font_card_people");
    for (const engine::ui_text* u :
         {&t::credits_hint, &t::credits_hint_click, &t::credits_hint_enter, &t::credits_hint_a})
        c.line(*u, 700 - 2 * 40, "the credits card", "font_card_note");
    return c.found;
}

} // namespace tools
