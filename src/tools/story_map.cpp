/*
 * Turns a chapter into a graph of nodes and edges. The path walk reports its steps to a log; the
 * chapter's blocks become nodes, the logged steps become edges, and each option taken gets a node
 * between its choice and what follows. Long runs of plain lines are then folded into single nodes
 * and the result is sorted by frame. Nodes and edges are tied together only by id strings, so both
 * sides must build them with block_id() and option_id(). Folding counts the edges at each node, so
 * it has to wait until the graph is complete.
 */
#include "tools/story_map.hpp"

#include "story/path_walk.hpp"
#include "tools/block_reading.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace tools {

namespace {

// Every step of the checker's walk, as it was told.
class step_log final : public story::path_visitor {
  public:
    // The block is kept by address and read after the walk, so the chapter must outlive the log.
    // An option of -1 means the step took none, and an empty `to` means the walk gave no point
    // after it.
    struct one_step {
        story::walk_point from;
        const story::block* b = nullptr;
        int option = -1;
        std::optional<story::walk_point> to;
    };

    void start(const story::walk_point& at) override { starts.insert(at); }
    void step(const story::walk_point& from, const story::block& b, int option,
              const story::walk_point* to) override {
        steps.push_back({from, &b, option, to ? std::optional(*to) : std::nullopt});
        // Positions are stored, not pointers, because the vector moves its elements as it grows.
        leaving[from].push_back(steps.size() - 1);
    }

    std::set<story::walk_point> starts;
    std::vector<one_step> steps;
    std::map<story::walk_point, std::vector<std::size_t>> leaving; // steps by where they begin
};

// The end frame and the final frame after it stand on the same line of the file.
std::string block_id(const story::block& b) {
    return "b" + std::to_string(b.line) + "f" + std::to_string(b.frame) + (b.reply ? "r" : "");
}

// A change of backdrop or music begins a scene: a run of lines does not go on through it.
bool begins_scene(const map_node& n) {
    return std::any_of(n.notes.begin(), n.notes.end(), [](const std::string& note) {
        // rfind from position 0 tests only the start of the note, so the word later in a note does
        // not count.
        return note.rfind("backdrop ", 0) == 0 || note.rfind("music ", 0) == 0;
    });
}

std::string option_id(const story::block& b, int option) {
    return block_id(b) + static_cast<char>('A' + option);
}

// Builds the node from what read_block() makes of the block. A block without a gate lies on the
// spine; tap_or_wait marks one that shares its frame with a block of the other list.
map_node node_for(const story::block& b, bool tap_or_wait) {
    const block_reading r = read_block(b);
    using k = block_reading::kind;
    map_node n;
    n.id = block_id(b);
    n.first_frame = n.last_frame = b.frame;
    n.line = b.line;
    n.gate = gate_text(b);
    n.speaker = r.speaker;
    n.text = r.what == k::leave ? "opens " + r.opens : r.text;
    for (const story::variant& v : r.by_option)
        n.by_option.push_back(std::string(1, static_cast<char>('A' + v.option)) + "  " +
                              (v.speaker ? *v.speaker + ": " : "") + v.text);
    n.notes = r.notes;
    n.tap_or_wait = tap_or_wait;
    n.on_spine = n.gate.empty();
    switch (r.what) {
    case k::line:
        n.what = map_node::kind::line;
        break;
    case k::choice:
        n.what = map_node::kind::choice;
        break;
    case k::reply:
        n.what = map_node::kind::reply;
        break;
    case k::look:
        n.what = map_node::kind::look;
        break;
    case k::name:
        n.what = map_node::kind::name;
        break;
    case k::end:
        n.what = map_node::kind::end;
        break;
    case k::leave:
        n.what = map_node::kind::leave;
        break;
    }
    return n;
}

// Folds each long run of plain lines, one after another on every path, into one node.
void fold_runs(story_map& m, const std::set<std::string>& plain) {
    std::map<std::string, std::vector<std::string>> out, in;
    for (const map_edge& e : m.edges) {
        out[e.from].push_back(e.to);
        in[e.to].push_back(e.from);
    }
    // The next line joins only if it is the sole way on and this is the sole way in, both have the
    // same gate, and no scene begins there. A fork, a join or a change of gate thus stays visible
    // in the map.
    auto next_in_run = [&](const std::string& id) -> std::optional<std::string> {
        const auto& after = out[id];
        if (after.size() != 1 || !plain.count(after[0]) || in[after[0]].size() != 1 ||
            begins_scene(*m.find(after[0])) || m.find(after[0])->gate != m.find(id)->gate)
            return std::nullopt;
        return after[0];
    };
    std::map<std::string, std::string> folded_into; // node id -> run id
    std::vector<map_node> runs;
    for (const map_node& n : m.nodes) {
        if (!plain.count(n.id) || folded_into.count(n.id))
            continue;
        // A run starts where no plain line leads into this one alone.
        const auto& before = in[n.id];
        // The same test seen from the other side: a line that its predecessor would take in is
        // left to the run that starts earlier. Without this, a run could begin in the middle of
        // another.
        if (before.size() == 1 && plain.count(before[0]) && out[before[0]].size() == 1 &&
            !begins_scene(n) && m.find(before[0])->gate == n.gate)
            continue;
        std::vector<std::string> chain{n.id};
        while (auto next = next_in_run(chain.back())) {
            // A chain that came round to one of its own lines would otherwise grow without end.
            if (std::find(chain.begin(), chain.end(), *next) != chain.end())
                break;
            chain.push_back(*next);
        }
        if (static_cast<int>(chain.size()) < fold_at_least)
            continue;
        map_node run;
        run.what = map_node::kind::run;
        run.id = "r" + std::to_string(n.line);
        run.gate = n.gate;
        run.on_spine = n.on_spine;
        run.lines = static_cast<int>(chain.size());
        std::vector<std::string> speakers;
        for (const std::string& id : chain) {
            const map_node& one = *m.find(id);
            if (id == chain.front()) {
                run.first_frame = one.first_frame;
                run.line = one.line;
                run.text = one.text;
            }
            run.last_frame = one.last_frame;
            if (!one.speaker.empty() &&
                std::find(speakers.begin(), speakers.end(), one.speaker) == speakers.end())
                speakers.push_back(one.speaker);
            // A note from a later line gets its frame, such as " at 17", since the run's own first
            // frame would no longer tell where it belongs.
            for (const std::string& note : one.notes)
                run.notes.push_back(
                    id == chain.front() ? note : note + " at " + std::to_string(one.first_frame));
            folded_into[id] = run.id;
        }
        for (const std::string& s : speakers)
            run.speaker += (run.speaker.empty() ? "" : ", ") + s;
        runs.push_back(std::move(run));
    }
    // Folded nodes go only now, because the loop above walks m.nodes and looks lines up in it. The
    // runs land at the end until build_story_map() sorts.
    std::erase_if(m.nodes, [&](const map_node& n) { return folded_into.count(n.id) != 0; });
    m.nodes.insert(m.nodes.end(), runs.begin(), runs.end());
    std::vector<map_edge> edges;
    // Works on a copy of each edge so that its ends can be renamed. If b1, b2 and b3 fold into r1,
    // the two edges between them vanish, and one into b1 or out of b3 now touches r1. Edges that
    // become equal are kept once.
    for (map_edge e : m.edges) {
        const auto from = folded_into.find(e.from), to = folded_into.find(e.to);
        if (from != folded_into.end() && to != folded_into.end() && from->second == to->second)
            continue; // inside the run
        if (from != folded_into.end())
            e.from = from->second;
        if (to != folded_into.end())
            e.to = to->second;
        if (std::find(edges.begin(), edges.end(), e) == edges.end())
            edges.push_back(e);
    }
    m.edges = std::move(edges);
}

} // namespace

// Searches from the front; null when no node has the id. The pointer goes stale once nodes are
// added or removed.
const map_node* story_map::find(const std::string& id) const {
    for (const map_node& n : nodes)
        if (n.id == id)
            return &n;
    return nullptr;
}

story_map build_story_map(const story::chapter& c) {
    step_log log;
    story::walk_paths(c, log);

    story_map m;
    m.chapter = c.number;
    m.title = c.title;
    m.file = c.file;

    // Frames after a choice that hold a reply block and a tap block.
    std::set<int> reply_frames, both;
    for (const story::block& b : c.reply)
        reply_frames.insert(b.frame);
    for (const story::block& b : c.tap)
        if (reply_frames.count(b.frame))
            both.insert(b.frame);

    map_node title;
    title.what = map_node::kind::title;
    title.id = "title";
    title.text =
        c.label + "  " + c.title.substr(std::min(c.title.find_first_not_of(' '), c.title.size()));
    title.notes.push_back("music " + c.music);
    title.line = c.title_line;
    title.on_spine = true;
    // The title goes in first and must stay there: the sort at the end skips the first node.
    m.nodes.push_back(title);

    std::set<std::string> plain;
    for (const auto* list : {&c.tap, &c.reply})
        for (const story::block& b : *list) {
            m.nodes.push_back(node_for(b, both.count(b.frame) != 0));
            // Where a tap and a reply block share a frame, neither counts as plain, so folding
            // leaves both standing with their labelled edges.
            if (read_block(b).plain && !both.count(b.frame))
                plain.insert(block_id(b));
        }

    // The walk can pass the same pair of blocks from different points, so an edge equal in ends
    // and label is added once.
    auto add_edge = [&](map_edge e) {
        if (std::find(m.edges.begin(), m.edges.end(), e) == m.edges.end())
            m.edges.push_back(std::move(e));
    };
    std::set<int> options_made; // by the line of the choice's block, times three, plus option
    for (const story::walk_point& at : log.starts)
        for (const std::size_t i : log.leaving[at])
            add_edge({"title", block_id(*log.steps[i].b), ""});
    for (const auto& s : log.steps) {
        std::string from = block_id(*s.b);
        if (s.option >= 0) {
            const std::string id = option_id(*s.b, s.option);
            if (options_made.insert(s.b->line * 3 + s.option).second) {
                map_node o;
                o.what = map_node::kind::option;
                o.id = id;
                o.first_frame = o.last_frame = s.b->frame;
                o.line = s.b->line;
                // If no row or no matching option is found, the node keeps the choice's line and
                // has no text.
                if (const auto* row = c.choice_at(s.b->frame))
                    for (const story::option& opt : *row)
                        if (opt.index == s.option) {
                            o.text = std::string(1, static_cast<char>('A' + s.option)) + "  " +
                                     opt.label;
                            o.changes = changes_text(opt);
                            o.line = opt.line;
                        }
                m.nodes.push_back(o);
            }
            add_edge({from, id, ""});
            // From here the edges leave the option, so the path reads choice, option, next block.
            from = id;
        }
        if (!s.to)
            continue;
        // Each step that leaves the point reached names a block that can come next. Only after an
        // option, and only at a shared frame, does the label tell the reply block from the tap
        // block.
        for (const std::size_t i : log.leaving[*s.to]) {
            const story::block& next = *log.steps[i].b;
            std::string label;
            if (s.option >= 0 && both.count(next.frame))
                label = next.reply ? "after the wait" : "tap during the wait";
            add_edge({from, block_id(next), label});
        }
    }

    fold_runs(m, plain);
    // At equal frames false sorts before true, so a choice at frame 30 comes before its options,
    // which follow in line order. Being stable, the sort leaves ties as they were added.
    std::stable_sort(m.nodes.begin() + 1, m.nodes.end(), [](const map_node& a, const map_node& b) {
        return std::tuple(a.first_frame, a.what == map_node::kind::option, a.line) <
               std::tuple(b.first_frame, b.what == map_node::kind::option, b.line);
    });
    return m;
}

} // namespace tools
