#include "story/chapter_checker.hpp"

#include "state/saved_numbers.hpp"
#include "story/gates.hpp"
#include "story/line_text.hpp"
#include "story/name_rules.hpp"
#include "story/path_walk.hpp"
#include "story/scene_drawing.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <unordered_set>

namespace story {

namespace {

// The love scores a gate may test, from the table of saved numbers: bit i of a walk's
// `loves` stands for love_names[i] above 0.
constexpr std::size_t love_count = [] {
    std::size_t n = 0;
    for (const auto& row : state::saved_numbers)
        n += row.gated ? 1 : 0;
    return n;
}();
constexpr auto love_names = [] {
    std::array<std::string_view, love_count> out{};
    std::size_t i = 0;
    for (const auto& row : state::saved_numbers)
        if (row.gated)
            out[i++] = row.key;
    return out;
}();
// Every case of the scores a chapter tests is walked: keep the count small.
static_assert(love_count <= 8);

int love_index(std::string_view score) {
    for (std::size_t i = 0; i < love_count; ++i)
        if (love_names[i] == score)
            return static_cast<int>(i);
    return -1;
}

std::string letter(int option) {
    return std::string(1, static_cast<char>('A' + option));
}

std::string letters_of(int options) {
    return options == 3 ? "A, B and C" : "A and B";
}

// Where a walk through the chapter stands.
struct position {
    int frame = 0;
    int temp_choice = 0;
    unsigned loves = 0; // bit i: love_names[i] is above 0
    int offered = 0;    // options of the last choice met (0: none yet)
    int choice_frame = -1;
    int choice_line = 0;
    bool reply_due = false; // a button was just pressed: the reply timer runs
    // Two positions of a frame with one key go on alike (the option, the loves, the options
    // offered and the reply's wait, each in a field of its own).
    std::uint32_t key() const {
        return static_cast<std::uint32_t>(temp_choice & 0xff) << 24 |
               static_cast<std::uint32_t>(loves & 0xff) << 16 |
               static_cast<std::uint32_t>(offered & 0xff) << 8 | (reply_due ? 1u : 0u);
    }
    walk_point point() const { return {frame, temp_choice, loves, offered, reply_due}; }
    // How the walk came here, for a path_visitor: the block run at `from`, the option.
    const block* came_by = nullptr;
    walk_point from;
    int came_option = -1;
};

// One case of what some gates look at, written as a gate would be: "B and chris_love = 0".
// Parts the gates do not look at are left out.
struct gate_case {
    int option = -1;    // -1: any option
    unsigned known = 0; // the love scores this case names
    unsigned above = 0; // of those, the ones above 0
    auto operator<=>(const gate_case&) const = default;

    std::string text() const {
        std::string out = option >= 0 ? letter(option) : "";
        for (std::size_t i = 0; i < love_count; ++i)
            if (known & (1u << i))
                out += (out.empty() ? "" : " and ") + std::string(love_names[i]) +
                       ((above & (1u << i)) ? " > 0" : " = 0");
        return out;
    }
};

// What the gates of some blocks look at.
struct gate_parts {
    bool option = false;
    unsigned loves = 0;

    void add(const block& b) {
        for (const auto* list : {&b.conditions, &b.otherwise_of})
            for (const condition& c : *list) {
                if (c.what == condition::kind::option)
                    option = true;
                else if (const int i = love_index(c.score); i >= 0)
                    loves |= 1u << i;
            }
    }
    gate_case case_of(const position& p) const {
        return {option ? p.temp_choice : -1, loves, p.loves & loves};
    }
};

// The cases, with a love score left out when every case is there with both of its values:
// {B and chris_love = 0, B and chris_love > 0} is just {B}.
std::set<gate_case> merged(std::set<gate_case> cases) {
    for (std::size_t i = 0; i < love_count; ++i) {
        const unsigned bit = 1u << i;
        const bool both = std::all_of(cases.begin(), cases.end(), [&](const gate_case& c) {
            return (c.known & bit) && cases.count({c.option, c.known, c.above ^ bit});
        });
        if (!both || cases.empty())
            continue;
        std::set<gate_case> out;
        for (gate_case c : cases) {
            c.known &= ~bit;
            c.above &= ~bit;
            out.insert(c);
        }
        cases = std::move(out);
    }
    return cases;
}

// "`if B`", "`if A and chris_love = 0` or `if C`"; empty when the cases are every path.
// A long list names the first few.
std::string gates_text(const std::set<gate_case>& cases) {
    constexpr std::size_t named = 3;
    std::vector<std::string> parts;
    for (const gate_case& c : cases)
        if (const std::string t = c.text(); !t.empty())
            parts.push_back("`if " + t + "`");
    if (parts.size() < cases.size())
        return {};
    if (parts.size() > named + 1) {
        const std::size_t more = parts.size() - named;
        parts.resize(named);
        parts.push_back(std::to_string(more) + " more");
    }
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i)
        out += (i == 0 ? "" : i + 1 == parts.size() ? " or " : ", ") + parts[i];
    return out;
}

class walker {
  public:
    explicit walker(const chapter& c, path_visitor* visitor = nullptr) : c_(c), visitor_(visitor) {}

    std::vector<engine::diagnostic> run() {
        // Every case of the love scores the chapter tests (the others change no path).
        unsigned tested = 0;
        for (const auto* list : {&c_.tap, &c_.reply})
            for (const block& b : *list)
                for (const auto* conditions : {&b.conditions, &b.otherwise_of})
                    for (const condition& c : *conditions)
                        if (const int i = love_index(c.score);
                            c.what != condition::kind::option && i >= 0)
                            tested |= 1u << i;
        for (unsigned loves = 0; loves < (1u << love_count); ++loves)
            if ((loves & ~tested) == 0) {
                position start;
                start.loves = loves;
                walk_from(start);
            }
        tell_stuck_paths();
        tell_missing_replies();
        tell_clashes();
        for (const auto* list : {&c_.tap, &c_.reply})
            for (const block& b : *list)
                if (!ran_.count(&b) && !explained_.count(&b))
                    problem(b.line, "this block never runs on any path (check its frame number and "
                                    "its gate)");
        std::vector<engine::diagnostic> out;
        for (const auto& [line, message] : problems_)
            out.push_back(engine::error_at(c_.file, line, message));
        return out;
    }

  private:
    void problem(int line, const std::string& message) { problems_.emplace(line, message); }

    // False when the walk has stood at `p` before. Kept by frame: a frame has a few
    // positions, and the walk meets the frames in order.
    bool first_visit(const position& p) {
        const auto f = static_cast<std::size_t>(std::max(p.frame, 0));
        if (f >= seen_.size())
            seen_.resize(f + 1);
        std::vector<std::uint32_t>& keys = seen_[f];
        if (std::find(keys.begin(), keys.end(), p.key()) != keys.end())
            return false;
        keys.push_back(p.key());
        return true;
    }

    bool holds(const block& b, const position& p) const {
        auto love = [&](const std::string& score) {
            const int i = love_index(score);
            return i >= 0 && (p.loves & (1u << i)) != 0;
        };
        return gates_hold(b, p.temp_choice, love);
    }

    std::vector<const block*> candidates(const std::vector<block>& list, const position& p) const {
        std::vector<const block*> out;
        c_.first_at(list, p.frame, [&](const block& b) {
            if (holds(b, p))
                out.push_back(&b);
            return false;
        });
        return out;
    }

    std::vector<const block*> at_frame(const std::vector<block>& list, int frame) const {
        std::vector<const block*> out;
        c_.first_at(list, frame, [&](const block& b) {
            out.push_back(&b);
            return false;
        });
        return out;
    }

    static gate_parts parts_of(const std::vector<const block*>& blocks) {
        gate_parts parts;
        for (const block* b : blocks)
            parts.add(*b);
        return parts;
    }

    // After a dead end, the walk goes on at the next frame that has a block, as the story
    // would once the fault is mended; so one fault is told once, not again as every block
    // after it. False when no later frame has one.
    bool go_on_after(position& p) const {
        const int next = c_.next_tap_frame(p.frame);
        if (next < 0)
            return false;
        p.frame = next;
        p.reply_due = false;
        return true;
    }

    void tell_visitor(const position& p) {
        if (!visitor_)
            return;
        const walk_point at = p.point();
        p.came_by ? visitor_->step(p.from, *p.came_by, p.came_option, &at) : visitor_->start(at);
    }

    // The walk keeps the paths still to follow on a list of its own rather than on the call
    // stack, so a chapter of thousands of choices in a row is walked like a short one.
    void walk_from(const position& start) {
        to_walk_.push_back(start);
        while (!to_walk_.empty()) {
            position p = to_walk_.back();
            to_walk_.pop_back();
            walk(p);
        }
    }

    void walk(position p) {
        for (;;) {
            tell_visitor(p);
            if (p.frame > c_.end_frame + 1 + 1000)
                return; // a runaway path; reported below as a missing frame long before
            if (!first_visit(p))
                return;
            const auto taps = candidates(c_.tap, p);
            const auto replies =
                p.reply_due ? candidates(c_.reply, p) : std::vector<const block*>{};
            if (p.reply_due && replies.empty()) {
                no_reply_[p.choice_frame].line = p.choice_line;
                no_reply_[p.choice_frame].cases.insert(
                    parts_of(at_frame(c_.reply, p.frame)).case_of(p));
                // A tap shows the tap block; with none, the story would go on after the reply.
                p.reply_due = false;
                if (taps.empty()) {
                    if (!go_on_after(p))
                        return;
                    continue;
                }
            }
            for (const auto* found : {&replies, &taps})
                for (std::size_t i = 1; i < found->size(); ++i) {
                    clash& c = clashes_[(*found)[i]];
                    c.first = (*found)[0];
                    c.cases.insert(parts_of({(*found)[0], (*found)[i]}).case_of(p));
                }
            if (taps.empty() && replies.empty()) {
                stuck_[p.frame].insert(parts_of(at_frame(c_.tap, p.frame)).case_of(p));
                if (!go_on_after(p))
                    return;
                continue;
            }
            if (!replies.empty() && !taps.empty()) {
                // A frame that holds both: a tap during the wait shows the tap block, the
                // timer otherwise shows the reply. Walk both.
                position other = p;
                const bool tap_ended = run(*taps[0], other);
                if (!run(*replies[0], p))
                    to_walk_.push_back(p);
                if (!tap_ended)
                    to_walk_.push_back(other); // walked first, as the tap comes first
                return;
            }
            const block& b = replies.empty() ? *taps[0] : *replies[0];
            if (run(b, p))
                return;
        }
    }

    int last_line_before(int frame) const {
        int line = 1;
        for (const auto* list : {&c_.tap, &c_.reply})
            for (const block& b : *list)
                if (b.frame < frame && b.line > line && b.line < 1000000)
                    line = b.line;
        return line;
    }

    // Plays one block at position `p`; true when the walk ends here (or branched itself).
    bool run(const block& b, position& p) {
        ran_.insert(&b);
        p.from = p.point();
        p.came_by = &b;
        p.came_option = -1;
        p.reply_due = false;
        bool advanced = false;
        for (const step& s : b.steps) {
            if (std::holds_alternative<steps::advance>(s)) {
                ++p.frame;
                advanced = true;
            } else if (const auto* v = std::get_if<steps::variants>(&s)) {
                check_variants(b, *v, p);
            } else if (std::holds_alternative<steps::open_screen>(s)) {
                if (visitor_)
                    visitor_->step(p.from, b, -1, nullptr);
                return true;
            } else if (std::holds_alternative<steps::look_picker>(s)) {
                ++p.frame; // the Confirm button moves the story on
                advanced = true;
            } else if (const auto* offer = std::get_if<steps::offer_choices>(&s)) {
                const int n = static_cast<int>(offer->options.size());
                // Pushed last option first, so option A's path is walked first.
                for (auto it = offer->options.rbegin(); it != offer->options.rend(); ++it) {
                    const option& o = *it;
                    position next = p;
                    next.temp_choice = o.index;
                    next.offered = n;
                    next.choice_frame = p.frame;
                    next.choice_line = b.line;
                    next.frame = p.frame + 1;
                    next.reply_due = true;
                    next.came_option = o.index;
                    for (const score_change& ch : o.changes)
                        if (const int i = love_index(ch.score); i >= 0)
                            next.loves |= 1u << i;
                    to_walk_.push_back(next);
                }
                return true;
            }
        }
        if (!advanced) {
            problem(b.line, "this block does not move the story on, so the frame never changes");
            return true;
        }
        for (const condition& c : b.conditions)
            if (c.what == condition::kind::option && c.option >= p.offered)
                problem(b.line, "option gate `if " + letter(c.option) + "` but " +
                                    (p.offered == 0
                                         ? std::string("no choice comes before it")
                                         : "the choice at frame " + std::to_string(p.choice_frame) +
                                               " offers only " + letters_of(p.offered)));
        return false;
    }

    void check_variants(const block& b, const steps::variants& v, const position& p) {
        const int offered = p.offered == 0 ? 1 : p.offered;
        for (int k = 0; k < offered; ++k) {
            bool found = false;
            for (const variant& one : v.by_option)
                found = found || one.option == k;
            if (!found)
                problem(b.line, "no variant for option " + letter(k) +
                                    (p.offered ? ", which the choice at frame " +
                                                     std::to_string(p.choice_frame) + " offers"
                                               : " (no choice comes before it, so A is read)") +
                                    ": add the line `" + letter(k) + "  TEXT` under this block");
        }
        for (const variant& one : v.by_option)
            if (p.offered && one.option >= p.offered)
                problem(one.line, "variant " + letter(one.option) +
                                      " is never shown: the choice at frame " +
                                      std::to_string(p.choice_frame) + " offers only " +
                                      letters_of(p.offered));
    }

    // Frames some paths reach with no block of theirs to run: one message a frame.
    void tell_stuck_paths() {
        for (const auto& [frame, found] : stuck_) {
            const std::string f = std::to_string(frame);
            const auto taps = at_frame(c_.tap, frame);
            const auto replies = at_frame(c_.reply, frame);
            if (taps.empty() && !replies.empty()) {
                problem(replies.front()->line,
                        "no block can run at frame " + f +
                            ": a reply runs only right after a choice; take `reply` off this "
                            "block, or make frame " +
                            std::to_string(frame - 1) + " a [choice]");
                explained_.insert(replies.begin(), replies.end());
            } else if (taps.empty()) {
                problem(last_line_before(frame),
                        "no block can run at frame " + f + ": none is written for it; write `" + f +
                            "  SPEAKER  TEXT` after this line, or renumber the blocks after "
                            "it from " +
                            f);
            } else {
                problem(taps.back()->line,
                        "no block can run at frame " + f + uncovered(frame, found, *taps.back()));
            }
        }
    }

    // " when `if C` holds: add `3  if C  SPEAKER  TEXT`, ...": the cases no block of a frame
    // runs for, and what to write; `last` is the last block written for the frame.
    static std::string uncovered(int frame, const std::set<gate_case>& found, const block& last) {
        const auto cases = merged(found);
        const std::string gates = gates_text(cases);
        if (gates.empty())
            return ": the gates of its blocks never hold";
        const std::string head = std::to_string(frame) + (last.reply ? "  reply " : "  ");
        const bool can_else = !last.conditions.empty() && !last.otherwise;
        std::string out = " when " + gates + " holds: ";
        if (cases.size() == 1)
            out += "add `" + head + gates.substr(1, gates.size() - 2) + "  SPEAKER  TEXT`" +
                   (can_else ? ", or an `else` block after this one" : "");
        else if (can_else)
            out += "add an `else` block after this one, or one block for each";
        else
            out += "add a block `" + head + "if GATE  SPEAKER  TEXT` for each";
        return out;
    }

    // Choices with no reply at the frame after them: one message a choice.
    void tell_missing_replies() {
        for (const auto& [choice_frame, missing] : no_reply_) {
            const int frame = choice_frame + 1;
            const std::string f = std::to_string(frame);
            const auto replies = at_frame(c_.reply, frame);
            std::string start = "the choice at frame " + std::to_string(choice_frame) +
                                " has no reply at frame " + f;
            if (replies.empty()) {
                const auto* offer = c_.choice_at(choice_frame);
                const int options = offer ? static_cast<int>(offer->size()) : 2;
                problem(missing.line, start + ": write `" + f +
                                          "  reply SPEAKER` with a variant for " +
                                          letters_of(options) + " under it");
                continue;
            }
            problem(replies.back()->line, start + uncovered(frame, missing.cases, *replies.back()));
        }
    }

    // Two blocks that can run at the same frame: told once, at the second.
    void tell_clashes() {
        for (const auto& [second, found] : clashes_) {
            const std::string f = std::to_string(second->frame);
            const std::string gates = gates_text(merged(found.cases));
            const bool ungated = second->conditions.empty() && !second->otherwise &&
                                 found.first->conditions.empty() && !found.first->otherwise;
            problem(second->line,
                    std::string(second->reply ? "a second reply block" : "a second block") +
                        " can run at frame " + f +
                        (gates.empty() ? "" : " when " + gates + " holds") +
                        "; the first is at line " + std::to_string(found.first->line) + ": " +
                        (ungated ? "if this one comes next, number it " +
                                       std::to_string(second->frame + 1) +
                                       " and the blocks after it one up"
                                 : "change their gates so that only one holds on each path "
                                   "(`if` and `else`, say)"));
            explained_.insert(second);
        }
    }

    struct missing_reply {
        int line = 0; // of the choice
        std::set<gate_case> cases;
    };
    struct clash {
        const block* first = nullptr;
        std::set<gate_case> cases;
    };

    const chapter& c_;
    path_visitor* visitor_;
    std::vector<position> to_walk_;
    std::vector<std::vector<std::uint32_t>> seen_; // by frame
    std::unordered_set<const block*> ran_;
    std::set<const block*> explained_;               // told of already as part of another fault
    std::map<int, std::set<gate_case>> stuck_;       // by frame
    std::map<int, missing_reply> no_reply_;          // by the frame of the choice
    std::map<const block*, clash> clashes_;          // by the second block
    std::set<std::pair<int, std::string>> problems_; // line, message
};

void check_fit(const chapter& c, const box_fit& fit, std::vector<engine::diagnostic>& problems) {
    const dialogue_geometry box = dialogue_layout_at(fit.text_size);
    auto check = [&](const std::string& text, int line) {
        if (text.empty())
            return;
        // Measured with the widest name a player can type and a four-digit follower count.
        const auto lines =
            engine::layout_lines(fill_in(text, widest_name(), "9999"), box.wrap, fit.width);
        const double bottom = box.text_at.y +
                              box.line_spacing * (static_cast<double>(lines.size()) - 1) +
                              fit.font_height;
        if (bottom > box.box.y2)
            problems.push_back(engine::error_at(c.file, line,
                                                "the line takes " + std::to_string(lines.size()) +
                                                    " text lines and runs below the dialogue box" +
                                                    (fit.named.empty() ? "" : " " + fit.named) +
                                                    "; shorten it or split it over two frames"));
    };
    // An option's label stands on one line on its button's banner.
    auto check_label = [&](const std::string& label, int line) {
        const double room = choice_label_room(fit.text_size);
        if (fit.width(fill_in(label, widest_name(), "9999")) > room)
            problems.push_back(engine::error_at(c.file, line,
                                                "the option's label is wider than its button" +
                                                    (fit.named.empty() ? "" : " " + fit.named) +
                                                    "; shorten it"));
    };
    for (const auto* list : {&c.tap, &c.reply})
        for (const block& b : *list)
            for (const step& s : b.steps) {
                if (const auto* l = std::get_if<steps::line>(&s))
                    check(l->text, b.line);
                else if (const auto* o = std::get_if<steps::offer_choices>(&s))
                    for (const option& one : o->options)
                        check_label(one.label, one.line);
                else if (const auto* lp = std::get_if<steps::look_picker>(&s))
                    check(lp->text, b.line);
                else if (const auto* v = std::get_if<steps::variants>(&s))
                    for (const variant& one : v->by_option)
                        check(one.text, one.line);
            }
}

} // namespace

void walk_paths(const chapter& c, path_visitor& visitor) {
    walker(c, &visitor).run();
}

std::vector<engine::diagnostic> check_lines_fit(const chapter& c, const box_fit& fit) {
    std::vector<engine::diagnostic> problems;
    check_fit(c, fit, problems);
    engine::sort_diagnostics(problems);
    return problems;
}

std::vector<engine::diagnostic> check_chapter(const chapter& c, const box_fit* fit) {
    auto problems = walker(c).run();
    if (fit)
        check_fit(c, *fit, problems);
    engine::sort_diagnostics(problems);
    return problems;
}

} // namespace story
