/*
 * Turns story blocks into short descriptions for the writers' tools. The block reader starts from
 * a plain line or reply and lets each step, in order, fill in or override a part of the result.
 * The gate and the score changes are put into words separately, from the block and from the
 * option.
 */
#include "tools/block_reading.hpp"

#include "engine/every_kind.hpp"

#include <type_traits>

namespace tools {

namespace {

// Options count from 0, so option 2 reads as "C".
std::string condition_text(const story::condition& c) {
    using kind = story::condition::kind;
    switch (c.what) {
    case kind::option:
        return std::string(1, static_cast<char>('A' + c.option));
    case kind::love_zero:
        return c.score + " = 0";
    case kind::love_above:
        return c.score + " > 0";
    }
    return {};
}

} // namespace

// An else block reads as "else" whatever conditions it holds.
std::string gate_text(const story::block& b) {
    if (b.otherwise)
        return "else";
    std::string out;
    for (const story::condition& c : b.conditions)
        out += (out.empty() ? "if " : " and ") + condition_text(c);
    return out;
}

std::string changes_text(const story::option& o) {
    std::string out;
    // A negative amount brings its own minus sign, so -2 gives " -2"; zero is written " +0".
    for (const story::score_change& ch : o.changes)
        out += (out.empty() ? "" : ", ") + ch.score + (ch.amount >= 0 ? " +" : " ") +
               std::to_string(ch.amount);
    return out;
}

// Counts the places where a word starts, so blanks in a row add nothing: "Wait#for  me" gives 3,
// and an empty text 0.
int word_count(const std::string& text) {
    int words = 0;
    bool in_word = false;
    for (const char ch : text) {
        const bool blank = ch == ' ' || ch == '\t' || ch == '#';
        if (!blank && !in_word)
            ++words;
        in_word = !blank;
    }
    return words;
}

block_reading read_block(const story::block& b) {
    using kind = block_reading::kind;
    block_reading out;
    // A starting value: a choice, look, name, end or leave step replaces it, and the last such
    // step wins.
    out.what = b.reply ? kind::reply : kind::line;
    bool only_a_line = !b.reply;
    namespace steps = story::steps;
    // What each kind of step tells a reader of the chapter; a kind with no handler here
    // does not compile.
    const auto read = engine::every_kind{
        [&](const steps::advance&) {},
        [&](const steps::speaker& st) { out.speaker = st.key; },
        [&](const steps::line& st) { out.text = st.text; },
        [&](const steps::variants& st) {
            out.by_option = st.by_option;
            only_a_line = false;
        },
        [&](const steps::backdrop& st) {
            out.notes.push_back("backdrop " + std::to_string(st.number));
        },
        [&](const steps::stop_sound&) { out.notes.push_back("sound stops"); },
        [&](const steps::play& st) {
            // True when the name starts with "bgm_".
            const bool track = st.name.rfind("bgm_", 0) == 0;
            // Just the note directly before is dropped: a stop followed by another note and then
            // music stays listed.
            if (track && !out.notes.empty() && out.notes.back() == "sound stops")
                out.notes.pop_back(); // a change of music stops the sound first
            out.notes.push_back((track ? "music " : "sound ") + st.name +
                                (track && !st.looped ? " once" : ""));
        },
        [&](const steps::gain_followers&) { out.notes.push_back("followers"); },
        [&](const steps::add_popularity& st) {
            out.notes.push_back("popularity +" + std::to_string(st.amount));
        },
        [&](const steps::offer_choices& st) {
            out.what = kind::choice;
            // Points into the block itself, so the block must outlive the reading.
            out.options = &st.options;
            only_a_line = false;
        },
        [&](const steps::look_picker& st) {
            out.what = kind::look;
            out.text = st.text;
            only_a_line = false;
        },
        [&](const steps::ask_name&) {
            out.what = kind::name;
            only_a_line = false;
        },
        [&](const steps::end_chapter&) {
            out.what = kind::end;
            only_a_line = false;
        },
        [&](const steps::open_screen& st) {
            out.what = kind::leave;
            out.opens = st.name;
            only_a_line = false;
        },
    };
    // Order matters here: a later line replaces an earlier text, and the music step looks back at
    // the last note.
    for (const story::step& s : b.steps)
        std::visit(read, s);
    // Speaker, backdrop, sound, follower and popularity steps leave a tap block plain, and so does
    // a block with no steps.
    out.plain = only_a_line;
    return out;
}

} // namespace tools
