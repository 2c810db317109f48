// The journal of one chapter's playthrough: the game state the chapter started from, and in
// order every block that ran and every press, with what each drew by chance and what it
// left on screen. Played again on the start state it rebuilds the same state and screen;
// transcripts are a reading of it.
#pragma once

#include "state/game_state.hpp"

#include <optional>
#include <string>
#include <vector>

namespace story {

// A line (or an option's label) as it was told: enough to tell it again in another language.
struct told_text {
    std::string id, written;     // its id and its text as the chapter writes it
    std::string name, followers; // what filled its {name} and {followers}
    std::string language;        // the language it was told in ("" English)
    friend bool operator==(const told_text&, const told_text&) = default;
};

struct journal_entry {
    enum class kind { tap, reply, choose, look, confirm };
    kind what = kind::tap;
    long long at = 0; // ticks of the chapter that had passed when it happened
    int frame = 0;    // the block's frame, or the frame at the press
    int option = -1;  // the option chosen (0 A, 1 B, 2 C), or the look now shown

    // What chance and the player gave it, so a replay needs neither.
    std::vector<double> draws;       // uniform draws of follower gains, in order
    std::optional<std::string> name; // what the name box returned

    // What it left: the speaker, the line (for a press: what was pressed), the backdrop, what
    // was done to sound ("stop", "loop:NAME", "once:NAME") and the notifications raised.
    std::string speaker;
    std::string text;
    told_text told; // how `text` was told (not in the resume file: a replay tells it again)
    int backdrop = -1;
    std::vector<std::string> sounds;
    std::vector<std::string> notes;

    friend bool operator==(const journal_entry&, const journal_entry&) = default;
};

struct journal {
    int chapter = 0;
    state::game_state start;         // the state when the chapter's screen opened
    std::vector<std::string> sounds; // what the chapter's start did to sound
    std::vector<journal_entry> entries;
};

// "tap", "reply" or "press".
const char* transcript_word(journal_entry::kind what);
// One line of a transcript, tab-separated:
//   chapter  frame  what  speaker  backdrop  sounds  notify  text
// `sounds` is what was done to sound since the line before (the chapter's start sounds go
// with its first line, after `heard_before`: what the screens before the chapter did, the
// menus' music say).
std::string transcript_line(const journal& j, std::size_t index,
                            const std::vector<std::string>& heard_before = {});

} // namespace story
