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

} // namespace engine
