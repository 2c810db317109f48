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
    // Once per tick while open (for blinking carets and timed close controls). An overlay
    // that keeps this one changes only when the player does something, and the window loop
    // may sleep while it waits; one that counts ticks of its own is woken for each.
    virtual void tick() { counts_ticks_ = false; }
    // What the overlay shows changes only with the player's input (known after one tick).
    bool waits_for_input() const { return !counts_ticks_; }
    virtual void draw(display_list& out) const = 0;
    virtual bool finished() const = 0;
    // Runs once when the overlay closes, before the game goes on.
    virtual void complete() {}
    // Typed text is wanted (the platform then shows the on-screen keyboard on phones).
    virtual bool wants_text() const { return false; }

  private:
    bool counts_ticks_ = true;
};

} // namespace engine
