/*
 * Resets the game state and finds scores by name, using the saved_numbers table to reach the
 * fields.
 */
#include "state/game_state.hpp"

#include "state/saved_numbers.hpp"

#include <string_view>

namespace state {

void set_game_start_values(game_state& s) {
    s = game_state{};
}

// Unlike set_game_start_values(), touches only the friend and love scores and the five fields
// below; the rest of the state stays.
void store_reset(game_state& s) {
    for (const saved_number& row : saved_numbers)
        if (row.kind == score_kind::friend_score || row.kind == score_kind::love_score)
            s.*row.field = 0;
    s.player_name = "Player";
    s.player_look = 0;
    s.followers = 452;
    s.popularity = 1;
    s.current_chapter = 1;
}

// Null for an unknown name or a number that is no score. The pointer leads into `s` and lasts no
// longer than it.
double* score_by_name(game_state& s, std::string_view name) {
    const saved_number* row = find_saved_number(name);
    return row && row->kind != score_kind::none ? &(s.*row->field) : nullptr;
}

const double* score_by_name(const game_state& s, std::string_view name) {
    const saved_number* row = find_saved_number(name);
    return row && row->kind != score_kind::none ? &(s.*row->field) : nullptr;
}

bool is_love_score(std::string_view name) {
    const saved_number* row = find_saved_number(name);
    return row && row->gated;
}

} // namespace state
