/*
 * Shows a choice's buttons and a message that rises and fades out. A button's option number
 * selects its sprite, place and focus order, and goes back to the runner when pressed; label and
 * message text are fetched anew at each draw.
 */
#include "story/choice_buttons.hpp"

namespace story {

using namespace engine::colours;

namespace {
constexpr const char* kinds[] = {"button_choice_a", "button_choice_b", "button_choice_c"};
constexpr engine::vec2 places[] = {{370, 200}, {370, 280}, {370, 360}};
constexpr double label_wrap = 784;
} // namespace

void draw_label(engine::display_list& out, const std::string& text, engine::vec2 at) {
    // The black copy goes first so that the light one, one unit off, covers it.
    out.text(text, {at.x + 3, at.y - 13}, black, black, 1.0, label_wrap, 24);
    out.text(text, {at.x + 2, at.y - 12}, white, silver, 1.0, label_wrap, 24);
}

// `option` must be 0 to 2, as it indexes both tables unchecked.
choice_button::choice_button(runner& story, int option)
    : engine::object(kinds[option], choice_family), story_(story), option_(option) {
    sprite = kinds[option];
    layer = button_layer;
    focus_order = option;
}

void choice_button::on_create() {
    pos = places[option_];
}

void choice_button::on_draw(engine::display_list& out) {
    engine::object::on_draw(out);
    draw_label(out, story_.label(option_), pos);
}

void choice_button::on_press() {
    story_.choose(option_);
}

notification::notification(const state::game_state& state)
    : engine::object("notification"), state_(state) {
    layer = notification_layer;
}

void notification::on_create() {
    pos = {300, 500};
    opacity = 1;
}

void notification::on_tick() {
    pos.y -= 1;
    // From 500, fading starts on tick 101, at 399, and takes about 200 ticks more before the
    // object removes itself.
    if (pos.y < 400)
        opacity -= 0.005;
    if (opacity < 0)
        remove();
}

void notification::on_draw(engine::display_list& out) {
    const std::string& text = state_.notification_message;
    out.text(text, {pos.x + 1, pos.y + 1}, black, black, opacity, label_wrap, 24);
    out.text(text, pos, white, silver, opacity, label_wrap, 24);
}

} // namespace story
