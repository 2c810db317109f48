/*
 * Lets the player pick a look and shows the player's head. Pressing the picture steps through the
 * looks, and the confirm button stores the one shown, moves the story on by one frame and clears
 * the choice from the screen.
 */
#include "story/look_picker.hpp"

#include "state/save_file.hpp"
#include "story/choice_buttons.hpp"

namespace story {

look_picker::look_picker(game::context& ctx) : engine::object("player_look_choose"), ctx_(ctx) {
    sprite = "player_look_choose";
    layer = button_layer;
}

void look_picker::on_create() {
    pos = {200, 270};
    sub_image = 0;
    // Here sub_image is the chosen look, so it must change by presses alone.
    image_speed = 0;
}

void look_picker::on_press() {
    // An unknown or frameless sprite counts as one look, which keeps the index at 0. With three
    // looks, presses give 1, 2, then 0 again.
    const engine::sprite_info* info = game_world().sprites().find(sprite);
    const int looks = info && info->frames > 0 ? info->frames : 1;
    sub_image = sub_image + 1 < looks ? sub_image + 1 : 0;
    ctx_.state.player_look = sub_image;
    if (ctx_.log)
        ctx_.log->pressed(static_cast<int>(state::whole(ctx_.state.current_chapter)),
                          static_cast<int>(state::whole(ctx_.state.current_frame)),
                          "look " + state::format_number(sub_image));
}

confirm_look_button::confirm_look_button(game::context& ctx)
    : engine::object("button_confirm_look", choice_family), ctx_(ctx) {
    sprite = "button_confirm_look";
    layer = button_layer;
}

void confirm_look_button::on_create() {
    pos = {390, 200};
}

void confirm_look_button::on_press() {
    state::game_state& s = ctx_.state;
    // Taken before the increment, so the log names the frame where the press happened.
    const int frame = static_cast<int>(state::whole(s.current_frame));
    s.current_frame += 1;
    // Read before the picker is removed. This also stores look 0 when the picker was never
    // pressed.
    if (engine::object* picker = game_world().find("player_look_choose"))
        s.player_look = picker->sub_image;
    game_world().remove_kind("player_look_choose");
    game_world().remove_family(choice_family);
    if (ctx_.log)
        ctx_.log->pressed(static_cast<int>(state::whole(s.current_chapter)), frame, "confirm");
}

void confirm_look_button::on_draw(engine::display_list& out) {
    engine::object::on_draw(out);
    draw_label(out, "Confirm", pos);
}

player_head::player_head(game::context& ctx, bool takes_look)
    : engine::object(takes_look ? "head_player_menu" : "head_player"), ctx_(ctx),
      takes_look_(takes_look) {
    sprite = takes_look ? "head_player_menu" : "head_player";
    layer = 5;
}

void player_head::on_create() {
    image_speed = 0;
    // Read once at creation; a later change of look doesn't reach this head.
    if (takes_look_)
        sub_image = state::sub_image_index(ctx_.state.player_look);
}

void player_head::on_draw(engine::display_list& out) {
    engine::object::on_draw(out);
    if (game_world().screen() != "myroom_mainmenu")
        return;
    const engine::sprite_info* info = game_world().sprites().find(sprite);
    // An unknown sprite gives no offset, so the name is drawn at pos.y itself.
    const double half_height = info ? info->height / 2 * scale.y : 0;
    // No menu screen selects a font, so the head brings its own.
    out.select_font("font_dialogue");
    out.text(ctx_.state.player_name, {pos.x - 28, pos.y + half_height}, engine::colours::magenta,
             engine::colours::silver);
}

} // namespace story
