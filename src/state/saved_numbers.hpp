// The numbers of the record that the save file carries, one row each: the field, its key in
// the file, what kind of score it is, and where it stands when written and when read. The
// save file, the chapter loader and checker and the studio's tools all read this one table.
#pragma once

#include "state/game_state.hpp"

#include <iterator>
#include <string>
#include <string_view>

namespace state {

enum class score_kind { none, friend_score, love_score, popularity };

struct saved_number {
    std::string_view key; // the field's name, and its key in the save file
    double game_state::*field;
    score_kind kind;
    bool gated;         // a love gate of a chapter may test it
    int write_position; // place in the file as written (player_name is 1)
    int read_position;  // place in the order the file is read back
};

inline constexpr std::string_view name_key = "player_name"; // position 1 both ways

// In the order they are written.
inline constexpr saved_number saved_numbers[] = {
    {"player_look", &game_state::player_look, score_kind::none, false, 2, 2},
    {"followers", &game_state::followers, score_kind::none, false, 3, 3},
    {"popularity", &game_state::popularity, score_kind::popularity, false, 4, 4},
    {"current_chapter", &game_state::current_chapter, score_kind::none, false, 5, 5},
    {"sophia_friend", &game_state::sophia_friend, score_kind::friend_score, false, 6, 6},
    {"sophia_love", &game_state::sophia_love, score_kind::love_score, true, 7, 7},
    {"chris_friend", &game_state::chris_friend, score_kind::friend_score, false, 8, 8},
    {"chris_love", &game_state::chris_love, score_kind::love_score, true, 9, 9},
    {"cory_friend", &game_state::cory_friend, score_kind::friend_score, false, 10, 16},
    {"cory_love", &game_state::cory_love, score_kind::love_score, false, 11, 17},
    {"lily_friend", &game_state::lily_friend, score_kind::friend_score, false, 12, 10},
    {"lily_love", &game_state::lily_love, score_kind::love_score, false, 13, 11},
    {"chandra_friend", &game_state::chandra_friend, score_kind::friend_score, false, 14, 12},
    {"chandra_love", &game_state::chandra_love, score_kind::love_score, true, 15, 13},
    {"isaac_friend", &game_state::isaac_friend, score_kind::friend_score, false, 16, 14},
    {"isaac_love", &game_state::isaac_love, score_kind::love_score, true, 17, 15},
};

inline constexpr int saved_key_count = 1 + static_cast<int>(std::size(saved_numbers)); // 17

// The row of a saved number by its key, or nullptr.
inline const saved_number* find_saved_number(std::string_view key) {
    for (const auto& row : saved_numbers)
        if (row.key == key)
            return &row;
    return nullptr;
}

// The saved number at `read_position` (2 to 17), or nullptr.
inline const saved_number* saved_number_read_at(int read_position) {
    for (const auto& row : saved_numbers)
        if (row.read_position == read_position)
            return &row;
    return nullptr;
}

// The love scores a gate may test, for messages: "sophia_love, chris_love, ...".
inline std::string gated_love_scores() {
    std::string out;
    for (const auto& row : saved_numbers)
        if (row.gated)
            out += (out.empty() ? "" : ", ") + std::string(row.key);
    return out;
}

} // namespace state
