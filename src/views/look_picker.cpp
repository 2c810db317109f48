#include "views/look_picker.hpp"

#include "engine/world.hpp"
#include "state/save_file.hpp"
#include "story/scene_drawing.hpp"
#include "story/screen_names.hpp"
#include "views/choice_buttons.hpp"

namespace views {

using namespace story; // the model these views show

look_picker::look_picker(runner& story) : engine::object(kind_name), story_(story) {
    sprite = kind_name;
    layer = button_layer;
}

void look_picker::on_create() {
    pos = {200, 270};
    image_speed = 0;
}

void look_picker::on_press() {
    story_.next_look();
}

void look_picker::on_draw(engine::display_list& out) {
    sub_image = std::max(0, story_.look_shown()); // the runner keeps the look on display
    engine::object::on_draw(out);
}

confirm_look_button::confirm_look_button(runner& story, const presentation* look)
    : engine::object("button_confirm_look", choice_family), story_(story), look_(look) {
    sprite = "button_confirm_look";
    layer = button_layer;
    focus_order = 0;
}

void confirm_look_button::on_create() {
    pos = {390, 200};
    if (look_)
        pos.y += choice_offset(look_->text_size); // under the taller box of a larger text
}

void confirm_look_button::on_press() {
    story_.confirm_look();
    // The line that asked for a look goes with the picker: the next frame's block runs with
    // the press (as when Confirm takes a press before the screen's tap), so the player is
    // never left reading "Tap the character" over a picker that has gone.
    story_.tap();
}

void confirm_look_button::on_draw(engine::display_list& out) {
    engine::object::on_draw(out);
    draw_label(out, "Confirm", pos, look_ && look_->readable);
}

player_head::player_head(const state::game_state& state, bool takes_look)
    : engine::object(takes_look ? "head_player_menu" : "head_player"), state_(state),
      takes_look_(takes_look) {
    sprite = takes_look ? "head_player_menu" : "head_player";
    layer = 5;
}

void player_head::on_create() {
    image_speed = 0;
    if (takes_look_)
        sub_image = state::sub_image_index(state_.player_look);
}

void player_head::on_draw(engine::display_list& out) {
    engine::object::on_draw(out);
    if (game_world().screen() != main_menu)
        return;
    const engine::sprite_info* info = game_world().sprites().find(sprite);
    const double half_height = info ? info->height / 2 * scale.y : 0;
    // No menu screen selects a font, so the head brings its own.
    out.select_font("font_dialogue");
    out.text(state_.player_name, {pos.x - 28, pos.y + half_height}, engine::colours::magenta,
             engine::colours::silver);
}

} // namespace views
