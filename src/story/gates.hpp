// Whether a block's gates hold, given the option picked last and the love scores.
#pragma once

#include "story/chapter_model.hpp"

#include <functional>

namespace story {

using love_test = std::function<bool(const std::string& score)>; // true: above 0

// For the same score love_zero and love_above are exact opposites, so a pair of blocks gated on
// them covers both cases.
inline bool condition_holds(const condition& c, int temp_choice, const love_test& above_zero) {
    switch (c.what) {
    case condition::kind::option:
        return temp_choice == c.option;
    case condition::kind::love_zero:
        return !above_zero(c.score);
    case condition::kind::love_above:
        return above_zero(c.score);
    }
    // A kind outside the three counts as not holding.
    return false;
}

// An empty list holds, so a block without conditions is open.
inline bool all_hold(const std::vector<condition>& list, int temp_choice, const love_test& above) {
    for (const condition& c : list)
        if (!condition_holds(c, temp_choice, above))
            return false;
    return true;
}

// With otherwise_of {option 0} and no conditions, the block runs for a temp_choice of 1 or 2 but
// not 0. An empty otherwise_of holds too, and so would shut the block.
inline bool gates_hold(const block& b, int temp_choice, const love_test& above) {
    if (b.otherwise && all_hold(b.otherwise_of, temp_choice, above))
        return false;
    return all_hold(b.conditions, temp_choice, above);
}

} // namespace story
