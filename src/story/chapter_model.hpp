// A chapter as the runner plays it: blocks of steps for each story frame, some standing
// behind gates, in a tap script (run by taps) and a reply script (run by the reply timer).
#pragma once

#include "story/screen_names.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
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

// Where each frame's blocks stand in a script, so that finding them is not a search of the
// whole script: made once, when the chapter is read.
class frame_index {
  public:
    void build(const std::vector<block>& script);
    // It was built for this script as it stands (a script changed since, or one that was
    // never indexed, is searched instead).
    bool holds(const std::vector<block>& script) const { return built_for_ == script.size(); }
    // The places in the script of the blocks at `frame`, in the script's order.
    std::span<const std::uint32_t> at(long long frame) const {
        if (frame < 0 || frame + 1 >= static_cast<long long>(starts_.size()))
            return {};
        const auto f = static_cast<std::size_t>(frame);
        return std::span<const std::uint32_t>(order_).subspan(starts_[f],
                                                              starts_[f + 1] - starts_[f]);
    }
    // The first frame after `frame` that has a block, or -1.
    int next_after(long long frame) const;

  private:
    std::vector<std::uint32_t> starts_; // frame f's blocks: order_[starts_[f]] to starts_[f + 1]
    std::vector<std::uint32_t> order_;
    std::size_t built_for_ = static_cast<std::size_t>(-1);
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
    frame_index tap_index, reply_index;

    // Indexes the blocks by frame; again after any change to `tap` or `reply`.
    void index_frames();
    // The first block of `script` (`tap` or `reply`) at `frame`, in the script's order, for
    // which `wanted(block)` holds; nullptr when none does.
    template <class Wanted>
    const block* first_at(const std::vector<block>& script, long long frame,
                          Wanted&& wanted) const {
        const frame_index& index = &script == &reply ? reply_index : tap_index;
        if (index.holds(script)) {
            for (const std::uint32_t i : index.at(frame))
                if (wanted(script[i]))
                    return &script[i];
            return nullptr;
        }
        for (const block& b : script)
            if (b.frame == frame && wanted(b))
                return &b;
        return nullptr;
    }
    // The first frame after `frame` with a tap block, or -1.
    int next_tap_frame(long long frame) const;

    // The options of each choice frame, by frame: the chapter's consequence rows.
    const std::vector<option>* choice_at(int frame) const;
    std::string next_screen() const;
};

} // namespace story
