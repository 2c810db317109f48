#include "views/choice_buttons.hpp"

#include "story/scene_drawing.hpp"
#include "engine/world.hpp"

#include <algorithm>

namespace views {

using namespace story; // the model these views show

using namespace engine::colours;

namespace {
constexpr engine::vec2 places[] = {{370, 200}, {370, 280}, {370, 360}};
constexpr double label_wrap = 784;
} // namespace

// Rough width of a text in the dialogue font, for the plate behind a notification.
double estimated_width(const std::string& text) {
    double chars = 0;
    for (const unsigned char c : text)
        chars += (c & 0xC0) != 0x80;
    return chars * 12.5;
}

engine::rect key_hint_area(engine::vec2 at) {
    return {at.x - 52, at.y - 16, at.x - 24, at.y + 16};
}

void draw_label(engine::display_list& out, const std::string& text, engine::vec2 at, bool readable,
                int text_size) {
    if (readable) {
        // Inside the banner (440 x 56 from 16 left of its origin), clear of its edge.
        const double right = at.x + 2 + choice_label_room(text_size);
        out.round_rect({at.x - 8, at.y - 22, right, at.y + 22}, 10, readable_plate, 1.0, true);
        out.text(text, {at.x + 2, at.y - 12}, white, silver, 1.0, label_wrap, 24);
        return;
    }
    out.text(text, {at.x + 3, at.y - 13}, black, black, 1.0, label_wrap, 24);
    out.text(text, {at.x + 2, at.y - 12}, white, silver, 1.0, label_wrap, 24);
}

choice_button::choice_button(runner& story, int option, const presentation* look,
                             const long long* shown_at)
    : engine::object(choice_kinds[option], choice_family), story_(story), option_(option),
      look_(look), shown_at_(shown_at) {
    sprite = choice_kinds[option];
    layer = button_layer;
    focus_order = option;
}

void choice_button::on_create() {
    pos = places[option_];
    // A larger text size moves the buttons under the taller box and stretches their banners.
    if (look_ && look_->text_size > 100) {
        pos.x += choice_shift(look_->text_size);
        pos.y += choice_offset(look_->text_size);
        scale.x = choice_stretch(look_->text_size);
    }
}

void choice_button::on_draw(engine::display_list& out) {
    engine::object::on_draw(out);
    const bool readable = look_ && look_->readable;
    if (look_ && (look_->text_size > 100 || look_->dyslexic_font))
        out.select_font(dialogue_font(*look_));
    draw_label(out, story_.label(option_), pos, readable, look_ ? look_->text_size : 100);
    // The key that presses it, once the keyboard is in use; readable mode always shows it, so
    // the buttons differ by more than their colours.
    if (look_ && (look_->key_hints || readable)) {
        const engine::rect badge = key_hint_area(pos);
        out.round_rect(badge, 8, readable_plate, 1.0, true);
        out.round_rect(badge, 8, white, 1.0, false);
        out.text(std::to_string(option_ + 1), {badge.x1 + 9, badge.y1 + 4}, white, white);
    }
}

bool choice_button::seen_long_enough() const {
    return !shown_at_ || game_world().ticks() - *shown_at_ >= choice_seen_ticks;
}

void choice_button::on_press() {
    // The press still counts as a tap beside the buttons (the choice's line stays).
    if (game_world().press_by_pointer() && !seen_long_enough())
        return;
    story_.choose(option_);
}

notification::notification(const state::game_state& state, const presentation* look)
    : engine::object("notification"), state_(state), look_(look) {
    layer = notification_layer;
}

void notification::on_create() {
    pos = {300, 500};
    opacity = 1;
}

void notification::on_tick() {
    pos.y -= 1;
    if (pos.y < 400)
        opacity -= 0.005;
    if (opacity < 0)
        remove();
}

void notification::on_draw(engine::display_list& out) {
    const std::string& text = state_.notification_message;
    if (look_ && look_->readable && !text.empty()) {
        const double width = std::min(estimated_width(text), label_wrap);
        out.round_rect({pos.x - 10, pos.y - 4, pos.x + width + 10, pos.y + 30}, 8, readable_plate,
                       opacity, true);
        out.text(text, pos, white, silver, opacity, label_wrap, 24);
        return;
    }
    out.text(text, {pos.x + 1, pos.y + 1}, black, black, opacity, label_wrap, 24);
    out.text(text, pos, white, silver, opacity, label_wrap, 24);
}

} // namespace views
