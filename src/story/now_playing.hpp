// Which chapter is being played: the chapter controller on screen checks its runner in here
// when it opens and out when it goes, so the tools and tests that follow the story reach the
// runner without looking for it among the objects.
#pragma once

#include "story/runner.hpp"

namespace story {

class now_playing {
  public:
    runner* on_screen() const { return current_; }
    void check_in(runner& r) {
        current_ = &r;
        r.set_listener(listener_);
    }
    void check_out(const runner& r) {
        if (current_ == &r)
            current_ = nullptr;
    }
    // Who hears every journal entry of every chapter as it is written; none by default.
    journal_listener* listener() const { return listener_; }
    void set_listener(journal_listener* listener) {
        listener_ = listener;
        if (current_)
            current_->set_listener(listener);
    }

  private:
    runner* current_ = nullptr;
    journal_listener* listener_ = nullptr;
};

} // namespace story
