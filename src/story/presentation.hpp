// How the player has chosen to see the story, set from the settings and read by the scene
// drawing. Its defaults draw every screen as the game always has.
#pragma once

#include "engine/geometry.hpp"

#include <cstddef>
#include <functional>
#include <string>

namespace story {

class runner;

struct presentation {
    // An opaque dialogue box, name and labels on dark plates: every text stands out from
    // whatever backdrop is behind it.
    bool readable = false;
    // How many bytes of the line are shown while it is revealed letter by letter (always
    // whole characters); npos: all of it.
    std::size_t shown = std::string::npos;
    // The line is all there and waits for a tap (readable mode marks it).
    bool waits_for_tap = false;
};

// Readable mode's plates: dark enough that white, silver and every name colour stand out.
inline constexpr engine::colour readable_plate{8, 10, 26};

} // namespace story
