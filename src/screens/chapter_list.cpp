#include "screens/chapter_list.hpp"

#include "engine/key_map.hpp"
#include "engine/message_box.hpp"
#include "engine/world.hpp"
#include "state/save_file.hpp"
#include "story/screen_names.hpp"
#include "views/replay_texts.hpp"

#include <algorithm>

namespace screens {

namespace {

using namespace engine::colours;
namespace texts = views::replay_texts;

constexpr const char* button_sound = "sfx_button";
constexpr engine::colour ink{43, 35, 64};
constexpr engine::colour gold{255, 211, 92};
constexpr engine::colour cream{255, 253, 247};

// Rough widths, to centre a text: the dialogue font and the menu's lettering.
double text_width(const std::string& text, double per_letter) {
    double letters = 0;
    for (const unsigned char c : text)
        letters += (c & 0xC0) != 0x80;
    return letters * per_letter;
}

std::string trimmed(const std::string& title) {
    const std::size_t first = title.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : title.substr(first);
}

// Where the main menu's column stands: four buttons 64 apart while the story is unfinished,
// five 58 apart once Chapters joins them.
constexpr double finished_column_y[] = {192, 250, 308, 366, 424};

} // namespace

bool story_finished(const menu_ports& ports) {
    if (!ports.starts)
        return false;
    return ports.starts->finished() ||
           state::whole(ports.state.current_chapter) > story::last_chapter;
}

chapter_list::chapter_list(std::vector<entry> entries, std::vector<std::string> words, int focus,
                           bool show_focus, std::function<void(int)> picked,
                           std::function<void(const std::string&)> say)
    : entries_(std::move(entries)), words_(std::move(words)),
      focus_(std::clamp(focus, 0, static_cast<int>(entries_.size()))), show_focus_(show_focus),
      picked_(std::move(picked)), say_(std::move(say)) {
    words_.resize(3);
    if (say_)
        say_(words_[0] + ". " + spoken(focus_));
}

std::string chapter_list::spoken(int row) const {
    if (row == back_row())
        return words_[2];
    const entry& e = entries_.at(static_cast<std::size_t>(row));
    if (e.number == 0)
        return e.title;
    char number[16];
    std::snprintf(number, sizeof number, "%02d: ", e.number);
    return number + e.title;
}

engine::rect chapter_list::row_area(int row) const {
    if (row < 0 || row >= row_count())
        return {};
    if (finger_) {
        if (row == back_row())
            return {330, 410, 470, 410 + engine::finger_size};
        if (row / finger_per_page != page_)
            return {};
        const int at = row % finger_per_page;
        const int column = at / finger_per_column, slot = at % finger_per_column;
        const double x1 = column == 0 ? card.x1 + 20 : 408;
        const double x2 = column == 0 ? 392 : card.x2 - 20;
        const double y = first_row_y + slot * finger_row_height;
        return {x1, y, x2, y + engine::finger_size};
    }
    if (row == back_row())
        return {330, card.y2 - 48, 470, card.y2 - 14};
    const int column = row / per_column, slot = row % per_column;
    const double x1 = column == 0 ? card.x1 + 20 : 408;
    const double x2 = column == 0 ? 392 : card.x2 - 20;
    const double y = first_row_y + slot * row_height;
    return {x1, y, x2, y + row_height - 4};
}

engine::rect chapter_list::tap_area(int row, bool finger) const {
    const engine::rect r = row_area(row);
    if (!finger || finger_ || row != back_row())
        return r;
    // Back, for a finger on the list laid out for a mouse: from under the last row of the
    // first column to the card's edge.
    const double under_rows = first_row_y + per_column * row_height - 2;
    return {r.x1, under_rows, r.x2, under_rows + engine::finger_size};
}

void chapter_list::lay_out_for_finger(bool finger) {
    finger_ = finger;
    follow_focus();
}

int chapter_list::pages() const {
    const int entries = back_row();
    return !finger_ || entries <= finger_per_page
               ? 1
               : (entries + finger_per_page - 1) / finger_per_page;
}

engine::rect chapter_list::page_turn_area(int by) const {
    if (pages() == 1)
        return {};
    const engine::rect back = row_area(back_row());
    return by < 0 ? engine::rect{190, back.y1, 310, back.y2}
                  : engine::rect{490, back.y1, 610, back.y2};
}

void chapter_list::follow_focus() {
    if (focus_ != back_row())
        page_ = focus_ / page_size();
}

void chapter_list::move_focus(int by) {
    show_focus_ = true;
    focus_ = ((focus_ + by) % row_count() + row_count()) % row_count();
    follow_focus();
    if (say_)
        say_(spoken(focus_));
}

void chapter_list::activate(int row) {
    if (row != back_row())
        chosen_ = entries_[static_cast<std::size_t>(row)].number;
    finished_ = true;
}

void chapter_list::handle(const engine::input_event& event) {
    if (finished_)
        return;
    if (event.what == engine::input_event::kind::tap) {
        for (const int by : {-1, 1})
            if (page_turn_area(by).contains(event.at)) {
                page_ = (page_ + by + pages()) % pages();
                focus_ = page_ * finger_per_page; // the focus stays on the card
                if (say_)
                    say_(spoken(focus_));
                return;
            }
        for (int row = 0; row < row_count(); ++row)
            if (tap_area(row, event.touch).contains(event.at)) {
                focus_ = row;
                activate(row);
                return;
            }
        return;
    }
    if (event.what != engine::input_event::kind::key)
        return;
    using engine::command;
    const int key = event.key;
    if (gives(key, command::up)) {
        move_focus(-1);
    } else if (gives(key, command::down)) {
        move_focus(1);
    } else if (gives(key, command::left) || gives(key, command::right)) {
        // Across to the other column, at the same height (the credits stand beside the last
        // chapter of the first column when there is no chapter there).
        show_focus_ = true;
        const bool right = gives(key, command::right);
        if (focus_ == back_row() || (focus_ % page_size() < column_size()) != right)
            return;
        focus_ = std::clamp(focus_ + (right ? column_size() : -column_size()), 0, back_row() - 1);
        follow_focus();
        if (say_)
            say_(spoken(focus_));
    } else if (gives(key, command::press) || gives(key, command::step_on)) {
        // The first key press shows where the focus is; a pad always shows it, and presses.
        if (!show_focus_ && !engine::keys::from_pad(key)) {
            show_focus_ = true;
            return;
        }
        activate(focus_);
    } else if (gives(key, command::close)) {
        finished_ = true;
    }
}

void chapter_list::complete() {
    if (chosen_ >= 0 && picked_)
        picked_(chosen_);
}

void chapter_list::draw(engine::display_list& out) const {
    const std::string saved_font = out.font();
    engine::draw_dim_and_card(out, style_, card);
    out.select_font(chapters_button::word_font);
    out.text(words_[0], {card.x1 + 26, card.y1 + 8}, ink, ink);
    out.text(words_[0], {card.x1 + 24, card.y1 + 6}, cream, gold);
    out.select_font(style_.font);
    out.text(words_[1], {card.x1 + 26, card.y1 + 44}, silver, silver);
    // The words stand in the middle of a finger's taller rows.
    const double words_down = finger_ ? (engine::finger_size - (row_height - 4)) / 2 : 0;
    for (int row = 0; row < back_row(); ++row) {
        const engine::rect area = row_area(row);
        if (area.x2 <= area.x1)
            continue; // on another page
        const entry& e = entries_[static_cast<std::size_t>(row)];
        out.round_rect(area, 10, style_.button, 0.55, true);
        if (e.number > 0) {
            char number[16];
            std::snprintf(number, sizeof number, "%02d", e.number);
            out.text(number, {area.x1 + 12, area.y1 + 3 + words_down}, gold, gold);
            out.text(e.title, {area.x1 + 52, area.y1 + 3 + words_down}, white, silver);
        } else {
            out.text(e.title, {area.x1 + 52, area.y1 + 3 + words_down}, gold, white);
        }
    }
    const engine::rect back = row_area(back_row());
    engine::draw_dialog_button(out, style_, back, words_[2], text_width(words_[2], 9.0));
    for (const int by : {-1, 1})
        if (const engine::rect turn = page_turn_area(by); turn.x2 > turn.x1)
            engine::draw_arrow_button(out, style_, turn, by);
    if (show_focus_) {
        const engine::rect f = row_area(focus_);
        out.round_rect({f.x1 - 4, f.y1 - 3, f.x2 + 4, f.y2 + 3}, 12, yellow, 1, false);
    }
    out.select_font(saved_font);
}

chapters_button::chapters_button(const menu_ports& ports)
    : engine::object(kind_name), ports_(ports) {
    sprite = kind_name;
    focus_order = 2;
}

void chapters_button::on_create() {
    if (ports_.starts) {
        ports_.starts->load();
        if (const auto read = ports_.starts->take_untold())
            tell(*read);
    }
    if (!story_finished(ports_)) {
        remove(); // the menu stays exactly as it always was
        return;
    }
    // A save that finished the story before the starts were kept: the starts remember it
    // now, so a new game's first save does not take the chapters away.
    if (ports_.starts && !ports_.starts->finished())
        ports_.starts->finish();
    opacity = 0;
    make_room();
    if (ports_.replay && ports_.replay->back_to_list_at > 0) {
        const int played = std::exchange(ports_.replay->back_to_list_at, 0);
        open_list(played + 1, false);
    }
}

// A damaged or unreadable starts file, for the log and for the player, by its name.
void chapters_button::tell(const state::chapter_starts::reading& read) {
    const std::string file = ports_.starts->file().filename().string();
    game_world().report(ports_.starts->file().string() + ": damaged (" + read.damage + ")" +
                        (read.kept_as.empty() ? "" : "; kept as " + read.kept_as.string()));
    const std::string notice =
        read.kept_as.empty()
            ? views::said(ports_.words, texts::unreadable_notice,
                          {{"file", file}, {"why", read.damage}})
            : views::said(ports_.words, texts::damaged_notice,
                          {{"file", file}, {"kept", read.kept_as.filename().string()}});
    game_world().open_modal(engine::message_box::notice(notice));
}

// The column moves up to take five buttons, and the keys' focus runs down it in order.
void chapters_button::make_room() {
    const struct {
        const char* kind;
        int slot;
    } column[] = {{"button_newgame", 0},
                  {"button_continue", 1},
                  {kind_name, 2},
                  {"button_credits", 3},
                  {"button_quit", 4}};
    for (const auto& c : column)
        if (engine::object* o = c.kind == std::string(kind_name) ? this : game_world().find(c.kind))
            o->pos.y = finished_column_y[c.slot];
    for (const char* kind : {"button_credits", "button_quit", "button_settings"})
        if (engine::object* o = game_world().find(kind))
            o->focus_order = std::max(o->focus_order, 2) + 1;
}

void chapters_button::on_tick() {
    if (opacity < 1)
        opacity += 0.02;
}

void chapters_button::on_press() {
    ports_.audio.play(button_sound, false);
    open_list(story::first_chapter, !game_world().press_by_pointer());
}

void chapters_button::open_list(int focus_chapter, bool show_focus) {
    std::vector<chapter_list::entry> entries;
    int focus = -1; // the first chapter from `focus_chapter` on, else the credits
    if (ports_.chapters)
        for (const story::chapter& c : *ports_.chapters) {
            if (focus < 0 && c.number >= focus_chapter)
                focus = static_cast<int>(entries.size());
            const std::string title =
                ports_.words ? ports_.words->translate("title " + std::to_string(c.number), c.title)
                             : c.title;
            entries.push_back({c.number, trimmed(title)});
        }
    if (focus < 0)
        focus = static_cast<int>(entries.size());
    entries.push_back({0, views::said(ports_.words, texts::credits_row)});
    std::vector<std::string> words{views::said(ports_.words, texts::list_title),
                                   views::said(ports_.words, texts::list_hint),
                                   views::said(ports_.words, texts::back_button)};
    // The answer may come after this button has gone, so it holds what it needs itself.
    auto list = std::make_unique<chapter_list>(
        std::move(entries), std::move(words), focus, show_focus,
        [ports = ports_, w = &game_world()](int chapter) {
            ports.audio.play(button_sound, false);
            if (chapter == 0) {
                w->open_screen(story::credits_screen);
                return;
            }
            // The saved fields as the story found this chapter (those of the save where it
            // was never kept); the save itself is not touched.
            state::game_state& s = ports.state;
            state::load_game(s, ports.save_file, ports.save_lock);
            if (ports.starts)
                ports.starts->start_of(chapter, s);
            s.current_chapter = chapter;
            if (ports.replay)
                ports.replay->chapter = chapter;
            ports.ads.remove_banner();
            w->open_screen(story::chapter_screen_name(chapter));
        },
        ports_.say);
    list->lay_out_for_finger(game_world().by_finger());
    game_world().open_modal(std::move(list));
}

void chapters_button::on_draw(engine::display_list& out) {
    engine::object::on_draw(out);
    const std::string word = views::said(ports_.words, texts::chapters_button);
    draw_menu_word(out, word, pos, opacity); // lettered as the other buttons' words
}

} // namespace screens
