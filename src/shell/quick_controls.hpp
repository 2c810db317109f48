// The row of quick controls on a chapter screen: History, Auto, Skip and Settings, small, low
// on the left, where nothing of the story takes a press (the choice buttons, the look picker
// and Confirm stand above it, the name box halts the game). The shell takes the presses on
// them before the game sees them; this object only draws them.
#pragma once

#include "engine/object.hpp"

#include <array>
#include <optional>
#include <string_view>

namespace shell {

class game_shell;

inline constexpr std::string_view quick_controls_screen = "quick controls";

enum class quick_control { history, auto_play, skip, settings };

struct quick_control_place {
    quick_control what;
    std::string_view label; // in English; the catalogue's context is quick_controls_screen
    engine::rect area;
};

inline constexpr std::array<quick_control_place, 4> quick_row{{
    // All left of x 290, where the notifications (and readable mode's plates behind them)
    // rise from the bottom edge: nothing of the row stands in their way.
    {quick_control::history, "History", {10, 446, 82, 474}},
    {quick_control::auto_play, "Auto", {86, 446, 138, 474}},
    {quick_control::skip, "Skip", {142, 446, 192, 474}},
    {quick_control::settings, "Settings", {196, 446, 276, 474}},
}};

std::optional<quick_control> quick_control_at(engine::vec2 at);

class quick_controls final : public engine::object {
  public:
    static constexpr const char* kind_name = "shell_quick_controls";
    static constexpr int controls_layer = 80; // over the story, under the keys' focus ring
    explicit quick_controls(game_shell& shell);

    void on_tick() override;
    void on_draw(engine::display_list& out) override;
    bool waiting() const override;

  private:
    game_shell& shell_;
};

} // namespace shell
