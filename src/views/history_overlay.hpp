// The history: the chapter's lines so far over the halted game, speaker and text, newest at
// the bottom, with the options the player chose marked. It scrolls with the wheel, the
// arrow keys, Page Up and Down and a pad; a tap on a line (or Enter on the one picked with
// the keys) goes back to it. H, Escape, a pad's X or B, the wheel turned down past the
// newest line and the close control close it; Backspace and A close it and keep their
// meaning.
#pragma once

#include "engine/dialog_style.hpp"
#include "engine/modal.hpp"
#include "views/story_names.hpp"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace views {

class history_overlay final : public engine::modal {
  public:
    struct row {
        std::size_t keep = 0; // going back to it keeps this many journal entries
        std::string who;      // the name shown, "" for narration
        engine::colour who_colour = engine::colours::white;
        std::string text;
        bool choice = false;
    };
    static constexpr engine::rect card{30, 20, 770, 460};
    static constexpr engine::rect close_control{650, 30, 760, 70};

    history_overlay(std::vector<row> rows, std::size_t present,
                    std::function<void(std::size_t keep)> go_back,
                    std::function<void(int key)> pass_key, engine::dialog_style style = {},
                    double text_scale = 1.0);

    void handle(const engine::input_event& event) override;
    void draw(engine::display_list& out) const override;
    bool finished() const override { return finished_; }
    void complete() override;

    // Where each row on display stands, newest last: its index and its place.
    struct placed {
        std::size_t index;
        engine::rect area;
    };
    std::vector<placed> layout() const;
    std::size_t scrolled() const { return scroll_; }
    // Played by finger, every row is tall enough for a fingertip to go back to its line.
    void lay_out_for_finger(bool finger) { finger_ = finger; }
    const std::vector<row>& rows() const { return rows_; }

  private:
    double height_of(const row& r) const;
    void scroll_by(long rows);
    void pick(long by);
    void close() { finished_ = true; }

    std::vector<row> rows_;
    std::size_t present_;
    std::function<void(std::size_t)> go_back_;
    std::function<void(int)> pass_key_;
    engine::dialog_style style_;
    double scale_ = 1.0;                  // the text size the player chose, 1 at the first size
    std::size_t scroll_ = 0;              // rows hidden below, newest first
    std::optional<std::size_t> picked_;   // the row picked with the keys or a pad
    std::optional<std::size_t> going_to_; // the place to go back to, once closed
    std::optional<int> passed_key_;
    bool finished_ = false;
    bool finger_ = false;
};

} // namespace views
