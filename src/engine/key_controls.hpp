// Plays the game with keys and a pad where it was made for taps. Space, Page Down and Enter
// advance as a tap anywhere that presses nothing; where objects take a focus (the options
// of a choice, the menu's buttons) Up and Down move a visible focus and Enter presses the
// focused object with a tap on its middle, exactly as a finger would. A tap with the mouse
// or a finger hides the focus again; a pad shows it from the moment it is plugged in.
#pragma once

#include "engine/object.hpp"

#include <string>
#include <vector>

namespace engine {

class key_controls final : public object {
  public:
    static constexpr const char* kind_name = "key_controls";
    static constexpr int focus_layer = 90;
    key_controls();

    void on_key(int code) override;
    void on_tick() override;
    void on_draw(display_list& out) override;

    bool focus_shown() const { return shown_; }
    // The focused object, or nullptr when nothing takes a focus here.
    object* focused() const;

  private:
    std::vector<object*> focusable() const;
    void move(int by);
    void press_focused();
    void follow_screen();

    bool shown_ = false;
    int order_ = 0; // the place in the focus order that has the focus
    std::string screen_;
};

} // namespace engine
