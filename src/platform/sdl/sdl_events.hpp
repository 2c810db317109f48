// What an SDL event means to the game: a tap, a key or typed text for the world's queue, or
// something for the window itself (quit, switch full screen, draw again).
#pragma once

#include "engine/input.hpp"
#include "game/app.hpp"
#include "platform/sdl/sdl_pads.hpp"

#include <SDL.h>

namespace platform {

struct translated_event {
    enum class kind {
        nothing,            // an event the game does not use
        input,              // `input` goes to the world
        quit,               // the player closed the window
        toggle_full_screen, // F11 or Alt+Enter
        window_changed,     // shown, resized, uncovered: the picture must be drawn again
        focus_lost,         // the window lost focus or the app went to the background
        pad_added,          // a game controller was plugged in: `device` is its index
        pad_removed,        // a game controller went: `device` is its instance id
    };
    kind what = kind::nothing;
    engine::input_event input;
    int device = -1;
};

// Fingers are nothing here: a touch is a tap, a pull or a drag only once it is seen whole
// (platform/sdl/touch_gestures.hpp).
translated_event translate_event(const SDL_Event& event);

// What only the window can do, asked of an SDL back end (desktop or browser) on the way; the
// pads plugged in are opened and closed here for both.
class window_actions {
  public:
    virtual ~window_actions() = default;
    // F11 or Alt+Enter: switches, and says whether the window is full screen now.
    virtual bool toggle_full_screen() = 0;
    // A pad was plugged in: true when it opened.
    bool open_pad(int device) { return pads.open(device); }
    void close_pad(int instance_id) { pads.close(instance_id); }

    sdl_pads pads; // started once the first picture is up
};

// Hands a translated event to the game, with what the window does first. Every kind reaches
// the game, on the desktop and in the browser alike: a kind this leaves out fails to build.
void deliver(const translated_event& event, game::app& app, window_actions& window);

} // namespace platform
