// When the window loop presents a picture, counted in ticks so that it holds whatever the
// clock does. Nothing changed on screen: nothing is drawn or presented. A picture that
// changes after standing still (a tap brings a new line) is presented at once. A picture
// that moves on every tick (a pulsing title) is presented at the ambient rate: every
// `ticks_per_present` ticks, never more often. A window that was resized or uncovered is
// presented again even when nothing changed. And a picture that has stood still for a while
// lets the loop sleep.
#pragma once

#include "engine/tick_clock.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

class presenting_policy {
  public:
    static constexpr int idle_after_ticks = 10;

    // `ambient_rate`: presents a second for a picture that moves on every tick.
    explicit presenting_policy(double ambient_rate)
        : ticks_per_present_(
              std::max(1, static_cast<int>(std::lround(engine::tick_clock::rate / ambient_rate)))) {
    }

    int ticks_per_present() const { return ticks_per_present_; }

    // The picture has not changed for the last `idle_after_ticks` ticks.
    bool picture_still() const { return unchanged_ticks_ >= idle_after_ticks; }
    void window_changed() { must_present_ = true; }

    // After `due` ticks; `changed`: the world's picture now differs from the one on screen.
    void ticks_ran(int due, bool changed) {
        // Moving: it differed from the one on screen at the last ticks too (whether that
        // change was presented or held back).
        moving_ = changed && unchanged_ticks_ == 0;
        unchanged_ticks_ = changed ? 0 : unchanged_ticks_ + due;
        ticks_since_present_ += due;
    }

    bool should_present(bool changed) const {
        if (must_present_)
            return true;
        if (!changed)
            return false;
        return !moving_ || ticks_since_present_ >= ticks_per_present_;
    }

    void presented() {
        // A late wake-up that ran several ticks at once counts towards the next period, so
        // the rate holds however the ticks come; after a pause the count starts afresh.
        const int over = ticks_since_present_ - ticks_per_present_;
        ticks_since_present_ = over > 0 && over < ticks_per_present_ ? over : 0;
        must_present_ = false;
    }

  private:
    int ticks_per_present_;
    bool must_present_ = true;
    bool moving_ = false;
    int unchanged_ticks_ = 0;
    int ticks_since_present_ = 0;
};

} // namespace platform
