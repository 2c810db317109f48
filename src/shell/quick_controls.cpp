#include "shell/quick_controls.hpp"

#include "engine/ui_texts.hpp"
#include "shell/game_shell.hpp"
#include "story/scene_drawing.hpp"

namespace shell {

namespace {
using namespace engine::colours;
constexpr engine::colour switched_on{46, 120, 190}; // the buttons of the game's own boxes
constexpr double letter_width = 9.0;                // about, in the dialogue font
} // namespace

std::optional<quick_control> quick_control_at(engine::vec2 at) {
    for (const quick_control_place& p : quick_row)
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
    if (!shell_.controls_visible())
        return;
    const std::string saved_font = out.font();
    out.select_font("font_dialogue");
    for (const quick_control_place& p : quick_row) {
        const bool on = (p.what == quick_control::auto_play && shell_.auto_on()) ||
                        (p.what == quick_control::skip && shell_.skipping());
        out.round_rect(p.area, 9, on ? switched_on : black, on ? 0.95 : 0.5, true);
        out.round_rect(p.area, 9, silver, 0.8, false);
        const std::string label = engine::shown(out.words(), quick_controls_screen, p.label);
        const double width = letter_width * static_cast<double>(engine::letter_count(label));
        out.text(label, {(p.area.x1 + p.area.x2 - width) / 2, p.area.y1 + 3}, white, silver);
    }
    out.select_font(saved_font);
}

} // namespace shell
