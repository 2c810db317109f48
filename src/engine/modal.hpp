// An overlay that halts the game while it is open: only it draws on top of the frozen
// screen, and only it takes taps, keys and typed text until it finishes.
#pragma once

#include "engine/display_list.hpp"
#include "engine/input.hpp"

namespace engine {

class modal {
  public:
    virtual ~modal() = default;
    virtual void handle(const input_event& event) = 0;
    // Once per tick while open (for blinking carets and timed close controls).
    virtual void tick() {}
    virtual void draw(display_list& out) const = 0;
    virtual bool finished() const = 0;
    // Runs once when the overlay closes, before the game goes on.
    virtual void complete() {}
    // Typed text is wanted (the platform then shows the on-screen keyboard on phones).
    virtual bool wants_text() const { return false; }
};

} // namespace engine
