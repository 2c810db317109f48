#include "shell/settings_overlay.hpp"

#include "engine/key_map.hpp"

namespace shell {

namespace {

using namespace engine::colours;

// Rough width of a text in the dialogue font, to centre it.
double text_width(const std::string& text) {
    double chars = 0;
    for (const unsigned char c : text)
        chars += (c & 0xC0) != 0x80;
    return chars * 9.0;
}

} // namespace

settings_overlay::settings_overlay(preferences now, std::string notice,
                                   std::function<void(const preferences&)> changed,
                                   std::function<void()> closed,
                                   std::function<void(const std::string&)> say,
                                   engine::dialog_style style, std::span<const setting> table,
                                   std::vector<word_choice> words)
    : now_(now), notice_(std::move(notice)), changed_(std::move(changed)),
      closed_(std::move(closed)), say_(std::move(say)), style_(std::move(style)), table_(table),
      words_(std::move(words)) {
    read_focus();
}

int settings_overlay::row_of(std::string_view key) const {
    for (std::size_t i = 0; i < table_.size(); ++i)
        if (key == table_[i].key)
            return static_cast<int>(i);
    return -1;
}

int settings_overlay::pages() const {
    const int settings = static_cast<int>(table_.size());
    return settings <= rows_per_page ? 1 : (settings + rows_per_page - 1) / rows_per_page;
}

bool settings_overlay::on_page(int row) const {
    return row == close_row() || row / rows_per_page == page_;
}

engine::rect settings_overlay::row_area(int row) const {
    if (row < 0 || row >= row_count() || !on_page(row))
        return {};
    // Close stands under the last setting; with pages, always in the same place.
    const int slot = row == close_row()
                         ? (pages() == 1 ? static_cast<int>(table_.size()) : rows_per_page)
                         : row - page_ * rows_per_page;
    const double y = first_row_y + slot * row_height;
    if (row == close_row())
        return {330, y + 4, 470, y + 34};
    return {card.x1 + 16, y, card.x2 - 16, y + 30};
}

engine::rect settings_overlay::step_down_area(int row) const {
    const engine::rect r = row_area(row);
    return r.x2 > r.x1 ? engine::rect{380, r.y1, 416, r.y2} : engine::rect{};
}

engine::rect settings_overlay::step_up_area(int row) const {
    const engine::rect r = row_area(row);
    return r.x2 > r.x1 ? engine::rect{622, r.y1, 658, r.y2} : engine::rect{};
}

std::string settings_overlay::label(int row) const {
    if (row == close_row())
        return "Close";
    return table_[static_cast<std::size_t>(row)].label;
}

std::string settings_overlay::value(int row) const {
    if (row == close_row())
        return {};
    const setting& s = table_[static_cast<std::size_t>(row)];
    if (s.word) {
        for (const word_choice& w : words_)
            if (w.word == now_.*s.word)
                return w.name;
        return now_.*s.word;
    }
    return s.shown(now_);
}

void settings_overlay::step(int row, int by) {
    if (row == close_row()) {
        finished_ = true;
        return;
    }
    const preferences before = now_;
    const setting& s = table_[static_cast<std::size_t>(row)];
    if (s.word) {
        // The next word of the list, stopping at either end.
        std::size_t at = 0;
        while (at < words_.size() && words_[at].word != now_.*s.word)
            ++at;
        const long next = at == words_.size() ? 0 : static_cast<long>(at) + by;
        if (next >= 0 && next < static_cast<long>(words_.size()))
            now_.*s.word = words_[static_cast<std::size_t>(next)].word;
    } else {
        step_setting(s, now_, by);
    }
    if (now_ == before)
        return;
    if (changed_)
        changed_(now_);
    read_focus();
}

void settings_overlay::move_focus(int by) {
    focus_ = ((focus_ + by) % row_count() + row_count()) % row_count();
    if (focus_ != close_row())
        page_ = focus_ / rows_per_page;
    read_focus();
}

void settings_overlay::read_focus() const {
    if (!say_)
        return;
    const std::string v = value(focus_);
    say_(v.empty() ? label(focus_) : label(focus_) + ": " + v);
}

void settings_overlay::handle(const engine::input_event& event) {
    if (finished_)
        return;
    if (event.what == engine::input_event::kind::tap) {
        for (int row = 0; row < row_count(); ++row) {
            if (!row_area(row).contains(event.at))
                continue;
            if (row == close_row()) {
                finished_ = true;
                continue;
            }
            focus_ = row;
            step(row, step_down_area(row).contains(event.at) ? -1 : 1);
        }
        return;
    }
    if (event.what != engine::input_event::kind::key)
        return;
    using engine::command;
    if (gives(event.key, command::up))
        move_focus(-1);
    else if (gives(event.key, command::down))
        move_focus(1);
    else if (gives(event.key, command::left))
        step(focus_, -1);
    else if (gives(event.key, command::right) || gives(event.key, command::step_on))
        step(focus_, 1);
    else if (gives(event.key, command::close) || gives(event.key, command::settings))
        finished_ = true;
}

void settings_overlay::complete() {
    if (closed_)
        closed_();
}

void settings_overlay::draw(engine::display_list& out) const {
    const std::string saved_font = out.font();
    out.select_font(style_.font);
    engine::draw_dim_and_card(out, style_, card);
    out.text("Settings", {card.x1 + 24, card.y1 + 8}, white, silver);
    if (pages() > 1) {
        const std::string page =
            std::to_string(page_ + 1) + " of " + std::to_string(pages()) + " (Up and Down)";
        out.text(page, {card.x2 - 24 - text_width(page), card.y1 + 8}, silver, silver);
    }
    if (!notice_.empty())
        out.text(notice_, {card.x1 + 24, card.y1 + 32}, yellow, silver);
    for (int row = 0; row < row_count(); ++row) {
        if (!on_page(row))
            continue;
        const engine::rect area = row_area(row);
        if (row == close_row()) {
            engine::draw_dialog_button(out, style_, area, label(row), text_width(label(row)));
        } else {
            out.text(label(row), {area.x1 + 12, area.y1 + 4}, white, silver);
            const engine::rect down = step_down_area(row), up = step_up_area(row);
            out.round_rect(down, 8, style_.button, 1, true);
            out.round_rect(up, 8, style_.button, 1, true);
            out.text("<", {down.x1 + 12, down.y1 + 4}, white, white);
            out.text(">", {up.x1 + 13, up.y1 + 4}, white, white);
            const std::string v = value(row);
            out.text(v, {(down.x2 + up.x1) / 2 - text_width(v) / 2, area.y1 + 4}, white, silver);
        }
        if (row == focus_)
            out.round_rect({area.x1 - 4, area.y1 - 2, area.x2 + 4, area.y2 + 2}, 10, yellow, 1,
                           false);
    }
    out.select_font(saved_font);
}

} // namespace shell
