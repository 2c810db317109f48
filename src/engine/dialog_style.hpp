// The look shared by the in-game boxes (the name box, the message box): a dimmed screen and
// a card with buttons.
#pragma once

#include "engine/display_list.hpp"

#include <string>

namespace engine {

struct dialog_style {
    std::string font = "font_dialogue";
    colour card{22, 34, 92};
    colour edge = colours::silver;
    colour button{46, 120, 190};
};

inline void draw_dim_and_card(display_list& out, const dialog_style& style, rect card) {
    out.round_rect({0, 0, logical_width, logical_height}, 0, colours::black, 0.55, true);
    out.round_rect(card, 14, style.card, 0.96, true);
    out.round_rect(card, 14, style.edge, 1, false);
}

inline void draw_dialog_button(display_list& out, const dialog_style& style, rect area,
                               const std::string& label, double label_width) {
    out.round_rect(area, 10, style.button, 1, true);
    out.round_rect(area, 10, colours::white, 0.9, false);
    const double x = (area.x1 + area.x2) / 2 - label_width / 2;
    out.text(label, {x, (area.y1 + area.y2) / 2 - 12}, colours::white, colours::silver);
}

// A bold arrow for a finger, pointing left (`dir` -1) or right (1) in the middle of `area`:
// a chain of squares, larger than a letter.
inline void draw_chevron(display_list& out, rect area, int dir) {
    const double mx = (area.x1 + area.x2) / 2, my = (area.y1 + area.y2) / 2;
    for (int k = -2; k <= 2; ++k) {
        const double x = mx + dir * (4 - 4 * (k < 0 ? -k : k));
        const double y = my + k * 5;
        out.round_rect({x - 3.5, y - 3.5, x + 3.5, y + 3.5}, 2, colours::white, 1, true);
    }
}

// A button of the game's boxes that holds an arrow for a finger in place of a word.
inline void draw_arrow_button(display_list& out, const dialog_style& style, rect area, int dir) {
    out.round_rect(area, 10, style.button, 1, true);
    out.round_rect(area, 10, colours::white, 0.9, false);
    draw_chevron(out, area, dir);
}

} // namespace engine
