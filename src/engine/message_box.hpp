// A modal box with a message and an OK button; any tap, Enter, Escape or Backspace closes it.
#pragma once

#include "engine/dialog_style.hpp"
#include "engine/modal.hpp"

#include <string>

namespace engine {

class message_box final : public modal {
  public:
    explicit message_box(std::string message, dialog_style style = {})
        : message_(std::move(message)), style_(std::move(style)) {}

    void handle(const input_event& event) override {
        if (event.what == input_event::kind::tap ||
            (event.what == input_event::kind::key &&
             (event.key == keys::enter || event.key == keys::escape || event.key == keys::back)))
            finished_ = true;
    }
    void draw(display_list& out) const override {
        const std::string saved_font = out.font();
        out.select_font(style_.font);
        draw_dim_and_card(out, style_, card);
        out.text(message_, {card.x1 + 24, card.y1 + 24}, colours::white, colours::silver, 1,
                 card.x2 - card.x1 - 48, 24);
        draw_dialog_button(out, style_, ok_button, "OK", 26);
        out.select_font(saved_font);
    }
    bool finished() const override { return finished_; }
    const std::string& message() const { return message_; }

    static constexpr rect card{220, 150, 580, 320};
    static constexpr rect ok_button{330, 250, 470, 300};

  private:
    std::string message_;
    dialog_style style_;
    bool finished_ = false;
};

} // namespace engine
