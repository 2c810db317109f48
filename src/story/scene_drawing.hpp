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

void draw_chapter_start(const runner& c, engine::display_list& out);
void draw_dialogue(const runner& c, engine::display_list& out, const presentation& look = {});
void draw_character(const runner& c, const state::game_state& s, engine::display_list& out,
                    const presentation& look = {});
// Readable mode's mark in the box's lower right corner: the line waits for a tap. It stands
// still, so a waiting line costs no drawing.
inline constexpr engine::rect tap_mark{772, 104, 786, 116};

} // namespace story
