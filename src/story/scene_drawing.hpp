// How a chapter screen shows the story: the title card at frame 0, then the dialogue box
// with the line, and the speaker's portrait and name.
#pragma once

#include "engine/display_list.hpp"
#include "state/game_state.hpp"

#include <string>

namespace story {

class chapter_controller;

inline constexpr double dialogue_wrap = 775;
inline constexpr double text_line_height = 24;
inline constexpr double box_corner_radius = 12;
inline constexpr engine::rect dialogue_box{1, 1, 799, 124};

void draw_chapter_start(const chapter_controller& c, engine::display_list& out);
void draw_dialogue(const chapter_controller& c, engine::display_list& out);
void draw_character(const chapter_controller& c, const state::game_state& s,
                    engine::display_list& out);

} // namespace story
