// The settings, over the halted game in the style of its own boxes: a row for each setting
// with its value between a step down and a step up, and Close. Up and Down (or a pad) move
// the focus, Left and Right change the setting in focus, Enter steps it on (or closes, on
// Close); Escape, Backspace, O and a pad's B close. Every change is heard and seen at once;
// the file is written when the overlay closes.
#pragma once

#include "engine/dialog_style.hpp"
#include "engine/modal.hpp"
#include "shell/preferences.hpp"

#include <functional>
#include <string>
#include <vector>

namespace shell {

class settings_overlay final : public engine::modal {
  public:
    enum class row_kind {
        music_volume,
        effects_volume,
        text_speed,
        auto_delay,
        skip_mode,
        voice,
        voice_rate,
        readable,
        controls,
        full_screen,
        close,
    };
    static constexpr int row_count = 11;
    static constexpr engine::rect card{110, 12, 690, 468};
    static constexpr double first_row_y = 70;
    static constexpr double row_height = 34;

    // `changed` hears every change as it is made; `closed` once, at the end; `say` reads the
    // row in focus aloud. `notice`: a line shown under the title ("" for none).
    settings_overlay(preferences now, std::string notice,
                     std::function<void(const preferences&)> changed, std::function<void()> closed,
                     std::function<void(const std::string&)> say, engine::dialog_style style = {});

    void handle(const engine::input_event& event) override;
    void draw(engine::display_list& out) const override;
    bool finished() const override { return finished_; }
    void complete() override;

    const preferences& values() const { return now_; }
    int focus() const { return focus_; }
    // The row's label and value, as drawn and as read aloud.
    std::string label(int row) const;
    std::string value(int row) const;
    // Where a row lies, with its step-down and step-up controls.
    static engine::rect row_area(int row);
    static engine::rect step_down_area(int row);
    static engine::rect step_up_area(int row);

  private:
    void step(int row, int by);
    void move_focus(int by);
    void read_focus() const;

    preferences now_;
    std::string notice_;
    std::function<void(const preferences&)> changed_;
    std::function<void()> closed_;
    std::function<void(const std::string&)> say_;
    engine::dialog_style style_;
    int focus_ = 0;
    bool finished_ = false;
};

} // namespace shell
