// A chapter as the runner plays it: blocks of steps for each story frame, some standing
// behind gates, in a tap script (run by taps) and a reply script (run by the reply timer).
#pragma once

#include "story/screen_names.hpp"

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace story {

// Story frames are numbered from 0 up to this; a chapter has about a hundred, so the bound
// only keeps counting past the end frame (end + 1, end + 2) far from the integer limit.
inline constexpr int largest_frame = 100000;
// A chapter's script is a few kilobytes of text; a file larger than this is not read.
inline constexpr std::size_t largest_chapter_bytes = 1 << 20;

// One test of a gate: the option picked last, or a love score at 0 or above 0.
struct condition {
    enum class kind { option, love_zero, love_above };
    kind what = kind::option;
    int option = 0;    // 0 A, 1 B, 2 C
    std::string score; // for the love tests
    friend bool operator==(const condition&, const condition&) = default;
};

// A score change of an option: `popularity +2`, `chris_love +1`.
struct score_change {
    std::string score;
    int amount = 1;
};

struct option {
    int index = 0; // 0 A, 1 B, 2 C
    std::string label;
    std::vector<score_change> changes;
    std::optional<std::string> notification;
    int line = 0;
    std::string id; // the label's line id ([id ...] at the end of its line); "" when it has none
};

struct variant {
    int option = 0;
    std::optional<std::string> speaker;
    std::string text;
    int line = 0;
    std::string id;
};

namespace steps {
struct advance {};
struct speaker {
    std::string key;
};
struct line {
    std::string text; // may hold {name} and {followers}
    std::string id;   // the line's id, which stays with it through every edit of its words
};
struct variants {
    std::vector<variant> by_option;
};
struct backdrop {
    int number = 0;
};
struct stop_sound {};
struct play {
    std::string name;
    bool looped = true;
};
struct gain_followers {};
struct add_popularity {
    int amount = 0;
};
struct offer_choices {
    std::vector<option> options;
};
struct look_picker {
    std::string text; // the line shown with the picker
    std::string id;
};
struct ask_name {};
struct end_chapter {};
struct open_screen {
    std::string name;
};
} // namespace steps

using step = std::variant<steps::advance, steps::speaker, steps::line, steps::variants,
                          steps::backdrop, steps::stop_sound, steps::play, steps::gain_followers,
                          steps::add_popularity, steps::offer_choices, steps::look_picker,
                          steps::ask_name, steps::end_chapter, steps::open_screen>;

struct block {
    int frame = 0;
    bool reply = false;
    std::vector<condition> conditions; // all must hold
    // An `else` block holds when the conditions of the block before it do not all hold.
    bool otherwise = false;
    std::vector<condition> otherwise_of;
    std::vector<step> steps;
    int line = 0;
};

struct chapter {
    int number = 0;
    std::string file;
    std::string label; // "Chapter 07"
    std::string title; // leading blanks kept
    std::string music;
    int title_line = 0;
    std::vector<block> tap;
    std::vector<block> reply;
    int end_frame = -1;

    // The options of each choice frame, by frame: the chapter's consequence rows.
    const std::vector<option>* choice_at(int frame) const;
    std::string next_screen() const;
};

} // namespace story
