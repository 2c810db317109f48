// The story map of a chapter, before it is laid out: one node per block (a long run of
// plain lines folded into one), one per option of each choice, and an edge wherever one
// follows another on some path of the checker's walk. Gated blocks branch off and rejoin;
// the frames after a choice that hold both a reply and a tap block are marked.
#pragma once

#include "story/chapter_model.hpp"

#include <string>
#include <vector>

namespace tools {

struct map_node {
    enum class kind { title, line, run, choice, option, reply, look, name, end, leave };
    kind what = kind::line;
    std::string id; // unique in the map: "b12" (block at line 12), "o12B", "r5"
    int first_frame = 0, last_frame = 0;
    int line = 0;                       // the line of the chapter file to go to (0: the title node)
    int lines = 1;                      // lines a folded run holds
    std::string gate;                   // "if A", "else", ...
    std::string speaker;                // who speaks (a run: every speaker, in order of first line)
    std::string text;                   // the line, the question, the option's label
    std::vector<std::string> by_option; // "A  text", for a line that has one per option
    std::vector<std::string> notes;     // backdrop, music and sound changes, followers
    std::string changes;                // an option's consequences: "popularity +2"
    bool tap_or_wait = false;           // a frame that holds both a reply and a tap block
    bool on_spine = false;              // ungated: drawn in the straight column
};

struct map_edge {
    std::string from, to;
    std::string label; // "tap during the wait", "after the wait"; mostly empty
    friend bool operator==(const map_edge&, const map_edge&) = default;
};

struct story_map {
    int chapter = 0;
    std::string title;
    std::string file;
    std::vector<map_node> nodes; // in frame order
    std::vector<map_edge> edges;

    const map_node* find(const std::string& id) const;
};

// Runs of at least this many plain lines fold into one node.
inline constexpr int fold_at_least = 3;

story_map build_story_map(const story::chapter& c);

} // namespace tools
