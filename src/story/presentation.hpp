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
    // The dialogue, the options and the history, in per cent of their first size.
    int text_size = 100;
    // The dialogue box's fill (readable mode's box is always opaque).
    double box_opacity = 0.6;
    // The easier-to-read font in place of the dialogue font.
    bool dyslexic_font = false;
    // The player has used the keyboard: the choice buttons show the keys that press them.
    bool key_hints = false;
};

// Readable mode's plates: dark enough that white, silver and every name colour stand out.
inline constexpr engine::colour readable_plate{8, 10, 26};

} // namespace story
