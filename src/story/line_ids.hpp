// Every line a player reads carries an id that stays with it through every edit of its
// words: `[id 07-012]`, written last on its line of the chapter file. The record of lines
// read, and the translations, know a line by it. Writers keep the ids; `jadekey --line-ids`
// gives one to every line that has none.
#pragma once

#include "engine/diagnostics.hpp"
#include "story/chapter_model.hpp"

#include <functional>
#include <string>
#include <vector>

namespace story {

// One text of a chapter that a player reads: a frame's line, the look picker's line, an
// option's label or a variant of a reply.
struct written_text {
    enum class kind { line, look, option, variant };
    kind what = kind::line;
    int frame = 0;
    std::string speaker; // who says it ("story" for narration; empty for an option's label)
    const std::string* text = nullptr;
    const std::string* id = nullptr;
    int line = 0; // in the chapter file
};

// Every text of the chapter, in the order of the file.
void each_written_text(const chapter& c, const std::function<void(const written_text&)>& visit);

// Two texts with one id are an error (at the second, naming the first); a text without one
// is a warning that says how to give it one.
std::vector<engine::diagnostic> check_line_ids(const std::vector<chapter>& chapters);

// The chapter file's text with an id written after every text that has none: the chapter's
// number, a dash and the next free number (`07-013`). The rest of the file is kept byte for
// byte.
std::string with_line_ids(const chapter& c, const std::string& file_text);

} // namespace story
