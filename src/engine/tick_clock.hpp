// The fixed rate of the game: 60 ticks a second. When the game falls behind (a slow frame,
// a suspended laptop) it catches up at most a few ticks and lets the rest go, rather than
// spiralling into ever longer catch-ups.
#pragma once

namespace engine {

class tick_clock {
  public:
    static constexpr double rate = 60.0;
    static constexpr int max_catch_up = 5;

    // How many ticks are due at time `now` (seconds, from any steady origin).
    int due(double now) {
        if (!started_) {
            started_ = true;
            next_ = now;
        }
        int n = 0;
        while (now >= next_ && n < max_catch_up) {
            next_ += 1.0 / rate;
            ++n;
        }
        if (now >= next_) // still behind after the catch-up: drop the backlog
            next_ = now + 1.0 / rate;
        return n;
    }

    // Starts counting afresh from `now`, with one tick due at once (after a deliberate sleep).
    void resync(double now) {
        started_ = true;
        next_ = now;
    }

    double seconds_until_next(double now) const {
        return started_ && next_ > now ? next_ - now : 0.0;
    }

  private:
    bool started_ = false;
    double next_ = 0;
};

} // namespace engine
