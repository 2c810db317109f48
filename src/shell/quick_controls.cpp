/*
 * Places the row of controls, finds which one a press lands on and draws it. The finger areas are
 * worked out from the drawn ones, and both follow the dialogue box's bottom edge, so moving the
 * row moves what is seen and what is pressed together. The object keeps no state of its own: at
 * each draw it asks the shell what is visible and what is switched on, and it passes its ticks on
 * to the shell.
 */
#include "shell/quick_controls.hpp"

#include "engine/ui_texts.hpp"
#include "shell/game_shell.hpp"
#include "story/scene_drawing.hpp"

namespace shell {

namespace {
using namespace engine::colours;
constexpr engine::colour switched_on{46, 120, 190}; // the buttons of the game's own boxes
constexpr double letter_width = 6.7;                // about, in the controls' font
} // namespace

quick_row_places quick_row(int text_size) {
    const double top = story::dialogue_layout_at(text_size).box.y2 + 4;
    const double bottom = top + 24;
    return {{
        {quick_control::history, "History", {300, top, 366, bottom}},
        {quick_control::auto_play, "Auto", {371, top, 415, bottom}},
        {quick_control::skip, "Skip", {420, top, 460, bottom}},
        {quick_control::settings, "Settings", {465, top, 531, bottom}},
    }};
}

quick_row_places quick_row_for_finger(int text_size) {
    const quick_row_places drawn = quick_row(text_size);
    quick_row_places row = drawn;
    const double box_bottom = story::dialogue_layout_at(text_size).box.y2;
    // Neighbours are read from `drawn`, not `row`, because the control before has already been
    // widened there. History ends at 366 and Auto starts at 371, so both meet at 368.5; reading
    // the widened edge would start Auto at 369.75 and leave a gap. The row's outer ends stay at
    // 300 and 531.
    for (std::size_t i = 0; i < row.size(); ++i) {
        engine::rect& a = row[i].area;
        if (i > 0)
            a.x1 = (drawn[i - 1].area.x2 + a.x1) / 2;
        if (i + 1 < row.size())
            a.x2 = (a.x2 + drawn[i + 1].area.x1) / 2;
        a.y1 = box_bottom - 8;
        a.y2 = a.y1 + engine::finger_size;
    }
    return row;
}

std::optional<quick_control> quick_control_at(engine::vec2 at, int text_size, bool finger) {
    for (const quick_control_place& p :
         finger ? quick_row_for_finger(text_size) : quick_row(text_size))
        if (p.area.contains(at))
            return p.what;
    return std::nullopt;
}

quick_controls::quick_controls(game_shell& shell) : engine::object(kind_name), shell_(shell) {
    persistent = true;
    layer = controls_layer;
}

void quick_controls::on_tick() {
    shell_.each_tick();
}

bool quick_controls::waiting() const {
    return shell_.busy();
}

void quick_controls::on_draw(engine::display_list& out) {
    // The empty end frame after the advert shows nothing but the backdrop: the mark that a
    // tap goes on, as readable mode gives every waiting line.
    if (shell_.end_frame_waits())
        out.round_rect(story::tap_mark, 3, silver, 1.0, true);
    // The mark is drawn before this test, so it shows even while the row is hidden.
    if (!shell_.controls_visible())
        return;
    // The list's font is put back at the end, so what is drawn after the row does not inherit this
    // one.
    const std::string saved_font = out.font();
    out.select_font("font_controls");
    for (const quick_control_place& p : quick_row(shell_.text_size())) {
        // Only Auto and Skip can light up; History and Settings have no on state.
        const bool on = (p.what == quick_control::auto_play && shell_.auto_on()) ||
                        (p.what == quick_control::skip && shell_.skipping());
        out.round_rect(p.area, 9, on ? switched_on : black, on ? 0.95 : 0.5, true);
        out.round_rect(p.area, 9, silver, 0.8, false);
        const std::string label = engine::shown(out.words(), quick_controls_screen, p.label);
        // An estimate from the translated label's letters, used to centre it. "Auto" gives 4 * 6.7
        // = 26.8, so between 371 and 415 the text starts at x 379.6.
        const double width = letter_width * static_cast<double>(engine::letter_count(label));
        out.text(label, {(p.area.x1 + p.area.x2 - width) / 2, p.area.y1 + 3}, white, silver);
    }
    out.select_font(saved_font);
}

} // namespace shell
