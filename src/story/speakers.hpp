// Who can speak a line: each speaker's portrait, side and shown name. "story" (narration)
// and any key not in the table show the line with no portrait and no name.
#pragma once

#include "engine/geometry.hpp"

#include <string_view>

namespace story {

struct speaker_row {
    std::string_view key;
    std::string_view portrait;
    std::string_view shown_name; // empty: the player's name as typed
    engine::vec2 anchor;
    engine::colour name_colour;
};

inline constexpr engine::vec2 left_anchor{136, 336};
inline constexpr engine::vec2 right_anchor{664, 336};

inline constexpr speaker_row speaker_table[] = {
    {"player", "spr_npc_player", "", left_anchor, engine::colours::green},
    {"Sophia", "spr_npc_sophia", "Sophia", right_anchor, engine::colours::magenta},
    {"Chris", "spr_npc_chris", "Chris", right_anchor, engine::colours::green},
    {"Chandra", "spr_npc_chandra", "Chandra", right_anchor, engine::colours::yellow},
    {"Lily", "spr_npc_lily", "Lily", right_anchor, engine::colours::magenta},
    {"Cory", "spr_npc_cory", "Cory", right_anchor, engine::colours::green},
    {"Isaac", "spr_npc_isaac", "Isaac", right_anchor, engine::colours::green},
    {"oldwoman", "spr_npc_oldwoman", "Old Woman", right_anchor, engine::colours::red},
    {"Crystal", "spr_npc_crystal", "Crystal", right_anchor, engine::colours::red},
};

inline const speaker_row* find_speaker(std::string_view key) {
    for (const auto& row : speaker_table)
        if (row.key == key)
            return &row;
    return nullptr;
}

} // namespace story
