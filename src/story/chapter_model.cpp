/*
 * Answers two lookups on a parsed chapter, one from its tap blocks and one from its number.
 */
#include "story/chapter_model.hpp"

namespace story {

const std::vector<option>* chapter::choice_at(int frame) const {
    for (const block& b : tap) {
        if (b.frame != frame)
            continue;
        // Several blocks can share a frame; the first offer found wins.
        for (const step& s : b.steps)
            if (const auto* offer = std::get_if<steps::offer_choices>(&s))
                return &offer->options;
    }
    return nullptr;
}

std::string chapter::next_screen() const {
    return screen_after_chapter(number);
}

} // namespace story
