// The settings, over the halted game in the style of its own boxes: a row for each setting
// of the table (shell/setting_table.hpp) with its value between a step down and a step up,
// and Close. Up and Down (or a pad) move the focus, Left and Right change the setting in
// focus, Enter steps it on (or closes, on Close); Escape, Backspace, O and a pad's B close.
// Every change is heard and seen at once; the file is written when the overlay closes. When
// the table holds more rows than the card, they come a page at a time and the focus turns
// the pages.
#pragma once

#include "engine/dialog_style.hpp"
#include "engine/modal.hpp"
#include "shell/preferences.hpp"
#include "shell/setting_table.hpp"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

class settings_overlay final : public engine::modal {
  public:
    static constexpr engine::rect card{110, 12, 690, 468};
    static constexpr double first_row_y = 70;
    static constexpr double row_height = 34;
    // As many setting rows as stand on the card above Close.
    static constexpr int rows_per_page =
        static_cast<int>((card.y2 - 24 - first_row_y) / row_height) - 1;
    // Laid out for a finger, the rows are as tall as a fingertip needs, fewer to a page, and
    // Close has a step back and a step on through the pages beside it.
    static constexpr double finger_row_height = 60;
    static constexpr int finger_rows_per_page =
        static_cast<int>((card.y2 - 24 - first_row_y) / finger_row_height) - 1;

    // `changed` hears every change as it is made; `closed` once, at the end; `say` reads the
    // row in focus aloud. `notice`: a line shown under the title ("" for none), in English (it
    // is looked up as a text of the settings).
    settings_overlay(preferences now, std::string notice,
                     std::function<void(const preferences&)> changed, std::function<void()> closed,
                     std::function<void(const std::string&)> say, engine::dialog_style style = {},
                     std::span<const setting> table = setting_table(),
                     std::vector<word_choice> words = {});

    void handle(const engine::input_event& event) override;
    void draw(engine::display_list& out) const override;
    bool finished() const override { return finished_; }
    void complete() override;

    // The language the card is drawn and read in (English until it is given one): the
    // catalogue itself, so that a change of language shows at once.
    void set_words(const engine::catalogue* words) { words_ = words; }
    // Lays the card out for a finger (before it first shows): taller rows and arrows, and
    // the pages turned by taps.
    void lay_out_for_finger(bool finger) { finger_ = finger; }
    bool for_finger() const { return finger_; }

    const preferences& values() const { return now_; }
    int focus() const { return focus_; }
    // The rows: one for each setting in the table's order, then Close.
    int row_count() const { return static_cast<int>(table_.size()) + 1; }
    int close_row() const { return row_count() - 1; }
    // The row of the setting kept under `key` in preferences.ini, or -1.
    int row_of(std::string_view key) const;
    // The page on the card (0 while every row fits), and how many there are.
    int page() const { return page_; }
    int pages() const;
    // The row's label and value, as drawn and as read aloud, in the card's language.
    std::string label(int row) const;
    std::string value(int row) const;
    // Where a row lies on the card, with its step-down and step-up controls; a row of
    // another page lies nowhere (an empty rectangle).
    engine::rect row_area(int row) const;
    engine::rect step_down_area(int row) const;
    engine::rect step_up_area(int row) const;
    // Laid out for a finger with more than one page: where a tap turns back (`by` -1) or on
    // (1) a page; nowhere otherwise.
    engine::rect page_turn_area(int by) const;

  private:
    int per_page() const { return finger_ ? finger_rows_per_page : rows_per_page; }
    double pitch() const { return finger_ ? finger_row_height : row_height; }
    void turn_page(int by);
    bool on_page(int row) const;
    void step(int row, int by);
    void move_focus(int by);
    void read_focus() const;
    const engine::catalogue& words() const;

    preferences now_;
    std::string notice_;
    std::function<void(const preferences&)> changed_;
    std::function<void()> closed_;
    std::function<void(const std::string&)> say_;
    engine::dialog_style style_;
    std::span<const setting> table_;
    std::vector<word_choice> choices_; // what a word setting may hold, in order
    const engine::catalogue* words_ = nullptr;
    int focus_ = 0;
    int page_ = 0;
    bool finger_ = false;
    bool finished_ = false;
};

} // namespace shell
