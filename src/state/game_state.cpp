#include "state/game_state.hpp"

#include <string_view>

namespace state {

void set_game_start_values(game_state& s) {
    s = game_state{};
}

void store_reset(game_state& s) {
    s.sophia_friend = s.sophia_love = 0;
    s.chris_friend = s.chris_love = 0;
    s.chandra_friend = s.chandra_love = 0;
    s.isaac_friend = s.isaac_love = 0;
    s.lily_friend = s.lily_love = 0;
    s.cory_friend = s.cory_love = 0;
    s.player_name = "Player";
    s.player_look = 0;
    s.followers = 452;
    s.popularity = 1;
    s.current_chapter = 1;
}

double* score_by_name(game_state& s, std::string_view name) {
    struct entry {
        std::string_view name;
        double game_state::*field;
    };
    static constexpr entry table[] = {
        {"sophia_friend", &game_state::sophia_friend},
        {"sophia_love", &game_state::sophia_love},
        {"chris_friend", &game_state::chris_friend},
        {"chris_love", &game_state::chris_love},
        {"chandra_friend", &game_state::chandra_friend},
        {"chandra_love", &game_state::chandra_love},
        {"isaac_friend", &game_state::isaac_friend},
        {"isaac_love", &game_state::isaac_love},
        {"lily_friend", &game_state::lily_friend},
        {"lily_love", &game_state::lily_love},
        {"cory_friend", &game_state::cory_friend},
        {"cory_love", &game_state::cory_love},
        {"popularity", &game_state::popularity},
    };
    for (const auto& e : table)
        if (e.name == name)
            return &(s.*e.field);
    return nullptr;
}

const double* score_by_name(const game_state& s, std::string_view name) {
    return score_by_name(const_cast<game_state&>(s), name); // the same table, read only
}

bool is_love_score(std::string_view name) {
    return name == "sophia_love" || name == "chris_love" || name == "chandra_love" ||
           name == "isaac_love";
}

} // namespace state
