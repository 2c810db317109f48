// Everything the game remembers, in one record. Every object and script reads and writes
// these fields directly. Numbers are doubles that only ever hold whole values.
#pragma once

#include <string>

namespace state {

struct game_state {
    double current_frame = 0;
    std::string choice_a, choice_b, choice_c;
    std::string notification_message;
    double temp_choice = 0;
    double master_volume = 1;

    double sophia_friend = 0, sophia_love = 0;
    double chris_friend = 0, chris_love = 0;
    double chandra_friend = 0, chandra_love = 0;
    double isaac_friend = 0, isaac_love = 0;
    double lily_friend = 0, lily_love = 0;
    double cory_friend = 0, cory_love = 0;

    std::string player_name = "Player";
    double player_look = 0;
    double followers = 452;
    double popularity = 1;
    double current_chapter = 1;

    friend bool operator==(const game_state&, const game_state&) = default;
};

// The values a run of the game starts with (also after a restart).
void set_game_start_values(game_state& s);
// New Game: the play-through's fields start again; the frame, the labels, the option index,
// the notification text and the sound setting are kept.
void store_reset(game_state& s);

// A score of the record by its name ("chris_love", "popularity", ...), for the data files
// that name them; nullptr for an unknown name.
double* score_by_name(game_state& s, std::string_view name);
const double* score_by_name(const game_state& s, std::string_view name);
bool is_love_score(std::string_view name);

} // namespace state
