// How a chapter screen shows the story: the title card at frame 0, then the dialogue box
// with the line, and the speaker's portrait and name.
#pragma once

#include "engine/display_list.hpp"
#include "state/game_state.hpp"
#include "story/presentation.hpp"

#include <string>

namespace story {

class runner;

// Where the dialogue box stands and how its line is laid out; the chapter checker measures
// every written line against the same numbers.
struct dialogue_geometry {
    engine::rect box;
    double corner_radius;
    engine::vec2 text_at; // top-left corner of the first text line
    double wrap;          // width at which the line wraps at blanks
    double line_spacing;  // from one text line to the next
};
inline constexpr dialogue_geometry dialogue_layout{{1, 1, 799, 124}, 12, {16, 24}, 775, 24};

// The text sizes the settings offer, in per cent; the first is the game's own.
inline constexpr int text_sizes[] = {100, 125, 150};

// The box at a larger text size keeps its width and grows downwards as much as the text
// grows, into the space above the choice buttons (which move down to make room, see
// choice_offset): the name above the line and the lines are spaced as much larger, so the
// box holds four text lines in any of the fonts, as at the first size.
constexpr dialogue_geometry dialogue_layout_at(int text_size) {
    if (text_size <= 100)
        return dialogue_layout;
    const double s = text_size / 100.0;
    const dialogue_geometry& d = dialogue_layout;
    return {{d.box.x1, d.box.y1, d.box.x2, d.box.y2 * s},
            d.corner_radius,
            {d.text_at.x, d.text_at.y * s},
            d.wrap,
            d.line_spacing * s};
}

// How far the choice buttons and the look picker stand lower at a text size: as far below
// the box as they always do.
constexpr double choice_offset(int text_size) {
    return dialogue_layout_at(text_size).box.y2 - dialogue_layout.box.y2;
}

// The choice buttons' banners at a larger text size stretch to this many times their width,
// and stand further left to stay on the screen, so the longest label still fits; the room a
// label has on its banner (the chapter checker measures every label against it).
constexpr double choice_stretch(int text_size) {
    return text_size <= 100 ? 1.0 : 1.1;
}
constexpr double choice_shift(int text_size) {
    return text_size <= 100 ? 0.0 : -40.0;
}
constexpr double choice_label_room(int text_size) {
    return 440 * choice_stretch(text_size) - 26;
}

// The font of the dialogue, the names, the options and the history.
std::string dialogue_font(int text_size, bool dyslexic);
inline std::string dialogue_font(const presentation& look) {
    return dialogue_font(look.text_size, look.dyslexic_font);
}

void draw_chapter_start(const runner& c, engine::display_list& out);
void draw_dialogue(const runner& c, engine::display_list& out, const presentation& look = {});
void draw_character(const runner& c, const state::game_state& s, engine::display_list& out,
                    const presentation& look = {});
// Readable mode's mark in the box's lower right corner: the line waits for a tap. It stands
// still, so a waiting line costs no drawing.
inline constexpr engine::rect tap_mark{772, 104, 786, 116};

} // namespace story
