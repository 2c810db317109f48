// What fingers on a touch screen mean to the game. A finger is a tap when it lifts having
// hardly moved, at the place it went down; one pulled down the screen while no overlay is
// open opens the history, as the wheel turned up does; one moved while an overlay is open
// scrolls it (the history follows the finger, a line for every `line_height` moved); one
// that wanders sideways or up is nothing. The mouse is not a finger: its press stays a tap
// at the press (src/platform/sdl/sdl_events.cpp).
#pragma once

#include "engine/input.hpp"

#include <SDL.h>

#include <vector>

namespace platform {

class touch_gestures {
  public:
    // In logical units.
    static constexpr double tap_slop = 12;    // moved less than this, a finger still taps
    static constexpr double pull_down = 60;   // pulled down further, it opens the history
    static constexpr double line_height = 24; // the history's line spacing

    // The game's input for an SDL event: nothing for anything but fingers (and the window
    // losing focus, which forgets the fingers down: their lifts may never come).
    // `overlay_open` says whether an overlay stands over the game as the event arrives.
    std::vector<engine::input_event> take(const SDL_Event& event, bool overlay_open);

    static bool is_finger(const SDL_Event& event);

  private:
    struct finger {
        SDL_TouchID device = 0;
        SDL_FingerID id = 0;
        engine::vec2 down;         // where it went down
        double scrolled_to = 0;    // the height up to which it has scrolled the overlay
        bool over_overlay = false; // it went down on an open overlay
        bool may_tap = true;
        bool spent = false; // it opened the history, or its overlay closed: nothing more
    };

    finger* find(const SDL_TouchFingerEvent& e);
    void put_down(const SDL_TouchFingerEvent& e, bool overlay_open);
    void moved(finger& f, engine::vec2 at, bool overlay_open,
               std::vector<engine::input_event>& out);

    std::vector<finger> fingers_;
    bool opened_ = false; // a pull has opened the history since the screen was last clear
};

} // namespace platform
