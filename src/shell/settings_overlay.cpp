/*
 * Lets the player change a private copy of the settings, row by row. Taps and keys enter through
 * handle(), which moves the focus or calls step(); step() alters the copy, passes it to changed_
 * and has the row read aloud. Drawing and tapping share the same area functions, so controls
 * respond where they appear. Closing only sets finished_, after which input is ignored; closed_ is
 * called from complete(), not from the key or tap itself.
 */
#include "shell/settings_overlay.hpp"

#include <algorithm>
#include <iterator>
#include <span>

namespace shell {

namespace {

using row_kind = settings_overlay::row_kind;
using namespace engine::colours;

// Rows are numbered in the order of the enum, top to bottom. The cast is unchecked, so row_count
// must match the number of enumerators and Close must keep its own row.
row_kind kind_of(int row) {
    return static_cast<row_kind>(row);
}

// The next value of a stepped setting, `by` steps on; it stops at either end.
int stepped(std::span<const int> steps, int now, int by) {
    auto at = std::lower_bound(steps.begin(), steps.end(), now);
    long index = std::distance(steps.begin(), at);
    // lower_bound gives the next step above such a value, so going up must start one lower or it
    // would pass over that step. A volume of 35 finds 40 at index 4: up starts from 3 and lands on
    // 40, down goes from 4 to 3 and lands on 30.
    if (at == steps.end() || *at != now) // a value from the file between two steps
        index = by > 0 ? index - 1 : index;
    // The index is signed because it can be -1 here, as when stepping down from the first step.
    index = std::clamp(index + by, 0L, static_cast<long>(steps.size()) - 1);
    return steps[static_cast<std::size_t>(index)];
}

std::string on_off(bool on) {
    return on ? "On" : "Off";
}

// Rough width of a text in the dialogue font, to centre it.
double text_width(const std::string& text) {
    double chars = 0;
    // Counts characters, not bytes: UTF-8 continuation bytes have the top bits 10 and are left
    // out, so an accented letter counts once.
    for (const unsigned char c : text)
        chars += (c & 0xC0) != 0x80;
    return chars * 9.0;
}

} // namespace

settings_overlay::settings_overlay(preferences now, std::string notice,
                                   std::function<void(const preferences&)> changed,
                                   std::function<void()> closed,
                                   std::function<void(const std::string&)> say,
                                   engine::dialog_style style)
    : now_(now), notice_(std::move(notice)), changed_(std::move(changed)),
      closed_(std::move(closed)), say_(std::move(say)), style_(std::move(style)) {
    // Reads out the first row as the overlay opens; by now the members it uses, now_ and say_, are
    // set.
    read_focus();
}

// Rows are 30 high at a pitch of 34, which leaves a gap of 4. Close is row 10, so its y is 70 +
// 340 = 410 and its button runs from 414 to 444, inside the card that ends at 468.
engine::rect settings_overlay::row_area(int row) {
    const double y = first_row_y + row * row_height;
    if (kind_of(row) == row_kind::close)
        return {330, y + 4, 470, y + 34};
    return {card.x1 + 16, y, card.x2 - 16, y + 30};
}

// Takes its height from the row but its x range is fixed, so it must be moved by hand if the card
// is. The same goes for the step up, and the value is centred between the two.
engine::rect settings_overlay::step_down_area(int row) {
    const engine::rect r = row_area(row);
    return {420, r.y1, 456, r.y2};
}

engine::rect settings_overlay::step_up_area(int row) {
    const engine::rect r = row_area(row);
    return {622, r.y1, 658, r.y2};
}

std::string settings_overlay::label(int row) const {
    switch (kind_of(row)) {
    case row_kind::music_volume:
        return "Music volume";
    case row_kind::effects_volume:
        return "Sound effects volume";
    case row_kind::text_speed:
        return "Text speed";
    case row_kind::auto_delay:
        return "Auto waits";
    case row_kind::skip_mode:
        return "Skip";
    case row_kind::voice:
        return "Read aloud";
    case row_kind::voice_rate:
        return "Reading speed";
    case row_kind::readable:
        return "Readable mode";
    case row_kind::controls:
        return "Quick controls";
    case row_kind::full_screen:
        return "Full screen";
    case row_kind::close:
        return "Close";
    }
    return {};
}

// Close gives an empty text, which read_focus() takes as the sign to say the label alone.
std::string settings_overlay::value(int row) const {
    switch (kind_of(row)) {
    case row_kind::music_volume:
        return std::to_string(now_.music_volume) + " %";
    case row_kind::effects_volume:
        return std::to_string(now_.effects_volume) + " %";
    case row_kind::text_speed:
        return now_.text_speed == 0 ? "Instant"
                                    : std::to_string(now_.text_speed) + " letters a second";
    case row_kind::auto_delay:
        return std::to_string(now_.auto_delay) + (now_.auto_delay == 1 ? " second" : " seconds") +
               " a line";
    case row_kind::skip_mode:
        return now_.skip_all ? "All lines" : "Lines already read";
    case row_kind::voice:
        return on_off(now_.voice);
    case row_kind::voice_rate:
        return std::to_string(now_.voice_rate) + " words a minute";
    case row_kind::readable:
        return on_off(now_.readable);
    case row_kind::controls:
        return now_.controls_shown ? "Shown" : "Hidden";
    case row_kind::full_screen:
        return on_off(now_.full_screen);
    case row_kind::close:
        return {};
    }
    return {};
}

void settings_overlay::step(int row, int by) {
    using steps = setting_steps;
    // Kept to tell whether anything changed: a step up from a volume of 100 leaves it at 100, and
    // then nobody is called and nothing is said.
    const preferences before = now_;
    switch (kind_of(row)) {
    case row_kind::music_volume:
        now_.music_volume = stepped(steps::volumes, now_.music_volume, by);
        break;
    case row_kind::effects_volume:
        now_.effects_volume = stepped(steps::volumes, now_.effects_volume, by);
        break;
    case row_kind::text_speed:
        now_.text_speed = stepped(steps::text_speeds, now_.text_speed, by);
        break;
    case row_kind::auto_delay:
        now_.auto_delay = stepped(steps::auto_delays, now_.auto_delay, by);
        break;
    case row_kind::voice_rate:
        now_.voice_rate = stepped(steps::voice_rates, now_.voice_rate, by);
        break;
    case row_kind::skip_mode:
        // The on/off rows ignore `by`, so either direction flips them.
        now_.skip_all = !now_.skip_all;
        break;
    case row_kind::voice:
        now_.voice = !now_.voice;
        break;
    case row_kind::readable:
        now_.readable = !now_.readable;
        break;
    case row_kind::controls:
        now_.controls_shown = !now_.controls_shown;
        break;
    case row_kind::full_screen:
        now_.full_screen = !now_.full_screen;
        break;
    case row_kind::close:
        finished_ = true;
        return;
    }
    if (now_ == before)
        return;
    // Called before the row is read out, so the receiver can apply a new voice setting or reading
    // speed before the next words are spoken.
    if (changed_)
        changed_(now_);
    read_focus();
}

void settings_overlay::move_focus(int by) {
    // The remainder of a negative number is negative in C++, hence the second round: from row 0 up
    // gives -1, then 10, which is Close. Down from Close wraps to row 0.
    focus_ = ((focus_ + by) % row_count + row_count) % row_count;
    read_focus();
}

void settings_overlay::read_focus() const {
    if (!say_)
        return;
    const std::string v = value(focus_);
    say_(v.empty() ? label(focus_) : label(focus_) + ": " + v);
}

void settings_overlay::handle(const engine::input_event& event) {
    namespace keys = engine::keys;
    if (finished_)
        return;
    if (event.what == engine::input_event::kind::tap) {
        // Close is handled apart because it has no step controls. A tap outside the rows changes
        // nothing.
        for (int row = 0; row < row_count; ++row) {
            if (kind_of(row) == row_kind::close) {
                if (row_area(row).contains(event.at))
                    finished_ = true;
                continue;
            }
            if (!row_area(row).contains(event.at))
                continue;
            // Must come before step(), which reads out the row in focus.
            focus_ = row;
            // The whole row takes the tap: outside the step-down area, even on the label, it
            // counts as a step up.
            step(row, step_down_area(row).contains(event.at) ? -1 : 1);
        }
        return;
    }
    if (event.what != engine::input_event::kind::key)
        return;
    switch (event.key) {
    case keys::up:
    case keys::pad_up:
        move_focus(-1);
        break;
    case keys::down:
    case keys::pad_down:
        move_focus(1);
        break;
    case keys::left:
    case keys::pad_left:
        step(focus_, -1);
        break;
    case keys::right:
    case keys::pad_right:
        step(focus_, 1);
        break;
    case keys::enter:
    case keys::space:
    case keys::pad_a:
        // On an on/off row this flips the value, and on Close it ends the overlay through step().
        step(focus_, 1);
        break;
    case keys::escape:
    case keys::back:
    case keys::o:
    case keys::pad_b:
    case keys::pad_start:
        finished_ = true;
        break;
    default:
        break;
    }
}

void settings_overlay::complete() {
    if (closed_)
        closed_();
}

void settings_overlay::draw(engine::display_list& out) const {
    // The font chosen in the display list outlasts this call, so it is put back at the end.
    const std::string saved_font = out.font();
    out.select_font(style_.font);
    engine::draw_dim_and_card(out, style_, card);
    out.text("Settings", {card.x1 + 24, card.y1 + 8}, white, silver);
    if (!notice_.empty())
        out.text(notice_, {card.x1 + 24, card.y1 + 32}, yellow, silver);
    for (int row = 0; row < row_count; ++row) {
        const engine::rect area = row_area(row);
        if (kind_of(row) == row_kind::close) {
            engine::draw_dialog_button(out, style_, area, label(row), text_width(label(row)));
        } else {
            out.text(label(row), {area.x1 + 12, area.y1 + 4}, white, silver);
            const engine::rect down = step_down_area(row), up = step_up_area(row);
            out.round_rect(down, 8, style_.button, 1, true);
            out.round_rect(up, 8, style_.button, 1, true);
            out.text("<", {down.x1 + 12, down.y1 + 4}, white, white);
            out.text(">", {up.x1 + 13, up.y1 + 4}, white, white);
            const std::string v = value(row);
            // Centred between the two step controls: the middle of 456 and 622 is 539, so "70 %",
            // 36 wide, starts at 521.
            out.text(v, {(down.x2 + up.x1) / 2 - text_width(v) / 2, area.y1 + 4}, white, silver);
        }
        // Drawn after the row's own parts so the ring lies over them. It reaches 2 above and
        // below, which just fits the gap of 4 between setting rows.
        if (row == focus_)
            out.round_rect({area.x1 - 4, area.y1 - 2, area.x2 + 4, area.y2 + 2}, 10, yellow, 1,
                           false);
    }
    out.select_font(saved_font);
}

} // namespace shell
