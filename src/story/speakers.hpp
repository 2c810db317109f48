// Who can speak a line: each speaker's portrait, side and shown name. "story" (narration)
// and any key not in the table show the line with no portrait and no name.
#pragma once

#include "engine/geometry.hpp"
#include "engine/ui_texts.hpp"

#include <string>
#include <string_view>

namespace story {

struct speaker_row {
    std::string_view key;
    std::string_view portrait;
    std::string_view shown_name; // in English; empty: the player's name as typed
    engine::vec2 anchor;
    engine::colour name_colour;
    // Readable mode's name colour: nine colours that stay apart for every common kind of
    // colour blindness (tests/colour_vision_test.cpp simulates them).
    engine::colour readable_colour;
    // Readable mode's mark under the name, in short dashes: speakers who share a name colour
    // each have their own number of dashes, so they differ by more than colour.
    int dashes;
};

inline constexpr engine::vec2 left_anchor{136, 336};
inline constexpr engine::vec2 right_anchor{664, 336};

inline constexpr speaker_row speaker_table[] = {
    {"player", "spr_npc_player", "", left_anchor, engine::colours::green, {165, 255, 135}, 1},
    {"Sophia",
     "spr_npc_sophia",
     "Sophia",
     right_anchor,
     engine::colours::magenta,
     {255, 120, 0},
     1},
    {"Chris", "spr_npc_chris", "Chris", right_anchor, engine::colours::green, {105, 255, 180}, 2},
    {"Chandra",
     "spr_npc_chandra",
     "Chandra",
     right_anchor,
     engine::colours::yellow,
     {255, 225, 15},
     1},
    {"Lily", "spr_npc_lily", "Lily", right_anchor, engine::colours::magenta, {165, 165, 180}, 2},
    {"Cory", "spr_npc_cory", "Cory", right_anchor, engine::colours::green, {105, 165, 240}, 3},
    {"Isaac", "spr_npc_isaac", "Isaac", right_anchor, engine::colours::green, {195, 210, 255}, 4},
    {"oldwoman",
     "spr_npc_oldwoman",
     "Old Woman",
     right_anchor,
     engine::colours::red,
     {195, 150, 120},
     1},
    {"Crystal",
     "spr_npc_crystal",
     "Crystal",
     right_anchor,
     engine::colours::red,
     {255, 255, 255},
     2},
};

inline const speaker_row* find_speaker(std::string_view key) {
    for (const auto& row : speaker_table)
        if (row.key == key)
            return &row;
    return nullptr;
}

// The catalogue's context of the speakers' names.
inline constexpr std::string_view speakers_screen = "speakers";

// The name shown over a speaker's lines, in the catalogue's language.
inline std::string shown_name(const speaker_row& who, const std::string& player_name,
                              const engine::catalogue& words) {
    return who.shown_name.empty() ? player_name
                                  : engine::shown(words, speakers_screen, who.shown_name);
}

} // namespace story
