#include "story/chapter_model.hpp"

#include <cstdio>

namespace story {

const std::vector<option>* chapter::choice_at(int frame) const {
    for (const block& b : tap) {
        if (b.frame != frame)
            continue;
        for (const step& s : b.steps)
            if (const auto* offer = std::get_if<steps::offer_choices>(&s))
                return &offer->options;
    }
    return nullptr;
}

std::string chapter::next_screen() const {
    return number >= 19 ? "myroom_staytuned" : chapter_screen_name(number + 1);
}

std::string chapter_screen_name(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "myroom_chapter_%02d", number);
    return name;
}

std::string chapter_label(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "Chapter %02d", number);
    return name;
}

} // namespace story
