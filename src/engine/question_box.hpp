// A modal box that asks before something that cannot be undone: a question, a button that
// goes on and one that goes back. Left and Right (or a pad) move between them, Enter
// presses the one in focus (the way back, at first); Escape and Backspace go back.
#pragma once

#include "engine/dialog_style.hpp"
#include "engine/key_map.hpp"
#include "engine/modal.hpp"
#include "engine/ui_texts.hpp"

#include <functional>
#include <string>

namespace engine {

class question_box final : public modal {
  public:
    question_box(std::string question, std::string yes, std::string no,
                 std::function<void(bool yes)> answer, dialog_style style = {})
        : question_(std::move(question)), yes_(std::move(yes)), no_(std::move(no)),
          answer_(std::move(answer)), style_(std::move(style)) {}

    void handle(const input_event& event) override {
        if (finished_)
            return;
        if (event.what == input_event::kind::tap) {
            // A finger presses a button a little taller than it is drawn.
            const auto area = [&](rect r) { return event.touch ? finger_area(r) : r; };
            if (area(yes_button).contains(event.at))
                finish(true);
            else if (area(no_button).contains(event.at))
                finish(false);
        } else if (event.what == input_event::kind::key) {
            if (gives(event.key, command::toggle_answer))
                on_yes_ = !on_yes_;
            else if (gives(event.key, command::press))
                finish(on_yes_);
            else if (gives(event.key, command::close))
                finish(false);
        }
    }
    void draw(display_list& out) const override {
        const std::string saved_font = out.font();
        out.select_font(style_.font);
        draw_dim_and_card(out, style_, card);
        out.text(question_, {card.x1 + 24, card.y1 + 24}, colours::white, colours::silver, 1,
                 card.x2 - card.x1 - 48, 26);
        draw_dialog_button(out, style_, yes_button, yes_,
                           10.0 * static_cast<double>(letter_count(yes_)));
        draw_dialog_button(out, style_, no_button, no_,
                           10.0 * static_cast<double>(letter_count(no_)));
        const rect focus = on_yes_ ? yes_button : no_button;
        out.round_rect({focus.x1 - 4, focus.y1 - 4, focus.x2 + 4, focus.y2 + 4}, 12,
                       colours::yellow, 1, false);
        out.select_font(saved_font);
    }
    bool finished() const override { return finished_; }
    void complete() override {
        if (answer_)
            answer_(said_yes_);
    }
    const std::string& question() const { return question_; }

    static constexpr rect card{170, 120, 630, 360};
    static constexpr rect yes_button{200, 280, 400, 335};
    static constexpr rect no_button{420, 280, 600, 335};

  private:
    void finish(bool yes) {
        said_yes_ = yes;
        finished_ = true;
    }

    std::string question_, yes_, no_;
    std::function<void(bool)> answer_;
    dialog_style style_;
    // Starts on the way back, so an Enter pressed in haste does not confirm.
    bool on_yes_ = false;
    // Kept apart from on_yes_ because a tap or Escape answers without moving the focus.
    bool said_yes_ = false;
    bool finished_ = false;
};

} // namespace engine
