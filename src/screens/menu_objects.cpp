#include "screens/menu_objects.hpp"

#include "state/save_file.hpp"
#include "story/chapter_model.hpp"

namespace screens {

namespace {
constexpr const char* menu_music = "bgm_menu";
constexpr const char* button_sound = "sfx_button";
} // namespace

std::string continue_screen(double current_chapter) {
    const long long n = state::whole(current_chapter);
    if (n != current_chapter || n < story::first_chapter || n > story::last_chapter)
        return {};
    return story::chapter_screen_name(static_cast<int>(n));
}

morvessa_logo::morvessa_logo(game::context& ctx) : engine::object("morvessa_logo"), ctx_(ctx) {
    sprite = "morvessa_logo";
}

void morvessa_logo::on_create() {
    image_speed = 0.2;
}

// The logo leads to the title once its animation has played through; a tap skips it.
void morvessa_logo::on_animation_end() {
    image_speed = 0;
    sub_image = 0;
    ctx_.world.open_screen(title_screen);
}

void morvessa_logo::on_tap_anywhere() {
    ctx_.world.open_screen(title_screen);
}

pulsing_image::pulsing_image(std::string kind, double low, double high)
    : engine::object(kind), low_(low), high_(high) {
    sprite = this->kind();
}

void pulsing_image::on_tick() {
    const double step = grow == 0 ? 0.001 : -0.001;
    scale.x += step;
    scale.y += step;
    if (scale.x > high_)
        grow = 1;
    if (scale.x < low_)
        grow = 0;
}

title::title(game::context& ctx) : pulsing_image("title", 0.4, 0.6), ctx_(ctx) {}

void title::on_create() {
    ctx_.audio.stop_all();
    ctx_.audio.play(menu_music, true);
    grow = 0;
}

void title::on_tap_anywhere() {
    ctx_.world.open_screen(main_menu);
}

// Back on the title screen ends the game (this wins over the restart the same key asks for).
void title::on_key(int code) {
    if (code == engine::keys::back)
        ctx_.world.end_game();
}

menu_title::menu_title(game::context& ctx) : pulsing_image("menu_title", 0.65, 0.75), ctx_(ctx) {}

void menu_title::on_create() {
    if (!ctx_.audio.is_playing(menu_music)) {
        ctx_.audio.stop_all();
        ctx_.audio.play(menu_music, true);
    }
    grow = 0;
    state::load_game(ctx_.state, ctx_.save_file);
}

menu_button::menu_button(game::context& ctx, role r)
    : engine::object(r == role::new_game        ? "button_newgame"
                     : r == role::continue_game ? "button_continue"
                     : r == role::credits       ? "button_credits"
                                                : "button_quit"),
      ctx_(ctx), role_(r) {
    sprite = kind();
}

void menu_button::on_tick() {
    if (opacity < 1)
        opacity += 0.02;
}

void menu_button::on_press() {
    switch (role_) {
    case role::new_game:
        ctx_.audio.play(button_sound, false);
        ctx_.ads.remove_banner();
        state::store_reset(ctx_.state);
        ctx_.world.open_screen(story::chapter_screen_name(1));
        break;
    case role::continue_game: {
        ctx_.audio.play(button_sound, false);
        state::load_game(ctx_.state, ctx_.save_file);
        ctx_.ads.remove_banner();
        const std::string next = continue_screen(ctx_.state.current_chapter);
        if (!next.empty())
            ctx_.world.open_screen(next);
        break;
    }
    case role::credits:
        ctx_.audio.play(button_sound, false);
        ctx_.world.open_screen(credits_screen);
        break;
    case role::quit:
        ctx_.world.end_game();
        break;
    }
}

link_button::link_button(game::context& ctx, site s, bool on_main_menu)
    : engine::object(
          on_main_menu
              ? (s == site::twitter ? "button_main_twitter" : "button_main_facebook")
              : (s == site::twitter ? "button_credits_twitter" : "button_credits_facebook")),
      ctx_(ctx), site_(s), main_menu_(on_main_menu) {
    sprite = s == site::twitter ? "button_twitter" : "button_facebook";
}

void link_button::on_create() {
    if (main_menu_ && ctx_.state.current_chapter < 15)
        remove();
}

void link_button::on_press() {
    ctx_.links.open_url(site_ == site::twitter ? ctx_.config.twitter_url
                                               : ctx_.config.facebook_url);
}

sound_toggle::sound_toggle(game::context& ctx) : engine::object("button_sound"), ctx_(ctx) {
    sprite = "button_sound";
}

void sound_toggle::on_create() {
    sub_image = ctx_.state.master_volume == 0 ? 0 : 1;
}

void sound_toggle::on_tick() {
    sub_image = ctx_.state.master_volume == 0 ? 0 : 1;
}

void sound_toggle::on_press() {
    if (ctx_.state.master_volume == 0) {
        ctx_.state.master_volume = 1;
        ctx_.audio.set_master_gain(1);
    } else if (ctx_.state.master_volume == 1) {
        ctx_.state.master_volume = 0;
        ctx_.audio.set_master_gain(0);
    }
}

tap_through_card::tap_through_card(game::context& ctx, std::string kind, std::string next_screen)
    : engine::object(kind), ctx_(ctx), next_(std::move(next_screen)) {
    sprite = this->kind();
}

void tap_through_card::on_tap_anywhere() {
    ctx_.world.open_screen(next_);
}

} // namespace screens
