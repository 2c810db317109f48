/*
 * Turns chapter scripts into chapter structures and reports faults by file and line. load_chapters
 * picks the files by name and hands each text, in number order, to a parser that works line by
 * line. Head lines fill the chapter's fields, a line starting with a frame number opens a pending
 * block, and indented lines add options or variants to it. The next block line, or the end of the
 * text, closes that block into the tap or reply script. One error is enough for the parser to
 * return no chapter, but it reads on so that later faults are reported too.
 */
#include "story/chapter_loader.hpp"

#include "engine/file_read.hpp"
#include "state/game_state.hpp"
#include "state/saved_numbers.hpp"
#include "story/screen_names.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>

namespace story {

namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && is_blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && (is_blank(s.back()) || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Takes the next blank-separated word off the front of `s`.
std::string_view next_word(std::string_view& s) {
    s = trim(s);
    std::size_t end = 0;
    while (end < s.size() && !is_blank(s[end]))
        ++end;
    std::string_view word = s.substr(0, end);
    s.remove_prefix(end);
    // Callers test `s` for empty to learn that nothing follows, and take what is left as the
    // line's text, so the blanks after the word go as well.
    s = trim(s);
    return word;
}

// from_chars accepts no plus sign, so one is removed first. The whole word must be a number that
// fits an int: `12x`, an empty word and an overflow all give nullopt. `+-5` still reads as -5,
// which is why callers that want a gain test the value as well as the sign.
std::optional<int> to_int(std::string_view s) {
    int value = 0;
    if (s.starts_with('+'))
        s.remove_prefix(1);
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || ptr != s.data() + s.size())
        return std::nullopt;
    return value;
}

// Gives the zero-based index used for options throughout: A is 0, B is 1, C is 2. Anything else,
// lower case included, is -1.
int option_of(std::string_view letter) {
    if (letter == "A")
        return 0;
    if (letter == "B")
        return 1;
    if (letter == "C")
        return 2;
    return -1;
}

// Names for messages, in sorted order: "bgm_calm_night, bgm_menu, ...".
std::string listed(const std::set<std::string>& names) {
    std::string out;
    for (const auto& n : names)
        out += (out.empty() ? "" : ", ") + n;
    return out.empty() ? "none" : out;
}

// Backdrop numbers with runs shortened: "0-4, 9, 11-29".
std::string listed(const std::set<int>& numbers) {
    std::string out;
    for (auto it = numbers.begin(); it != numbers.end();) {
        // For 0, 1, 2, 9 the inner loop stops at 9 with last = 2, which writes `0-2`; then 9 is
        // written alone. The outer loop needs no step of its own, because the inner one moves `it`
        // on by at least one.
        const int first = *it;
        int last = first;
        for (++it; it != numbers.end() && *it == last + 1; ++it)
            last = *it;
        out += (out.empty() ? "" : ", ") + std::to_string(first);
        if (last > first)
            out += "-" + std::to_string(last);
    }
    return out.empty() ? "none" : out;
}

// Whether `id` may stand in a line's [id ...]: letters, digits, dashes and underscores.
bool well_formed_id(std::string_view id) {
    return !id.empty() && id.size() <= 32 && std::all_of(id.begin(), id.end(), [](char c) {
        // The cast is needed because a byte of a UTF-8 character can be a negative char, and
        // isalnum is undefined for those.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    });
}

// The script of one file being read; collects errors as it goes.
class parser {
  public:
    // Keeps references to all three arguments, so they must outlive the parser.
    parser(const std::string& file, const known_names& names,
           std::vector<engine::diagnostic>& problems)
        : file_(file), names_(names), problems_(problems) {}

    std::optional<chapter> run(const std::string& text);

  private:
    // Faults must be reported through here: run() decides by count_ whether a chapter comes back,
    // so a problem pushed straight onto problems_ would let the faulty chapter through.
    void error(int line, const std::string& message) {
        problems_.push_back(engine::error_at(file_, line, message));
        ++count_;
    }
    bool header(std::string_view line, int no);
    void block_line(std::string_view line, int no);
    void indented_line(std::string_view line, int no);
    std::optional<condition> read_condition(std::string_view& rest, int no);
    std::vector<step> read_steps(std::string_view& rest, int no, bool in_variant,
                                 std::optional<std::string>* variant_speaker);
    std::optional<step> read_step(std::string_view inside, int no, bool in_variant,
                                  std::optional<std::string>* variant_speaker);
    // One bracketed step being read: its word, what follows it, the whole of it.
    struct step_text {
        // These are views into the line being read and must not be kept after it. `rest` shrinks
        // as words are taken, while `inside` stays whole for the messages.
        std::string_view inside, rest, word;
        int no = 0;
        // Null for the steps of a block line; set only while a variant is read.
        std::optional<std::string>* variant_speaker = nullptr;
    };
    struct bracket_step;
    static const bracket_step bracket_steps[];
    bool nothing_more(step_text& s);
    std::optional<step> read_backdrop(step_text& s);
    std::optional<step> read_music(step_text& s);
    std::optional<step> read_sound(step_text& s);
    std::optional<step> read_stop(step_text& s);
    std::optional<step> read_followers(step_text& s);
    std::optional<step> read_popularity(step_text& s);
    std::optional<step> read_open(step_text& s);
    std::optional<step> read_mark(step_text& s);
    std::optional<step> read_variant_speaker(step_text& s);
    void finish_block();
    // Takes a line's id, written last on its line as `[id 07-012]`, off its text; "" when the
    // line has none.
    std::string take_id(std::string_view& rest, int no);
    bool known_speaker(std::string_view key) const {
        return key == "story" || names_.speakers.count(std::string(key)) != 0;
    }
    // "speakers are story, Chris, ...": narration, then every speaker the game has.
    std::string speakers_listed() const { return "speakers are story, " + listed(names_.speakers); }
    std::string unknown_track(const std::string& track) const {
        return "unknown track `" + track + "`; the tracks are " + listed(names_.tracks);
    }

    const std::string& file_;
    const known_names& names_;
    std::vector<engine::diagnostic>& problems_;
    // Counts this parser's errors only. problems_ may already hold faults of files read earlier,
    // so its size cannot tell whether this chapter is sound.
    int count_ = 0;
    chapter chapter_;
    bool have_number_ = false, have_title_ = false, have_music_ = false;

    // The block being read, until the next block line.
    struct pending {
        block b;
        std::string speaker;
        std::vector<step> bracket_steps;
        std::string text;
        std::string text_id;
        bool has_text = false;
        // The marks choice, look and name exclude one another; finish_block refuses a block that
        // carries more than one.
        bool is_choice = false, is_look = false, is_name = false, is_end = false;
        std::vector<option> options;
        std::vector<variant> variants;
    };
    // Empty before the first block, after a block is closed and when a block line was refused
    // before its speaker was accepted.
    std::optional<pending> pending_;
    bool broken_block_ = false;
    int end_line_ = 0;
};

std::optional<chapter> parser::run(const std::string& text) {
    chapter_.file = file_;
    std::istringstream in(text);
    std::string raw;
    int no = 0;
    bool in_blocks = false;
    while (std::getline(in, raw)) {
        ++no;
        std::string_view line = raw;
        // A byte order mark would otherwise stick to the first word, and `chapter` would not be
        // recognised.
        if (no == 1 && line.starts_with("\xEF\xBB\xBF"))
            line.remove_prefix(3);
        // getline splits at the line feed only, so files with Windows line ends leave a carriage
        // return here.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // The game would draw a control byte or broken UTF-8 as a box, and a terminal would
        // act on it: such a line is refused, whatever it holds.
        if (const std::size_t at = engine::first_unprintable(line); at != std::string_view::npos) {
            // The column is counted in bytes from 1, after a byte order mark has been removed, so
            // it can be larger than the count of characters an editor shows.
            const auto c = static_cast<unsigned char>(line[at]);
            error(no, std::string(c < 0x20 || c == 0x7F ? "a control character"
                                                        : "a byte that is not UTF-8") +
                          " at column " + std::to_string(at + 1) +
                          "; save the file as UTF-8 text and remove it");
            continue;
        }
        const std::string_view body = trim(line);
        if (body.empty() || body.starts_with("--"))
            continue;
        const bool indented = is_blank(line.front());
        // The head ends at the first line that is indented or starts with a digit, and in_blocks
        // never goes back to false. A `music` line further down is therefore read as a block line
        // and refused for having no frame number.
        if (!in_blocks && !indented && !std::isdigit(static_cast<unsigned char>(body.front()))) {
            header(body, no);
            continue;
        }
        in_blocks = true;
        // A digit decides before the indentation does: a block line may be indented and still
        // opens a block, because option and variant lines start with a letter.
        if (indented && !std::isdigit(static_cast<unsigned char>(body.front())))
            indented_line(body, no);
        else
            block_line(body, no);
    }
    // A block is closed by the block line after it; the last one has none, so it is closed here,
    // before the checks below.
    finish_block();
    if (!have_number_)
        error(1, "the file must start with `chapter N` (the chapter's number, " +
                     std::to_string(first_chapter) + " to " + std::to_string(last_chapter) + ")");
    if (!have_title_)
        error(1, "missing `title \"...\"` in the head of the file");
    if (!have_music_)
        error(1, "missing `music TRACK` in the head of the file");
    if (chapter_.end_frame < 0)
        error(no == 0 ? 1 : no, "the chapter has no end frame: write `N  end` after its last line");
    // Nothing partial is handed out: one error anywhere drops the whole chapter, though the blocks
    // after it were still read for their own faults.
    if (count_ > 0)
        return std::nullopt;
    // The final frame, after the end frame, opens the next screen.
    block final_frame;
    // With `57  end` this block gets frame 58. The writer cannot add it, since block_line refuses
    // whatever follows the end frame.
    final_frame.frame = chapter_.end_frame + 1;
    final_frame.line = end_line_;
    final_frame.steps.push_back(steps::open_screen{chapter_.next_screen()});
    chapter_.tap.push_back(std::move(final_frame));
    // Must come after the last push, so that the index covers the final frame too.
    chapter_.index_frames();
    return std::move(chapter_);
}

bool parser::header(std::string_view line, int no) {
    std::string_view rest = line;
    const std::string_view word = next_word(rest);
    if (word == "chapter") {
        const auto n = to_int(next_word(rest));
        if (!n || *n < first_chapter || *n > last_chapter || !rest.empty()) {
            error(no, "expected `chapter N` with N from " + std::to_string(first_chapter) + " to " +
                          std::to_string(last_chapter));
            return false;
        }
        chapter_.number = *n;
        chapter_.label = chapter_label(*n);
        have_number_ = true;
        return true;
    }
    if (word == "title") {
        // Set before the quotes are checked, so a badly written title is reported once and not
        // again as missing.
        have_title_ = true;
        if (rest.size() < 2 || rest.front() != '"' || rest.back() != '"') {
            error(no, "expected the title in double quotes: title \"  The Title\"");
            return false;
        }
        // Only the quotes are cut off. Blanks inside them stay, which lets a title be set in from
        // the left.
        chapter_.title = std::string(rest.substr(1, rest.size() - 2));
        chapter_.title_line = no;
        have_title_ = true;
        return true;
    }
    if (word == "music") {
        // Only the first word is looked at: the head's music line has no `once`, unlike the
        // [music] step.
        const std::string track(next_word(rest));
        have_music_ = true; // reported below if unknown, not again as missing
        if (!names_.tracks.count(track)) {
            error(no, unknown_track(track));
            return false;
        }
        chapter_.music = track;
        have_music_ = true;
        return true;
    }
    error(no, "expected `chapter`, `title` or `music` before the first frame, found `" +
                  std::string(word) + "`");
    return false;
}

std::optional<condition> parser::read_condition(std::string_view& rest, int no) {
    // Takes one condition off the front of `rest` and leaves what follows it for the caller. An
    // option letter is one word; a love test is three, which must be separated by blanks, as in `S
    // > 0` for a score S. Only a comparison with 0 is accepted.
    const std::string_view first = next_word(rest);
    if (const int k = option_of(first); k >= 0)
        return condition{condition::kind::option, k, {}};
    const std::string score(first);
    if (!state::is_love_score(score)) {
        error(no, "a gate tests A, B, C or a love score (" + state::gated_love_scores() +
                      "), found `" + score + "`");
        return std::nullopt;
    }
    const std::string_view op = next_word(rest);
    const std::string_view value = next_word(rest);
    if ((op == "=" || op == "==") && value == "0")
        return condition{condition::kind::love_zero, 0, score};
    if (op == ">" && value == "0")
        return condition{condition::kind::love_above, 0, score};
    error(no, "a love gate reads `" + score + " = 0` or `" + score + " > 0`");
    return std::nullopt;
}

// The steps a writer puts in brackets before a line, written once: the word that starts
// each, how it is written (for the messages), where it may stand and what reads it. The
// messages that list the steps are made from this table too.
struct parser::bracket_step {
    std::string_view word;
    std::string_view form;
    bool in_lines;    // before a frame's line
    bool in_variants; // before an option's variant of a line
    std::optional<step> (parser::*read)(step_text&);
};

// A new bracket step needs a row here and a reader with the same signature. The row order is also
// the order in which the messages list the steps. The two flags say where a step may stand:
// [choice], [look] and [name] mark a whole block, so variants do not take them, while [speaker]
// works only in a variant, because a block line already names its speaker.
const parser::bracket_step parser::bracket_steps[] = {
    {"backdrop", "backdrop N", true, true, &parser::read_backdrop},
    {"music", "music TRACK", true, true, &parser::read_music},
    {"sound", "sound SFX", true, true, &parser::read_sound},
    {"stop", "stop", true, true, &parser::read_stop},
    {"followers", "followers", true, true, &parser::read_followers},
    {"popularity", "popularity +N", true, true, &parser::read_popularity},
    {"choice", "choice", true, false, &parser::read_mark},
    {"look", "look", true, false, &parser::read_mark},
    {"name", "name", true, false, &parser::read_mark},
    {"open", "open SCREEN", true, true, &parser::read_open},
    {"speaker", "speaker NAME", false, true, &parser::read_variant_speaker},
};

std::optional<step> parser::read_step(std::string_view inside, int no, bool in_variant,
                                      std::optional<std::string>* variant_speaker) {
    step_text s{inside, inside, {}, no, variant_speaker};
    s.word = next_word(s.rest);
    // A row must match both by word and by place, so [choice] inside a variant falls through and
    // is reported as an unknown step.
    for (const bracket_step& kind : bracket_steps)
        if (kind.word == s.word && (in_variant ? kind.in_variants : kind.in_lines))
            return (this->*kind.read)(s);
    std::string known;
    for (const bracket_step& kind : bracket_steps)
        if (kind.in_lines)
            known += (known.empty() ? "" : ", ") + std::string(kind.word);
    for (const bracket_step& kind : bracket_steps)
        if (in_variant && !kind.in_lines)
            known += ", " + std::string(kind.word);
    error(no, "unknown step [" + std::string(inside) + "]; steps are " + known);
    return std::nullopt;
}

// True when nothing follows the step's word; otherwise says how the step is written.
bool parser::nothing_more(step_text& s) {
    if (s.rest.empty())
        return true;
    // The form is looked up by the word already matched, so the readers that call this need no
    // message of their own.
    for (const bracket_step& kind : bracket_steps)
        if (kind.word == s.word)
            error(s.no, "expected [" + std::string(kind.form) + "]");
    return false;
}

std::optional<step> parser::read_backdrop(step_text& s) {
    const std::string_view number = next_word(s.rest);
    const auto n = to_int(number);
    // An empty or non-numeric word gives no value, and a second word leaves `rest` filled; both
    // get the same message.
    if (!n || !s.rest.empty()) {
        error(s.no, "expected [backdrop N] with N the number of a backdrop, found [" +
                        std::string(s.inside) + "]");
        return std::nullopt;
    }
    if (!names_.backdrops.count(*n)) {
        error(s.no, "there is no backdrop " + std::to_string(*n) +
                        " (no picture for it); the backdrops are " + listed(names_.backdrops));
        return std::nullopt;
    }
    return steps::backdrop{*n};
}

std::optional<step> parser::read_music(step_text& s) {
    const std::string track(next_word(s.rest));
    bool looped = true;
    if (!s.rest.empty()) {
        // `once` is the only word allowed after the track, and it must be the last one.
        if (next_word(s.rest) != "once" || !s.rest.empty()) {
            error(s.no, "expected [music TRACK] or [music TRACK once]");
            return std::nullopt;
        }
        looped = false;
    }
    if (!names_.tracks.count(track)) {
        error(s.no, unknown_track(track));
        return std::nullopt;
    }
    return steps::play{track, looped};
}

std::optional<step> parser::read_sound(step_text& s) {
    const std::string name(next_word(s.rest));
    if (!nothing_more(s))
        return std::nullopt;
    if (!names_.sounds.count(name)) {
        error(s.no,
              "unknown sound effect `" + name + "`; the effects are " + listed(names_.sounds));
        return std::nullopt;
    }
    return steps::play{name, false};
}

std::optional<step> parser::read_stop(step_text& s) {
    return nothing_more(s) ? std::optional<step>(steps::stop_sound{}) : std::nullopt;
}

std::optional<step> parser::read_followers(step_text& s) {
    return nothing_more(s) ? std::optional<step>(steps::gain_followers{}) : std::nullopt;
}

std::optional<step> parser::read_popularity(step_text& s) {
    const std::string_view amount = next_word(s.rest);
    const auto n = to_int(amount);
    // `+5` passes. `5` fails for its missing sign, `+0` and `+-5` for their value, `+1001` for the
    // limit, and a number too large for an int fails already in to_int.
    if (!n || !amount.starts_with('+') || *n <= 0 || *n > 1000 || !s.rest.empty()) {
        error(s.no, "expected [popularity +N] with N a whole number from 1 to 1000, found [" +
                        std::string(s.inside) + "]");
        return std::nullopt;
    }
    return steps::add_popularity{*n};
}

std::optional<step> parser::read_open(step_text& s) {
    const std::string screen(next_word(s.rest));
    if (screen.empty() || !s.rest.empty()) {
        error(s.no, "expected [open SCREEN] with the name of one screen");
        return std::nullopt;
    }
    if (!is_screen_name(screen)) {
        error(s.no, "there is no screen named `" + screen + "`; the screens are " +
                        screen_names_listed());
        return std::nullopt;
    }
    return steps::open_screen{screen};
}

// [choice], [look] and [name] say what the frame's line is; its block is made whole later.
std::optional<step> parser::read_mark(step_text& s) {
    // Writes the mark into the pending block and returns nullopt, which here means there is no
    // step to add, not that something failed. block_line must have filled pending_ before its
    // steps are read.
    if (!nothing_more(s))
        return std::nullopt;
    if (s.word == "choice")
        pending_->is_choice = true;
    else if (s.word == "look")
        pending_->is_look = true;
    else
        pending_->is_name = true;
    return std::nullopt;
}

// The name goes through the pointer and not into a step, so nullopt is returned on success too.
// The pointer is set whenever this runs, because the table admits [speaker] in variants only.
std::optional<step> parser::read_variant_speaker(step_text& s) {
    const std::string key(next_word(s.rest));
    if (!known_speaker(key)) {
        error(s.no, "unknown speaker `" + key + "`; " + speakers_listed());
        return std::nullopt;
    }
    *s.variant_speaker = key;
    return std::nullopt;
}

// Takes the bracketed steps off the front of `rest` and leaves the text behind them. From `[stop]
// [backdrop 4] Hello` come two steps, and `rest` becomes `Hello`. Reading stops at the first
// character that is not `[`, so brackets later in the text are spoken text, but a line cannot
// begin with one. A step that is refused is left out and the next one is still read.
std::vector<step> parser::read_steps(std::string_view& rest, int no, bool in_variant,
                                     std::optional<std::string>* variant_speaker) {
    std::vector<step> out;
    rest = trim(rest);
    while (rest.starts_with('[')) {
        const std::size_t close = rest.find(']');
        if (close == std::string_view::npos) {
            error(no, "a step opened with [ is not closed with ]");
            // Without a closing bracket there is no telling where the text begins, so the rest of
            // the line is dropped.
            rest = {};
            break;
        }
        if (auto s = read_step(trim(rest.substr(1, close - 1)), no, in_variant, variant_speaker)) {
            // A music change stops all sound before the new track starts.
            if (const auto* p = std::get_if<steps::play>(&*s); p && p->name.rfind("bgm_", 0) == 0)
                out.push_back(steps::stop_sound{});
            out.push_back(std::move(*s));
        }
        rest.remove_prefix(close + 1);
        rest = trim(rest);
    }
    return out;
}

void parser::block_line(std::string_view line, int no) {
    // Closing the previous block first puts it into its script, where the `else` check below looks
    // for it.
    finish_block();
    broken_block_ = true; // until the line is read whole; its indented lines are then skipped
    std::string_view rest = line;
    const std::string_view frame_word = next_word(rest);
    const auto frame = to_int(frame_word);
    if (!frame || *frame < 0 || *frame > largest_frame) {
        error(no, "a block starts with its story frame, a whole number from 0 to " +
                      std::to_string(largest_frame) + ", found `" + std::string(frame_word) + "`");
        return;
    }
    // Once an end frame is set, every later block line is refused, a second `end` included.
    if (chapter_.end_frame >= 0) {
        error(no, "nothing may follow the end frame (" + std::to_string(chapter_.end_frame) +
                      "); the next screen opens by itself");
        return;
    }
    pending p;
    p.b.frame = *frame;
    p.b.line = no;

    // The word is only looked at. `rest` moves past it if it is a keyword; otherwise it is the
    // speaker and is read again from `rest` further down. A speaker key spelled like a keyword
    // could therefore not be used here.
    std::string_view peek = rest;
    std::string_view word = next_word(peek);
    if (word == "end") {
        if (!peek.empty()) {
            error(no, "the end frame is written alone: `" + std::to_string(*frame) + "  end`");
            return;
        }
        p.is_end = true;
        chapter_.end_frame = *frame;
        end_line_ = no;
        pending_ = std::move(p);
        broken_block_ = false;
        return;
    }
    if (word == "reply") {
        // `reply` comes before `if` or `else`, so the word after it is fetched again for those
        // tests.
        p.b.reply = true;
        rest = peek;
        peek = rest;
        word = next_word(peek);
    }
    if (word == "if") {
        rest = peek;
        for (;;) {
            auto c = read_condition(rest, no);
            if (!c)
                return;
            p.b.conditions.push_back(*c);
            // What follows a condition is either `and` or the speaker, so the word is taken only
            // when it is `and`. With S a love score, `if A and S > 0 story Hello` gives two
            // conditions and leaves `story Hello`.
            std::string_view look_ahead = rest;
            if (next_word(look_ahead) != "and")
                break;
            rest = look_ahead;
        }
    } else if (word == "else") {
        rest = peek;
        p.b.otherwise = true;
        // Tap and reply blocks are kept apart, so `reply else` pairs with the last reply block
        // even when tap blocks stand between them.
        const auto& list = p.b.reply ? chapter_.reply : chapter_.tap;
        if (list.empty() || list.back().frame != *frame ||
            (list.back().conditions.empty() && !list.back().otherwise)) {
            error(no, "`else` must follow a block with `if` at the same frame " +
                          std::to_string(*frame));
            return;
        }
        // Copies the conditions, so the `else` block carries what it is the alternative to and
        // does not depend on its neighbour in the list.
        p.b.otherwise_of = list.back().conditions;
    }
    const std::string speaker(next_word(rest));
    if (speaker.empty()) {
        error(no, "expected a speaker after the frame number");
        return;
    }
    if (!known_speaker(speaker)) {
        error(no, "unknown speaker `" + speaker + "`; " + speakers_listed());
        return;
    }
    p.speaker = speaker;
    // The id goes first. On a line without text, such as `12 story [id 07-012]`, read_steps would
    // otherwise take it for a bracket step.
    p.text_id = take_id(rest, no);
    // pending_ has to be filled before the steps are read, because [choice], [look] and [name] set
    // their marks in it. `p` has been moved from after this and must not be used.
    pending_ = std::move(p);
    pending_->bracket_steps = read_steps(rest, no, false, nullptr);
    pending_->text = std::string(rest);
    pending_->has_text = !rest.empty();
    broken_block_ = false;
}

void parser::indented_line(std::string_view line, int no) {
    std::string_view rest = line;
    const std::string letter(next_word(rest));
    const int k = option_of(letter);
    if (k < 0) {
        error(no, "an indented line starts with the option it belongs to, A, B or C; found `" +
                      letter + "`");
        return;
    }
    if (broken_block_)
        return; // the block line above it was already reported
    // An end block takes no indented lines, and before the first block there is nothing to add
    // them to.
    if (!pending_ || pending_->is_end) {
        error(no, "option " + letter + " stands under no block");
        return;
    }
    pending& p = *pending_;
    if (p.is_choice) {
        // The number of options so far is the index the next one must have: after A and B the size
        // is 2, so only C fits. A repeated or skipped letter fails the same test.
        if (static_cast<int>(p.options.size()) != k) {
            error(no, "the options of a choice are written A, B and then C, in order");
            return;
        }
        option o;
        o.index = k;
        o.line = no;
        // The id stands last, after the changes and the notification, so it must go before those
        // are split; otherwise the closing quote would not be the last character.
        o.id = take_id(rest, no);
        std::string_view label = rest;
        // `Stay => popularity +2, S +1 "Well done"`, with S a score, gives the label `Stay`, the
        // changes popularity 2 and S 1, and the notification `Well done`. The arrow may be left
        // out, and then the whole line is the label.
        const std::size_t arrow = rest.find("=>");
        if (arrow != std::string_view::npos) {
            label = trim(rest.substr(0, arrow));
            std::string_view effects = trim(rest.substr(arrow + 2));
            // The quoted note is cut off before the list is split, so a comma inside the
            // notification does not end a change.
            const std::size_t quote = effects.find('"');
            if (quote != std::string_view::npos) {
                std::string_view note = trim(effects.substr(quote));
                effects = trim(effects.substr(0, quote));
                if (note.size() < 2 || note.back() != '"') {
                    error(no, "the notification is written in double quotes: \"Popularity +1\"");
                    return;
                }
                o.notification = std::string(note.substr(1, note.size() - 2));
            }
            std::string_view list = effects;
            while (!list.empty()) {
                const std::size_t comma = list.find(',');
                std::string_view one = trim(list.substr(0, comma));
                list =
                    comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
                std::string_view words = one;
                const std::string score(next_word(words));
                const std::string_view amount = next_word(words);
                const auto n = to_int(amount);
                // A throwaway state: it serves only to find out whether a score of that name
                // exists.
                state::game_state probe;
                if (!state::score_by_name(probe, score) || !n || !amount.starts_with('+') ||
                    *n <= 0 || !words.empty()) {
                    error(no, "expected changes such as `popularity +2` or `chris_love +1`, "
                              "separated by commas; found `" +
                                  std::string(one) + "`");
                    return;
                }
                o.changes.push_back({score, *n});
            }
        }
        o.label = std::string(trim(label));
        if (o.label.empty()) {
            error(no, "option " + letter + " needs a label");
            return;
        }
        p.options.push_back(std::move(o));
        return;
    }
    // This applies to the spoken text as well: a variant cannot contain `=>` anywhere.
    if (rest.find("=>") != std::string_view::npos) {
        error(no, "`=>` changes belong to the options of a [choice] block");
        return;
    }
    if (p.has_text) {
        error(no, "the block at line " + std::to_string(p.b.line) +
                      " has its own line; variants go under a block with no text");
        return;
    }
    // Unlike the options of a choice, variants may come in any order and leave a letter out, so
    // only a repeated letter is refused.
    for (const variant& v : p.variants)
        if (v.option == k) {
            error(no, "option " + letter + " already has a variant in this block");
            return;
        }
    variant v;
    v.option = k;
    v.line = no;
    // Taken before the steps for the same reason as on a block line: a variant with no text would
    // offer its id as a step.
    v.id = take_id(rest, no);
    read_steps(rest, no, true, &v.speaker);
    v.text = std::string(rest);
    if (v.text.empty()) {
        error(no, "variant " + letter + " has no line");
        return;
    }
    p.variants.push_back(std::move(v));
}

std::string parser::take_id(std::string_view& rest, int no) {
    std::string_view line = trim(rest);
    // The last `[id ` is searched for, and it counts only if the line ends in `]` and a blank or
    // the start of the line stands before it. Anything else is left in the text untouched.
    const std::size_t open = line.rfind("[id ");
    if (!line.ends_with(']') || open == std::string_view::npos ||
        (open > 0 && line[open - 1] != ' ' && line[open - 1] != '\t'))
        return {};
    // For `[id 07-012]` at position 0 the length is 11, so 6 characters are taken from position 4.
    // The 5 subtracted are the four of `[id ` and the closing bracket.
    const std::string_view id = trim(line.substr(open + 4, line.size() - open - 5));
    rest = trim(line.substr(0, open));
    // `rest` has already been shortened, so a badly formed id is reported but does not turn up in
    // the text.
    if (!well_formed_id(id)) {
        error(no, "a line's id is letters, digits and dashes, at most 32, as in [id 07-012]; "
                  "found [id " +
                      std::string(id) + "]");
        return {};
    }
    return std::string(id);
}

void parser::finish_block() {
    if (!pending_)
        return;
    // The block is moved out and pending_ cleared before the checks, so a block that is refused is
    // gone and a second call does nothing.
    pending p = std::move(*pending_);
    pending_.reset();
    block& b = p.b;
    if (p.is_end) {
        // The writer gives only a frame number for the end, so its steps are fixed here, with
        // end_chapter last.
        b.steps = {steps::advance{}, steps::speaker{"story"}, steps::backdrop{end_backdrop},
                   steps::line{"", ""}, steps::end_chapter{}};
        chapter_.tap.push_back(std::move(b));
        return;
    }
    if ((p.is_choice ? 1 : 0) + (p.is_look ? 1 : 0) + (p.is_name ? 1 : 0) > 1) {
        error(b.line, "a block is a choice, the look picker or the name box, not more than one");
        return;
    }
    if (p.is_choice) {
        if (b.reply) {
            error(b.line, "a choice is offered by a tap block, not a reply");
            return;
        }
        if (p.options.size() < 2) {
            error(b.line, "a choice offers two or three options, written A, B (and C) under it");
            return;
        }
        if (!p.has_text) {
            error(b.line, "a choice needs its line, shown with the buttons");
            return;
        }
        // Choice and look blocks get no advance step, unlike ordinary blocks. The speaker comes
        // first so that the bracket steps run with the new speaker in place, and the buttons are
        // offered before the line is set.
        b.steps.push_back(steps::speaker{p.speaker});
        for (auto& s : p.bracket_steps)
            b.steps.push_back(std::move(s));
        b.steps.push_back(steps::offer_choices{std::move(p.options)});
        b.steps.push_back(steps::line{p.text, p.text_id});
        chapter_.tap.push_back(std::move(b));
        return;
    }
    if (!p.options.empty())
        error(b.line, "options with labels need [choice] on the block");
    if (p.is_look) {
        if (!p.has_text) {
            error(b.line, "the look picker needs its line");
            return;
        }
        b.steps.push_back(steps::speaker{p.speaker});
        for (auto& s : p.bracket_steps)
            b.steps.push_back(std::move(s));
        // The picker step carries the line and its id itself, so no separate line step follows.
        b.steps.push_back(steps::look_picker{p.text, p.text_id});
        chapter_.tap.push_back(std::move(b));
        return;
    }
    // Ordinary blocks begin with advance, then set the speaker. The name box, if marked, comes
    // before the bracket steps, and the line or its variants come last.
    b.steps.push_back(steps::advance{});
    b.steps.push_back(steps::speaker{p.speaker});
    if (p.is_name)
        b.steps.push_back(steps::ask_name{});
    for (auto& s : p.bracket_steps)
        b.steps.push_back(std::move(s));
    if (p.has_text)
        b.steps.push_back(steps::line{p.text, p.text_id});
    else if (!p.variants.empty())
        b.steps.push_back(steps::variants{std::move(p.variants)});
    else {
        // Bracket steps alone do not make a frame: without a line or variants the block is
        // refused.
        error(b.line, "frame " + std::to_string(b.frame) +
                          " has no line: write it after the speaker, or variants A/B/C under it");
        return;
    }
    (b.reply ? chapter_.reply : chapter_.tap).push_back(std::move(b));
}

} // namespace

// A parser serves one text only, since run() moves its chapter out. Problems are added to those
// already in the list, and nullopt means that at least one was added here.
std::optional<chapter> parse_chapter(const std::string& text, const std::string& file,
                                     const known_names& names,
                                     std::vector<engine::diagnostic>& problems) {
    parser p(file, names, problems);
    return p.run(text);
}

load_result load_chapters(const std::filesystem::path& dir, const known_names& names,
                          const std::string& shown_dir) {
    namespace fs = std::filesystem;
    load_result result;
    std::error_code ec;
    // With the error code a missing or unreadable folder gives false instead of an exception, and
    // so ends up in the problem list.
    if (!fs::is_directory(dir, ec)) {
        result.problems.push_back(engine::error_at(dir.string(), 0, "no such folder of chapters"));
        return result;
    }
    std::vector<std::pair<int, fs::path>> files;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        // chapter_NN.story, NN two digits
        const std::string name = entry.path().filename().string();
        // The length of 16 is 8 for `chapter_`, 2 for the digits and 6 for `.story`, which also
        // makes positions 8 and 9 valid to read. `chapter_07.story` gives 0 * 10 + 7 = 7. Other
        // files in the folder are passed over without a message.
        if (name.size() == 16 && name.starts_with("chapter_") && name.ends_with(".story") &&
            std::isdigit(static_cast<unsigned char>(name[8])) &&
            std::isdigit(static_cast<unsigned char>(name[9])))
            files.emplace_back((name[8] - '0') * 10 + (name[9] - '0'), entry.path());
    }
    // A directory is listed in no particular order; sorting by number keeps chapters and problems
    // in the same order on every run.
    std::sort(files.begin(), files.end());
    // Filled before anything is read, so it names each chapter file that was found, including
    // those that turn out to be faulty.
    for (const auto& found : files)
        result.files.insert(found.first);
    for (const auto& [number, path] : files) {
        const std::string shown = shown_dir + "/" + path.filename().string();
        // Only a regular file of a sensible size is read: never a pipe, a device or a flood.
        std::string text;
        if (const std::string why = engine::read_regular_file(path, largest_chapter_bytes, text);
            !why.empty()) {
            result.problems.push_back(engine::error_at(shown, 0, why));
            continue;
        }
        auto parsed = parse_chapter(text, shown, names, result.problems);
        if (!parsed)
            continue;
        // A sound chapter under the wrong file name is dropped as well, so a chapter in the result
        // has the number of its file and none appears twice.
        if (parsed->number != number) {
            result.problems.push_back(
                engine::error_at(shown, 1,
                                 "the file says `chapter " + std::to_string(parsed->number) +
                                     "` but its name says " + std::to_string(number)));
            continue;
        }
        result.chapters.push_back(std::move(*parsed));
    }
    return result;
}

} // namespace story
