// Proves a chapter's structure on every path through it: every option at every choice and
// every case of every love score the chapter tests. Also measures every line in the real
// dialogue font against the box the chapter screen draws (story::dialogue_layout).
#pragma once

#include "engine/diagnostics.hpp"
#include "engine/text_layout.hpp"
#include "story/chapter_model.hpp"

#include <vector>

namespace story {

// The dialogue font, as far as the fit test needs it.
struct box_fit {
    engine::text_measure width; // width of one line of the dialogue font, logical units
    double font_height = 22;    // height of one text line of the font
    double option_width = 0;    // the widest a choice's label may be; 0: labels not measured
};

// Problems in line order; none means the chapter is sound. A fault is told once, on the
// line to change, however many paths run into it.
std::vector<engine::diagnostic> check_chapter(const chapter& c, const box_fit* fit);
// Only the measuring of the lines against the dialogue box.
std::vector<engine::diagnostic> check_lines_fit(const chapter& c, const box_fit& fit);

} // namespace story
