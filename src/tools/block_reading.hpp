// A block as a writer reads it: what kind of frame it is, who speaks, what it says (one text
// or one per option) and what else happens with it (backdrop, music, sound, followers). The
// story map and the statistics read blocks through this.
#pragma once

#include "story/chapter_model.hpp"

#include <string>
#include <vector>

namespace tools {

struct block_reading {
    enum class kind { line, choice, reply, look, name, end, leave };
    kind what = kind::line;
    std::string speaker;                   // the speaker key the block sets, if it sets one
    std::string text;                      // the line, the choice's question or the look's line
    std::vector<story::variant> by_option; // lines by option, when the block has them
    std::vector<std::string> notes;        // "backdrop 13", "music bgm_calm_night", ...
    const std::vector<story::option>* options = nullptr; // a choice's options
    std::string opens;                                   // the screen a final frame opens
    // A tap block whose only business is one line (and maybe a backdrop or a sound), gated
    // or not: the story map folds a run of these.
    bool plain = false;
};

block_reading read_block(const story::block& b);

// "if A", "if chris_love > 0", "if B and chandra_love = 0", "else"; empty with no gate.
std::string gate_text(const story::block& b);

// "popularity +2, chris_love +1"; empty when the option changes nothing.
std::string changes_text(const story::option& o);

// Words in a written line: `#` breaks a line, `{name}` is one word.
int word_count(const std::string& text);

} // namespace tools
