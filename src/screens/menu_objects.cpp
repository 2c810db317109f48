#include "screens/menu_objects.hpp"

#include "engine/key_map.hpp"
#include "engine/message_box.hpp"
#include "engine/question_box.hpp"
#include "engine/ui_texts.hpp"
#include "engine/world.hpp"
#include "state/save_file.hpp"
#include "state/save_notices.hpp"
#include "story/screen_names.hpp"

#include <span>

namespace screens {

namespace {
constexpr const char* menu_music = "bgm_menu";
constexpr const char* button_sound = "sfx_button";
constexpr const char* menu_word_font = "font_menu";
constexpr const char* menu_word_outline_font = "font_menu_outline";
constexpr engine::colour menu_word_ink{43, 35, 64};     // the art's ink
constexpr engine::colour menu_word_fill{255, 253, 247}; // the art's cream
// The middle of the word's line from the button's origin: where the words the art once held
// stood (centred on the face, their baseline 9 below the origin).
constexpr engine::vec2 menu_word_middle{0.5, -2.5};
} // namespace

void load_and_tell(const menu_ports& ports, engine::world& world) {
    const state::load_result found =
        state::load_game(ports.state, ports.save_file, ports.save_lock);
    if (!found.damage.empty())
        world.report(ports.save_file.string() + ": damaged (" + found.damage + ")" +
                     (found.put_aside.empty() ? "" : "; kept as " + found.put_aside.string()));
    if (!found.put_aside.empty())
        world.open_modal(engine::message_box::notice(
            state::put_aside_notice(found.put_aside, found.from_backup, world.words())));
}

// Gives an empty name when there is no chapter to continue, and the caller then stays on the menu.
// A fraction such as 3.5 never equals its whole number, so it is refused like a chapter out of
// range.
std::string continue_screen(double current_chapter) {
    const long long n = state::whole(current_chapter);
    if (n != current_chapter || n < story::first_chapter || n > story::last_chapter)
        return {};
    return story::chapter_screen_name(static_cast<int>(n));
}

morvessa_logo::morvessa_logo() : engine::object("morvessa_logo") {
    sprite = "morvessa_logo";
}

void morvessa_logo::on_create() {
    image_speed = 0.2;
}

// The logo leads to the title once its animation has played through; a tap skips it.
void morvessa_logo::on_animation_end() {
    image_speed = 0;
    sub_image = 0;
    game_world().open_screen(title_screen);
}

void morvessa_logo::on_tap_anywhere() {
    game_world().open_screen(title_screen);
}

pulsing_image::pulsing_image(std::string kind, double low, double high)
    : engine::object(kind), low_(low), high_(high) {
    // `this->` is needed because the parameter kind hides the method of the same name.
    sprite = this->kind();
}

// grow is 0 while the image swells and 1 while it shrinks. At 0.001 a tick, the title takes about
// 200 ticks from 0.4 to 0.6. A scale that starts outside the range walks back into it, and only x
// is tested because y takes the same steps.
void pulsing_image::on_tick() {
    const double step = grow == 0 ? 0.001 : -0.001;
    scale.x += step;
    scale.y += step;
    if (scale.x > high_)
        grow = 1;
    if (scale.x < low_)
        grow = 0;
}

title::title(engine::audio_port& audio) : pulsing_image("title", 0.4, 0.6), audio_(audio) {}

void title::on_create() {
    // The title starts the music afresh, whatever was playing.
    audio_.stop_all();
    audio_.play(menu_music, true);
    grow = 0;
}

void title::on_tap_anywhere() {
    game_world().open_screen(main_menu);
}

// Back on the title screen ends the game (this wins over the restart the same key asks for).
void title::on_key(int code) {
    if (gives(code, engine::command::back_key))
        game_world().end_game();
}

menu_title::menu_title(const menu_ports& ports)
    : pulsing_image("menu_title", 0.65, 0.75), ports_(ports) {}

void menu_title::on_create() {
    // Coming from the title, the menu music plays on without a break; any other sound is stopped
    // first.
    if (!ports_.audio.is_playing(menu_music)) {
        ports_.audio.stop_all();
        ports_.audio.play(menu_music, true);
    }
    grow = 0;
    load_and_tell(ports_, game_world());
}

menu_button::menu_button(const menu_ports& ports, role r)
    : engine::object(r == role::new_game        ? "button_newgame"
                     : r == role::continue_game ? "button_continue"
                     : r == role::credits       ? "button_credits"
                                                : "button_quit"),
      ports_(ports), role_(r) {
    sprite = kind();
    // The focus order is the role's own number, so reordering the roles reorders the buttons for
    // the keyboard.
    focus_order = static_cast<int>(r);
}

// A story in progress: a saved chapter after the first, or a chapter's place kept for
// Continue.
bool menu_button::has_progress() {
    // The save is read into a copy, so asking the question leaves the shared state as it was. With
    // chapter 1 saved and no place kept, the answer is no.
    state::game_state saved = ports_.state;
    state::load_game(saved, ports_.save_file, ports_.save_lock);
    const bool resumable = ports_.resume && ports_.resume->has_progress(saved);
    return state::whole(saved.current_chapter) > story::first_chapter || resumable;
}

// Uses nothing of a button, so the question's answer can call it after the button has gone. The
// state is reset before the first chapter opens.
void menu_button::start_new_game(const menu_ports& ports, engine::world& w) {
    ports.ads.remove_banner();
    state::store_reset(ports.state);
    w.open_screen(story::chapter_screen_name(story::first_chapter));
}

void draw_menu_word(engine::display_list& out, const std::string& word, engine::vec2 origin,
                    double opacity) {
    const std::string saved_font = out.font();
    const engine::vec2 middle{origin.x + menu_word_middle.x, origin.y + menu_word_middle.y};
    out.select_font(menu_word_outline_font);
    out.centred_text(word, middle, menu_word_ink, opacity);
    out.select_font(menu_word_font);
    out.centred_text(word, middle, menu_word_fill, opacity);
    out.select_font(saved_font);
}

void menu_button::on_draw(engine::display_list& out) {
    engine::object::on_draw(out);
    namespace t = engine::texts;
    const engine::ui_text& word = role_ == role::new_game        ? t::new_game
                                  : role_ == role::continue_game ? t::continue_game
                                  : role_ == role::credits       ? t::credits
                                                                 : t::quit;
    draw_menu_word(out, engine::shown(out.words(), word), pos, opacity);
}

void menu_button::on_tick() {
    // Fades in by 0.02 a tick, about 50 ticks from fully clear.
    if (opacity < 1)
        opacity += 0.02;
}

void menu_button::on_press() {
    switch (role_) {
    case role::new_game:
        ports_.audio.play(button_sound, false);
        if (!has_progress()) {
            start_new_game(ports_, game_world());
            break;
        }
        // Over a story in progress the player is asked first.
        game_world().open_modal(std::make_unique<engine::question_box>(
            engine::shown(game_world().words(), engine::texts::new_game_question),
            // The answer may come after this button has gone (another press in the same
            // tick left the menu), so it holds what it needs itself.
            engine::shown(game_world().words(), engine::texts::start_anew),
            engine::shown(game_world().words(), engine::texts::go_back),
            [ports = ports_, w = &game_world()](bool yes) {
                if (!yes)
                    return;
                if (ports.resume)
                    ports.resume->keep_old_place(); // as the question says
                start_new_game(ports, *w);
            }));
        break;
    case role::continue_game: {
        ports_.audio.play(button_sound, false);
        load_and_tell(ports_, game_world());
        ports_.ads.remove_banner();
        const std::string next = continue_screen(ports_.state.current_chapter);
        if (!next.empty()) {
            if (ports_.resume)
                ports_.resume->prepare(ports_.state);
            game_world().open_screen(next);
        }
        break;
    }
    case role::credits:
        ports_.audio.play(button_sound, false);
        game_world().open_screen(credits_screen);
        break;
    case role::quit:
        game_world().end_game();
        break;
    }
}

link_button::link_button(const state::game_state& state, engine::link_port& links,
                         std::string address, site s, bool on_main_menu)
    : engine::object(
          on_main_menu
              ? (s == site::twitter ? "button_main_twitter" : "button_main_facebook")
              : (s == site::twitter ? "button_credits_twitter" : "button_credits_facebook")),
      state_(state), links_(links), address_(std::move(address)), main_menu_(on_main_menu) {
    // The picture depends on the site alone, while the kind also tells the main menu's button from
    // the credits' one.
    sprite = s == site::twitter ? "button_twitter" : "button_facebook";
}

void link_button::on_create() {
    // On the main menu the link shows from chapter 15 on: at 14 it removes itself, at 15 it stays.
    // The chapter is looked at only here, when the button is created. The credits' links are not
    // held back.
    if (main_menu_ && state_.current_chapter < 15)
        remove();
}

void link_button::on_press() {
    if (!links_.open_url(address_)) {
        game_world().report("cannot open " + address_);
        game_world().open_modal(engine::message_box::notice(
            engine::filled(engine::shown(game_world().words(), engine::texts::page_unopened),
                           "address", address_)));
    }
}

sound_toggle::sound_toggle(state::game_state& state, engine::audio_port& audio)
    : engine::object("button_sound"), state_(state), audio_(audio) {
    sprite = "button_sound";
}

void sound_toggle::on_create() {
    sub_image = state_.master_volume == 0 ? 0 : 1;
}

void sound_toggle::on_tick() {
    // Read again each tick, so a volume changed elsewhere shows on the button too.
    sub_image = state_.master_volume == 0 ? 0 : 1;
}

void sound_toggle::on_press() {
    // The stored volume and the port's gain change together, as the picture follows the stored one
    // alone.
    if (state_.master_volume == 0) {
        state_.master_volume = 1;
        audio_.set_master_gain(1);
    } else if (state_.master_volume == 1) {
        state_.master_volume = 0;
        audio_.set_master_gain(0);
    }
}

settings_button::settings_button(const menu_ports& ports)
    : engine::object("button_settings"), ports_(ports) {
    sprite = "button_settings";
    focus_order = 4;
}

void settings_button::on_press() {
    ports_.audio.play(button_sound, false);
    // The menu may be built without a settings opener; the press then only makes its sound.
    if (ports_.open_settings)
        ports_.open_settings();
}

// One class serves for any card that a tap leaves: the kind names both the object and its sprite,
// and the next screen is fixed at construction.
tap_through_card::tap_through_card(std::string kind, std::string next_screen)
    : engine::object(kind), next_(std::move(next_screen)) {
    sprite = this->kind();
}

namespace {

// One layer of lettering: the text in `font` and `colour`, moved by `shift` (a shadow), its
// edges spread by `blur` (a soft shadow: only where the words are lettered into a picture).
struct letter_layer {
    const char* font;
    engine::colour colour;
    double opacity = 1;
    engine::vec2 shift{};
    double blur = 0;
};

// A word of a card, where its art had it: the middle of its line from the card's origin.
struct card_word {
    const engine::ui_text& text;
    engine::vec2 middle;
    std::initializer_list<letter_layer> layers; // from the bottom up
    const engine::device_hint* hint = nullptr;  // says what to press with, in place of `text`
    double turn = 0;        // degrees clockwise (only where lettered into a picture)
    bool from_left = false; // `middle.x` is where the line begins (the same)
};

constexpr engine::colour ink{43, 35, 64}, cream{255, 253, 247}, peach{255, 158, 94},
    glow{156, 255, 207};

const card_word closing_words[] = {
    {engine::texts::thanks,
     {1.5, -132.5},
     {{"font_card_script_shadow", ink, 0.25, {0, 1.84}},
      {"font_card_script_ink", ink},
      {"font_card_script_rim", peach},
      {"font_card_script", cream}}},
    {engine::texts::stay_tuned,
     {0.5, 82.7},
     {{"font_card_line_ink", ink}, {"font_card_line", cream}}},
    {engine::texts::tap_to_continue,
     {0.5, 155.5},
     {{"font_card_hint", glow}},
     &engine::texts::closing_hint},
};

constexpr engine::colour gold{255, 211, 92};

// Where the credits card's art set them: each line centred, its middle about 0.31 of the
// font's size above the art's baseline.
const card_word credits_words[] = {
    {engine::texts::credits_byline, {0, -92.1}, {{"font_card_byline", gold}}},
    {engine::texts::credits_story, {-150, -65.9}, {{"font_card_role", glow}}},
    {engine::texts::credits_writers, {-150, -46.1}, {{"font_card_people", cream}}},
    {engine::texts::credits_programming, {150, -65.9}, {{"font_card_role", glow}}},
    {engine::texts::credits_engineering, {150, -46.1}, {{"font_card_people", cream}}},
    {engine::texts::credits_art, {-150, -21.9}, {{"font_card_role", glow}}},
    {engine::texts::credits_artists, {-150, -2.1}, {{"font_card_people", cream}}},
    {engine::texts::credits_music, {150, -21.9}, {{"font_card_role", glow}}},
    {engine::texts::credits_audio, {150, -2.1}, {{"font_card_people", cream}}},
    {engine::texts::credits_rendered, {150, 15.9}, {{"font_card_people", cream}}},
    {engine::texts::credits_fonts, {0, 59.1}, {{"font_card_role", glow}}},
    {engine::texts::credits_hint,
     {0, 138.5},
     {{"font_card_note", gold, 0.9}},
     &engine::texts::credits_return_hint},
};

// The title screen's subtitle, lettered into its picture between the flourishes as its art
// lettered it (a soft shadow, an ink outline, an orange rim, the cream face), from the
// picture's origin.
const card_word subtitle_words[] = {
    {engine::texts::title_subtitle,
     {0.9, -3.9},
     {{"font_title_sub_ink", ink, 0.5, {0, 1.76}, 2},
      {"font_title_sub_ink", ink},
      {"font_title_sub_rim", peach},
      {"font_title_sub", cream}}},
};

// The house advert's words, from the picture's top-left corner: the headline lettered as the
// subtitle is, the line under it, the captions under the photos (turned with them) and the
// line before the studio's pages.
const card_word advert_words[] = {
    {engine::texts::advert_headline,
     {400, 123},
     {{"font_advert_headline_ink", ink, 0.55, {0, 2}, 4},
      {"font_advert_headline_ink", ink},
      {"font_advert_headline_rim", peach},
      {"font_advert_headline", cream}}},
    {engine::texts::advert_line, {400, 172.1}, {{"font_advert_line", cream}}},
    {engine::texts::advert_mysteries, {226.8, 344.2}, {{"font_advert_caption", ink}}, nullptr, -5},
    {engine::texts::advert_romances, {398.6, 338.4}, {{"font_advert_caption", ink}}, nullptr, 2},
    {engine::texts::advert_getaways, {573.7, 344.2}, {{"font_advert_caption", ink}}, nullptr, 5},
    {engine::texts::advert_follow, {155, 424.1}, {{"font_advert_line", gold}}, nullptr, 0, true},
};

// A layer of lettering in one colour.
engine::word_layer layer(const char* font, engine::colour fill, double opacity = 1,
                         engine::vec2 shift = {}, double blur = 0) {
    return {font, fill, opacity, shift, blur, {}, 0, 0};
}

// The words in the player's language, for a picture whose origin lies at `origin` in it.
std::vector<engine::picture_words> picture_words_of(std::span<const card_word> words,
                                                    const engine::catalogue& language,
                                                    engine::vec2 origin) {
    std::vector<engine::picture_words> out;
    for (const card_word& w : words) {
        engine::word_run run{engine::shown(language, w.text), {}};
        for (const letter_layer& l : w.layers)
            run.layers.push_back(layer(l.font, l.colour, l.opacity, l.shift, l.blur));
        engine::picture_words p{
            {std::move(run)}, {origin.x + w.middle.x, origin.y + w.middle.y}, w.turn, w.from_left};
        out.push_back(std::move(p));
    }
    return out;
}

} // namespace

void title_sub::on_draw(engine::display_list& out) {
    // Lettered into the picture, the words pulse with it as its art's did.
    const engine::sprite_info* info = game_world().sprites().find(sprite);
    out.lettered_sprite(
        sprite, static_cast<int>(sub_image), pos, scale, opacity,
        picture_words_of(subtitle_words, out.words(), info ? info->origin : engine::vec2{}));
}

void draw_advert(engine::display_list& out) {
    out.lettered_sprite("ad_house_card", 0, {0, 0}, {1, 1}, 1,
                        picture_words_of(advert_words, out.words(), {0, 0}));
}

namespace {

// The credits card's heading, lettered into its picture where its art had it (from the
// picture's top-left corner): its face runs from pale jade at the top of its letters to deep
// jade at their foot, as the art's did.
std::vector<engine::picture_words> credits_picture_words(const engine::catalogue& language) {
    const std::vector<engine::gradient_stop> jade = {
        {0, {216, 255, 236}}, {0.3, {127, 240, 190}}, {0.6, {63, 223, 160}}, {1, {23, 138, 94}}};
    const std::string heading = engine::shown(language, engine::texts::credits_heading);
    std::vector<engine::picture_words> out = {
        {{{heading,
           {layer("font_credits_heading_ink", ink, 0.55, {0, 1.68}, 3),
            layer("font_credits_heading_ink", ink),
            layer("font_credits_heading_rim", gold),
            {"font_credits_heading", cream, 1, {}, 0, jade, 16, 60}}}},
         {350, 42},
         0,
         false}};
    return out;
}

} // namespace

void tap_through_card::on_draw(engine::display_list& out) {
    if (kind() == "menu_title_credits" && !sprite.empty())
        out.lettered_sprite(sprite, static_cast<int>(sub_image), pos, scale, opacity,
                            credits_picture_words(out.words()));
    else
        engine::object::on_draw(out);
    const std::span<const card_word> words =
        kind() == "menu_title_staytuned" ? std::span<const card_word>(closing_words)
        : kind() == "menu_title_credits" ? std::span<const card_word>(credits_words)
                                         : std::span<const card_word>();
    const std::string saved_font = out.font();
    for (const card_word& w : words) {
        const engine::ui_text& text = w.hint ? w.hint->to(game_world().last_device()) : w.text;
        const std::string shown = engine::shown(out.words(), text);
        for (const letter_layer& l : w.layers) {
            out.select_font(l.font);
            out.centred_text(shown,
                             {pos.x + w.middle.x + l.shift.x, pos.y + w.middle.y + l.shift.y},
                             l.colour, opacity * l.opacity);
        }
    }
    out.select_font(saved_font);
}

void tap_through_card::on_tap_anywhere() {
    game_world().open_screen(next_);
}

} // namespace screens
