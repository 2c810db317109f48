// The walk through every path of a chapter (every option of every choice, every case of the
// love scores its gates test), as the checker makes it, offered to the writers' tools: the
// story map draws what it meets and the statistics count it. One walk, so a tool never
// disagrees with the checker about which blocks follow which.
#pragma once

#include "story/chapter_model.hpp"

#include <compare>

namespace story {

// Where a walk stands: two paths at the same point go on alike.
struct walk_point {
    int frame = 0;
    int temp_choice = 0;
    unsigned loves = 0; // bit i: the i-th love score a gate may test is above 0
    int offered = 0;    // options of the last choice met (0: none yet)
    bool reply_due = false;
    auto operator<=>(const walk_point&) const = default;
};

class path_visitor {
  public:
    virtual ~path_visitor() = default;
    // A path begins at the title card, with one case of the love scores.
    virtual void start(const walk_point& at) = 0;
    // Block `b` ran at `from` and the path went on at `to`. At a choice, once for each
    // option, with `option` its index (0 A); otherwise -1. `to` is null where the block
    // leaves the chapter (its final frame opens the next screen).
    virtual void step(const walk_point& from, const block& b, int option, const walk_point* to) = 0;
};

// Walks every path of `c`, telling `visitor` every step. Each step is told once, however
// many paths share it. A broken chapter is walked as far as the checker walks it.
void walk_paths(const chapter& c, path_visitor& visitor);

} // namespace story
