/*
 * Shows the story's past lines as a scrollable list, newest at the bottom, from which the player
 * can go back to one. layout() works out which rows fit and where, and drawing, tapping and key
 * picking all go through it, so what is seen is what is hit. scroll_ counts the newest rows hidden
 * below the view, and picked_ is an index into all the rows. handle() only notes the outcome and
 * closes; complete() then runs the callbacks.
 */
#include "views/history_overlay.hpp"

#include "engine/key_map.hpp"
#include "engine/ui_texts.hpp"

#include <algorithm>
#include <cmath>

namespace views {

using namespace story; // the model these views show

using namespace engine::colours;

namespace {

double height(engine::rect r) {
    return r.y2 - r.y1;
}

constexpr double text_left = 60;
constexpr double wrap = 660;
constexpr double base_spacing = 24;
constexpr double top = 80; // rows stay below the title and the close control
constexpr double bottom = 445;
constexpr double rough_letter_width = 10; // for how many lines a text needs

// How many lines the text will take, counted generously so rows never overlap.
int lines_of(const std::string& text, double scale) {
    // At scale 1 a letter counts 10, so 66 letters fill the 660 of a line and the 67th starts a
    // second one with width 10. At scale 1.5 the 45th letter already does. A '#' forces a new
    // line, and empty text still takes one.
    const double letter = rough_letter_width * scale;
    int lines = 1;
    double width = 0;
    for (char c : text) {
        if (c == '#') {
            ++lines;
            width = 0;
            continue;
        }
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80)
            continue; // the rest of a character already counted
        width += letter;
        if (width > wrap) {
            ++lines;
            width = letter;
        }
    }
    return lines;
}

// The height the row's text takes.
double text_height_of(const history_overlay::row& r, double scale) {
    const double spacing = base_spacing * scale;
    // At scale 1 a one-line row with a speaker takes 24 + 24 + 10 = 58, and one without takes 34.
    // draw() steps down by the same spacing, so the two must change together.
    return (r.who.empty() ? 0 : spacing) + spacing * lines_of(r.text, scale) + 10;
}

} // namespace

// present is compared with each row's keep to tell the line the story already stands at. Either
// callback may be empty; complete() checks before calling.
history_overlay::history_overlay(std::vector<row> rows, std::size_t present,
                                 std::function<void(std::size_t keep)> go_back,
                                 std::function<void(int key)> pass_key, engine::dialog_style style,
                                 double text_scale)
    : rows_(std::move(rows)), present_(present), go_back_(std::move(go_back)),
      pass_key_(std::move(pass_key)), style_(std::move(style)), scale_(text_scale) {}

std::vector<history_overlay::placed> history_overlay::layout() const {
    std::vector<placed> out;
    double y = bottom;
    // Starts at the newest row not scrolled away: with 10 rows and scroll_ 2 the first i in the
    // body is 7. The min keeps the unsigned subtraction from wrapping.
    for (std::size_t i = rows_.size() - std::min(scroll_, rows_.size()); i-- > 0;) {
        const double h = height_of(rows_[i]);
        // Rows are shown whole or not at all. With rows 58 high, six fit between 445 and 80 (the
        // sixth starts at 97); a seventh would start at 39, so the loop ends.
        if (y - h < top)
            break;
        y -= h;
        out.push_back({i, {card.x1 + 10, y, card.x2 - 10, y + h}});
    }
    // Gathered from the bottom up, then turned round: pick() relies on front() being the oldest
    // row shown and back() the newest.
    std::reverse(out.begin(), out.end());
    return out;
}

double history_overlay::height_of(const row& r) const {
    const double h = text_height_of(r, scale_);
    // A row a finger taps to go back to its line is a fingertip tall at least.
    return finger_ ? std::max(h, engine::finger_size) : h;
}

void history_overlay::scroll_by(long by) {
    // Stopping at size - 1 leaves the oldest row unhidden. The sum is done in signed numbers so
    // that scrolling down from 0 clamps instead of wrapping.
    const long most = static_cast<long>(rows_.empty() ? 0 : rows_.size() - 1);
    scroll_ = static_cast<std::size_t>(std::clamp(static_cast<long>(scroll_) + by, 0L, most));
}

void history_overlay::pick(long by) {
    if (rows_.empty())
        return;
    const long last = static_cast<long>(rows_.size()) - 1;
    // With nothing picked yet, either direction lands on the newest row. For 5 rows, up gives 5 -
    // 1 = 4, and down gives 4 + 1, clamped to 4.
    const long now = picked_ ? static_cast<long>(*picked_) : last + (by < 0 ? 1 : 0);
    picked_ = static_cast<std::size_t>(std::clamp(now + by, 0L, last));
    // Keep the picked row in view.
    while (true) {
        // Row heights differ, so the scroll needed cannot be computed directly: it moves one row
        // at a time and lays out again.
        const auto shown = layout();
        if (shown.empty() || *picked_ > shown.back().index)
            scroll_by(-1);
        else if (*picked_ < shown.front().index)
            scroll_by(1);
        else
            break;
        // scroll_by() clamps, so at an end of its range another turn could repeat the same step
        // for ever.
        if (scroll_ == 0 || scroll_ + 1 == rows_.size())
            break;
    }
}

void history_overlay::handle(const engine::input_event& event) {
    // Later events must not change the outcome already noted for complete().
    if (finished_)
        return;
    using kind = engine::input_event::kind;
    namespace keys = engine::keys;
    switch (event.what) {
    case kind::tap:
        // A finger presses Close a little taller than it is drawn, still above the rows.
        if ((event.touch ? engine::finger_area(close_control) : close_control).contains(event.at)) {
            close();
            return;
        }
        for (const placed& p : layout())
            if (p.area.contains(event.at)) {
                // A row whose keep equals present_ is where the story stands now, so choosing it
                // merely closes the history. With present_ 12, a row keeping 9 sets going_to_ to
                // 9.
                if (rows_[p.index].keep != present_)
                    going_to_ = rows_[p.index].keep;
                close();
                return;
            }
        // A tap on neither the close control nor a row leaves the history open.
        break;
    case kind::scroll:
        if (event.amount < 0 && scroll_ == 0)
            close(); // turned down past the newest line
        else
            scroll_by(event.amount > 0 ? 1 : -1);
        break;
    case kind::advance:
        close();
        break;
    case kind::key:
        if (gives(event.key, engine::command::close_history)) {
            close();
        } else if (gives(event.key, engine::command::up)) {
            pick(-1);
        } else if (gives(event.key, engine::command::down)) {
            pick(1);
        } else if (gives(event.key, engine::command::scroll_up)) {
            scroll_by(4);
        } else if (gives(event.key, engine::command::scroll_down)) {
            scroll_by(-4);
        } else if (gives(event.key, engine::command::press)) {
            // With no row picked, the press key just closes.
            if (picked_ && rows_[*picked_].keep != present_)
                going_to_ = rows_[*picked_].keep;
            close();
        } else if (gives(event.key, engine::command::pass_on)) {
            // Held until complete() hands it to pass_key_, so the key both closes the history and
            // still reaches its receiver.
            passed_key_ = event.key;
            close();
        }
        break;
    case kind::text:
        break;
    }
}

void history_overlay::complete() {
    // go_back_ is empty when the story cannot go back; a chosen row then has no effect beyond
    // closing.
    if (going_to_ && go_back_)
        go_back_(*going_to_);
    if (passed_key_ && pass_key_)
        pass_key_(*passed_key_);
}

void history_overlay::draw(engine::display_list& out) const {
    // The font is a setting of the display list, so it is put back at the end for whatever is
    // drawn next.
    const std::string saved_font = out.font();
    out.select_font(style_.font);
    engine::draw_dim_and_card(out, style_, card);
    namespace t = engine::texts;
    const engine::catalogue& words = out.words();
    out.text(engine::shown(words, t::history_title), {card.x1 + 24, card.y1 + 14}, white, silver);
    const std::string close_label = engine::shown(words, t::history_close);
    engine::draw_dialog_button(out, style_, close_control, close_label,
                               engine::width_like(50, t::history_close.english, close_label));
    if (rows_.empty())
        out.text(engine::shown(words, t::history_empty), {text_left, 240}, silver, silver);
    const double spacing = base_spacing * scale_;
    for (const placed& p : layout()) {
        const row& r = rows_[p.index];
        if (picked_ && *picked_ == p.index)
            out.round_rect(p.area, 8, yellow, 1, false);
        // The text stands in the middle of a row grown for a finger.
        double y = p.area.y1 + 4 + (height(p.area) - text_height_of(r, scale_)) / 2;
        if (!r.who.empty()) {
            out.text(r.who, {text_left, y}, r.who_colour, r.who_colour);
            y += spacing;
        }
        if (r.choice)
            out.text("> " + r.text, {text_left, y}, yellow, yellow, 1, wrap, spacing);
        else
            out.text(r.text, {text_left, y}, white, silver, 1, wrap, spacing);
    }
    out.select_font(saved_font);
}

} // namespace views
