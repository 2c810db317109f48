// A modal box that asks for a line of text: typed with the keyboard (or a phone's on-screen
// keyboard), edited with Backspace, confirmed with Enter or OK. Cancel (or Escape) gives back
// the text it started with.
#pragma once

#include "engine/dialog_style.hpp"
#include "engine/modal.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// What may be typed into a box: which characters (none given: any), and how much text the
// box holds (none given: any length).
struct text_limits {
    std::function<bool(char32_t)> allowed;
    std::function<bool(std::string_view)> fits;
};

class text_input_box final : public modal {
  public:
    text_input_box(std::string prompt, std::string initial,
                   std::function<void(const std::string&)> done, dialog_style style = {},
                   text_limits limits = {});

    void handle(const input_event& event) override;
    void tick() override { ++ticks_; }
    void draw(display_list& out) const override;
    bool finished() const override { return finished_; }
    void complete() override;
    bool wants_text() const override { return true; }

    const std::string& text() const { return text_; }
    const std::string& prompt() const { return prompt_; }
    static constexpr rect card{150, 110, 650, 340};
    static constexpr rect field{174, 180, 626, 222};
    static constexpr rect ok_button{470, 262, 626, 314};
    static constexpr rect cancel_button{174, 262, 330, 314};

  private:
    std::string prompt_;
    std::string initial_;
    std::string text_;
    std::function<void(const std::string&)> done_;
    dialog_style style_;
    text_limits limits_;
    long long ticks_ = 0;
    bool finished_ = false;
};

// The characters of UTF-8 text, one code point each (a broken sequence gives U+FFFD).
std::u32string code_points(std::string_view text);
// Removes the last character (a whole UTF-8 sequence) of `text`.
void erase_last_character(std::string& text);
// The last `count` characters of `text`, whole UTF-8 sequences only.
std::string last_characters(const std::string& text, std::size_t count);

} // namespace engine
