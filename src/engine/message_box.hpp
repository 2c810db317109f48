// A modal box with a message and an OK button; any tap, Enter, Escape or Backspace closes it.
#pragma once

#include "engine/dialog_style.hpp"
#include "engine/key_map.hpp"
#include "engine/modal.hpp"
#include "engine/ui_texts.hpp"

#include <memory>
#include <string>

namespace engine {

class message_box final : public modal {
  public:
    explicit message_box(std::string message, dialog_style style = {})
        : message_(std::move(message)), style_(std::move(style)) {}

    // A larger card for a notice of a few lines (a save that failed, a link that did not
    // open); "#" starts a new text line.
    static std::unique_ptr<message_box> notice(std::string message) {
        auto box = std::make_unique<message_box>(std::move(message));
        box->card_ = notice_card;
        box->ok_ = notice_ok_button;
        return box;
    }

    void handle(const input_event& event) override {
        if (event.what == input_event::kind::tap ||
            (event.what == input_event::kind::key && gives(event.key, command::dismiss)))
            finished_ = true;
    }
    void draw(display_list& out) const override {
        const std::string saved_font = out.font();
        out.select_font(style_.font);
        draw_dim_and_card(out, style_, card_);
        out.text(message_, {card_.x1 + 24, card_.y1 + 24}, colours::white, colours::silver, 1,
                 card_.x2 - card_.x1 - 48, 24);
        const std::string ok = engine::shown(out.words(), texts::message_ok);
        draw_dialog_button(out, style_, ok_, ok, width_like(26, texts::message_ok.english, ok));
        out.select_font(saved_font);
    }
    bool finished() const override { return finished_; }
    const std::string& message() const { return message_; }

    static constexpr rect card{220, 150, 580, 320};
    static constexpr rect ok_button{330, 250, 470, 300};
    static constexpr rect notice_card{110, 90, 690, 390};
    static constexpr rect notice_ok_button{330, 320, 470, 370};

  private:
    rect card_ = card;
    rect ok_ = ok_button;
    std::string message_;
    dialog_style style_;
    bool finished_ = false;
};

} // namespace engine
