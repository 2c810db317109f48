// What the browser tests read to play the game with real clicks, as a player reads the
// screen: which screen is on, what overlay is up, where the buttons to press are. Nothing
// here changes the game.
#pragma once

#include "game/jade_game.hpp"

#include <string>

namespace platform::web {

// The view as JSON: {"screen", "overlay", "can_close", "typed", "name", "chapter",
// "look_picker", "options", "at": {kind: [x, y], ...}} in the game's logical units.
std::string test_view(game::jade_game& game);

} // namespace platform::web
