// When the game's data fails its check, the window says so in a box of the game's own until
// the player closes it: a player who started the game from an icon sees no terminal.
#pragma once

#include "platform/asset_paths.hpp"

#include <SDL.h>

#include <string>
#include <vector>

namespace platform {

// Shows the first of `problems` over the studio's colour until the player closes the box
// (Enter, Escape, a tap) or the window. False, with nothing shown, when the fonts themselves
// cannot be had: the problems are then on standard error alone.
bool show_data_problems(SDL_Renderer* renderer, const asset_paths& assets,
                        const std::vector<std::string>& problems);

} // namespace platform
