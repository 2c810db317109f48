// What an SDL event means to the game: a tap, a key or typed text for the world's queue, or
// something for the window itself (quit, switch full screen, draw again).
#pragma once

#include "engine/geometry.hpp"
#include "engine/input.hpp"

#include <SDL.h>

namespace platform {

// The window as the event translation needs it for fingers. A finger's place comes as
// fractions (0 to 1) across and down; the translation scales those by the window's size and
// takes that point onto the picture, which keeps its shape inside the window (with bars
// beside or above it).
class window_geometry {
  public:
    virtual ~window_geometry() = default;
    // The window's size in screen coordinates.
    virtual SDL_Point size() const = 0;
    // A point in the window, in screen coordinates, in the picture's logical units.
    virtual engine::vec2 to_logical(int x, int y) const = 0;
};

struct translated_event {
    enum class kind {
        nothing,            // an event the game does not use
        input,              // `input` goes to the world
        quit,               // the player closed the window
        toggle_full_screen, // F11 or Alt+Enter
        window_changed,     // shown, resized, uncovered: the picture must be drawn again
    };
    kind what = kind::nothing;
    engine::input_event input;
};

translated_event translate_event(const SDL_Event& event, const window_geometry& window);

} // namespace platform
