// The row of quick controls on a chapter screen: History, Auto, Skip and Settings, small, just
// under the dialogue box, where nothing of the story takes a press (the choice buttons, the
// look picker and Confirm stand below or beside it, the name box halts the game). The shell
// takes the presses on them before the game sees them; this object only draws them.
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

using quick_row_places = std::array<quick_control_place, 4>;

// Where the row stands at a text size: 4 units under the dialogue box (which grows downwards
// at the larger sizes), between x 300 and 532. That is the gap between the player's portrait
// on the left (it reaches x 266; the look picker x 300) and the friends' on the right (from x 534),
// above the choice buttons and Confirm, right of the look picker, and higher than a notification
// rises before it has faded out (y 200): the row covers nothing the story draws.
quick_row_places quick_row(int text_size);

// Where a finger presses the row's controls: as tall as a fingertip needs, from 8 units up
// into the dialogue box's bottom edge down to the top of the choice buttons and Confirm
// (which stand 48 under the box at every text size), and across to the middle of the gaps
// between the controls. The row is drawn as it always is.
quick_row_places quick_row_for_finger(int text_size);

// The control a press lands on; a finger's press (`finger`) takes the larger areas.
std::optional<quick_control> quick_control_at(engine::vec2 at, int text_size, bool finger = false);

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
