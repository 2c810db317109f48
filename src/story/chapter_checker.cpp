#include "story/chapter_checker.hpp"

#include "state/saved_numbers.hpp"
#include "story/gates.hpp"
#include "story/line_text.hpp"
#include "story/scene_drawing.hpp"

#include <array>
#include <map>
#include <set>
#include <tuple>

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
    bool reply_due = false; // a button was just pressed: the reply timer runs
    auto key() const { return std::tuple(frame, temp_choice, loves, offered, reply_due); }
};

class walker {
  public:
    explicit walker(const chapter& c) : c_(c) {}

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
            if ((loves & ~tested) == 0)
                walk(position{0, 0, loves, 0, -1, false}, "");
        for (const auto* list : {&c_.tap, &c_.reply})
            for (const block& b : *list)
                if (!ran_.count(&b))
                    problem(b.line, "this block never runs on any path (check its frame number and "
                                    "its gate)");
        std::vector<engine::diagnostic> out;
        for (const auto& [line, message] : problems_)
            out.push_back(engine::error_at(c_.file, line, message));
        return out;
    }

  private:
    void problem(int line, const std::string& message) { problems_.emplace(line, message); }

    std::string describe(const position& p, const std::string& picks) const {
        std::string out = picks.empty() ? "before any choice" : "after picking " + picks;
        for (std::size_t i = 0; i < love_count; ++i)
            if (p.loves & (1u << i))
                out += ", " + std::string(love_names[i]) + " > 0";
        return out;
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
        for (const block& b : list)
            if (b.frame == p.frame && holds(b, p))
                out.push_back(&b);
        return out;
    }

    void walk(position p, std::string picks) {
        for (;;) {
            if (!seen_.insert(p.key()).second)
                return;
            if (p.frame > c_.end_frame + 1 + 1000)
                return; // a runaway path; reported below as a missing frame long before
            const auto taps = candidates(c_.tap, p);
            const auto replies =
                p.reply_due ? candidates(c_.reply, p) : std::vector<const block*>{};
            if (p.reply_due && replies.empty()) {
                problem(c_.tap.empty() ? 1 : line_of_choice(p.choice_frame),
                        "the choice at frame " + std::to_string(p.choice_frame) +
                            " has no reply at frame " + std::to_string(p.frame) + " (" +
                            describe(p, picks) + "): write `" + std::to_string(p.frame) +
                            "  reply SPEAKER` with a variant per option");
                return;
            }
            if (replies.size() > 1)
                problem(replies[1]->line, "a second reply block can run at frame " +
                                              std::to_string(p.frame) + " (" + describe(p, picks) +
                                              "); the first is at line " +
                                              std::to_string(replies[0]->line));
            if (taps.size() > 1)
                problem(taps[1]->line, "a second block can run at frame " +
                                           std::to_string(p.frame) + " (" + describe(p, picks) +
                                           "); the first is at line " +
                                           std::to_string(taps[0]->line));
            if (taps.empty() && replies.empty()) {
                problem(last_line_before(p.frame), "no block can run at frame " +
                                                       std::to_string(p.frame) + " (" +
                                                       describe(p, picks) + ")");
                return;
            }
            if (!replies.empty() && !taps.empty()) {
                // A frame that holds both: a tap during the wait shows the tap block, the
                // timer otherwise shows the reply. Walk both.
                position other = p;
                if (!run(*taps[0], other, picks))
                    walk(other, picks);
                if (run(*replies[0], p, picks))
                    return;
                continue;
            }
            const block& b = replies.empty() ? *taps[0] : *replies[0];
            if (run(b, p, picks))
                return;
        }
    }

    int line_of_choice(int frame) const {
        for (const block& b : c_.tap)
            if (b.frame == frame)
                return b.line;
        return 1;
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
    bool run(const block& b, position& p, const std::string& picks) {
        ran_.insert(&b);
        p.reply_due = false;
        bool advanced = false;
        for (const step& s : b.steps) {
            if (std::holds_alternative<steps::advance>(s)) {
                ++p.frame;
                advanced = true;
            } else if (const auto* v = std::get_if<steps::variants>(&s)) {
                check_variants(b, *v, p, picks);
            } else if (std::holds_alternative<steps::open_screen>(s)) {
                return true;
            } else if (std::holds_alternative<steps::look_picker>(s)) {
                ++p.frame; // the Confirm button moves the story on
                advanced = true;
            } else if (const auto* offer = std::get_if<steps::offer_choices>(&s)) {
                const int n = static_cast<int>(offer->options.size());
                for (const option& o : offer->options) {
                    position next = p;
                    next.temp_choice = o.index;
                    next.offered = n;
                    next.choice_frame = p.frame;
                    next.frame = p.frame + 1;
                    next.reply_due = true;
                    for (const score_change& ch : o.changes)
                        if (const int i = love_index(ch.score); i >= 0)
                            next.loves |= 1u << i;
                    walk(next, picks + static_cast<char>('A' + o.index));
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
                problem(b.line, "option gate `if " +
                                    std::string(1, static_cast<char>('A' + c.option)) + "` but " +
                                    (p.offered == 0
                                         ? std::string("no choice comes before it")
                                         : "the choice at frame " + std::to_string(p.choice_frame) +
                                               " offers only " + letters_of(p.offered)));
        return false;
    }

    void check_variants(const block& b, const steps::variants& v, const position& p,
                        const std::string& picks) {
        const int offered = p.offered == 0 ? 1 : p.offered;
        for (int k = 0; k < offered; ++k) {
            bool found = false;
            for (const variant& one : v.by_option)
                found = found || one.option == k;
            if (!found)
                problem(b.line, "no variant for option " +
                                    std::string(1, static_cast<char>('A' + k)) +
                                    (p.offered ? ", which the choice at frame " +
                                                     std::to_string(p.choice_frame) + " offers"
                                               : " (no choice comes before it, so A is read)") +
                                    " (" + describe(p, picks) + ")");
        }
        for (const variant& one : v.by_option)
            if (p.offered && one.option >= p.offered)
                problem(one.line, "variant " + std::string(1, static_cast<char>('A' + one.option)) +
                                      " is never shown: the choice at frame " +
                                      std::to_string(p.choice_frame) + " offers only " +
                                      letters_of(p.offered));
    }

    const chapter& c_;
    std::set<std::tuple<int, int, unsigned, int, bool>> seen_;
    std::set<const block*> ran_;
    std::set<std::pair<int, std::string>> problems_; // line, message
};

void check_fit(const chapter& c, const box_fit& fit, std::vector<engine::diagnostic>& problems) {
    const dialogue_geometry& box = dialogue_layout;
    auto check = [&](const std::string& text, int line) {
        if (text.empty())
            return;
        // Measured with a typical name and a four-digit follower count filled in.
        const auto lines =
            engine::layout_lines(fill_in(text, "Player", "9999"), box.wrap, fit.width);
        const double bottom = box.text_at.y +
                              box.line_spacing * (static_cast<double>(lines.size()) - 1) +
                              fit.font_height;
        if (bottom > box.box.y2)
            problems.push_back(engine::error_at(
                c.file, line,
                "the line takes " + std::to_string(lines.size()) +
                    " text lines and runs below the dialogue box; shorten it or split it over "
                    "two frames"));
    };
    for (const auto* list : {&c.tap, &c.reply})
        for (const block& b : *list)
            for (const step& s : b.steps) {
                if (const auto* l = std::get_if<steps::line>(&s))
                    check(l->text, b.line);
                else if (const auto* lp = std::get_if<steps::look_picker>(&s))
                    check(lp->text, b.line);
                else if (const auto* v = std::get_if<steps::variants>(&s))
                    for (const variant& one : v->by_option)
                        check(one.text, one.line);
            }
}

} // namespace

std::vector<engine::diagnostic> check_chapter(const chapter& c, const box_fit* fit) {
    auto problems = walker(c).run();
    if (fit)
        check_fit(c, *fit, problems);
    engine::sort_diagnostics(problems);
    return problems;
}

} // namespace story
