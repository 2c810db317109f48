// A stage that shows nothing and asks nobody: for playing a chapter's script where no one
// watches (checking a journal against its chapter, timing the runner). The name box keeps
// what it offers, and every draw is the lowest the range allows.
#pragma once

#include "story/stage.hpp"

#include <functional>
#include <string>

namespace story {

class empty_stage final : public stage {
  public:
    explicit empty_stage(int looks) : looks_(looks) {}
    void set_backdrop(int number) override { backdrop_ = number; }
    int backdrop() const override { return backdrop_; }
    void stop_sound() override {}
    void play(const std::string&, bool) override {}
    void show_choices(int) override {}
    void clear_choices() override {}
    void show_look_picker() override {}
    void clear_look_picker() override {}
    int looks() const override { return looks_; }
    void show_notification() override {}
    void ask_text(const std::string&, const std::string& current,
                  std::function<void(const std::string&)> answer) override {
        answer(current);
    }
    double draw_uniform(double low, double) override { return low; }
    void load_advert() override {}
    void show_advert() override {}
    bool save_game() override { return true; }
    void open_screen(const std::string&) override {}

  private:
    int looks_;
    int backdrop_ = -1;
};

} // namespace story
