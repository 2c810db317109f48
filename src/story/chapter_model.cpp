/*
 * Sorts a chapter's blocks by story frame so that lookups need not walk the whole script. Each
 * script gets its own index, and the queries use it while it holds for that script, otherwise
 * scanning the blocks for the same answer.
 */
#include "story/chapter_model.hpp"

#include <algorithm>

namespace story {

void frame_index::build(const std::vector<block>& script) {
    starts_.clear();
    order_.clear();
    // Stays at this value until the last line of the build, so an early return leaves an index
    // that holds() refuses.
    built_for_ = static_cast<std::size_t>(-1);
    int last = -1;
    for (const block& b : script) {
        if (b.frame < 0 || b.frame > largest_frame + 1)
            return; // not a frame a chapter can have: the script is searched
        last = std::max(last, b.frame);
    }
    // Counted by frame, then each frame's blocks placed in the script's order.
    starts_.assign(static_cast<std::size_t>(last) + 2, 0);
    for (const block& b : script)
        ++starts_[static_cast<std::size_t>(b.frame) + 1];
    // Blocks at frames 0, 2, 2 count as 0 1 0 2 and sum to 0 1 1 3: frame 1 is empty, frame 2 owns
    // places 1 and 2.
    for (std::size_t f = 1; f < starts_.size(); ++f)
        starts_[f] += starts_[f - 1];
    order_.resize(script.size());
    // A copy serves as the write positions, since at() still needs starts_ unmoved.
    std::vector<std::uint32_t> next(starts_.begin(), starts_.end() - 1);
    for (std::size_t i = 0; i < script.size(); ++i)
        order_[next[static_cast<std::size_t>(script[i].frame)]++] = static_cast<std::uint32_t>(i);
    built_for_ = script.size();
}

int frame_index::next_after(long long frame) const {
    for (long long f = std::max(frame + 1, 0LL); f + 1 < static_cast<long long>(starts_.size());
         ++f)
        if (!at(f).empty())
            return static_cast<int>(f);
    return -1;
}

void chapter::index_frames() {
    tap_index.build(tap);
    reply_index.build(reply);
}

int chapter::next_tap_frame(long long frame) const {
    if (tap_index.holds(tap))
        return tap_index.next_after(frame);
    int next = -1;
    for (const block& b : tap)
        if (b.frame > frame && (next < 0 || b.frame < next))
            next = b.frame;
    return next;
}

const std::vector<option>* chapter::choice_at(int frame) const {
    const std::vector<option>* found = nullptr;
    // The block returned is ignored; the test itself keeps the options' address, which points into
    // `tap`. Gates are not checked here.
    first_at(tap, frame, [&found](const block& b) {
        for (const step& s : b.steps)
            if (const auto* offer = std::get_if<steps::offer_choices>(&s)) {
                found = &offer->options;
                return true;
            }
        return false;
    });
    return found;
}

std::string chapter::next_screen() const {
    return screen_after_chapter(number);
}

} // namespace story
