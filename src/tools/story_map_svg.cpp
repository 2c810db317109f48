/*
 * Draws a story map as SVG by handing it to Graphviz's "dot" layout. Each map node becomes a box
 * whose label is a small HTML table and whose colours follow its kind, and each box links to its
 * line in the chapter file. Nodes are made before edges, since an edge is attached by looking up
 * both ends by id. The Graphviz context lives as long as the layout object and serves one graph
 * after another; each graph is released before svg returns. Failures come back as an empty text
 * with the reason in `problem`.
 */
#include "tools/story_map_svg.hpp"

#include <gvc.h>

#include <map>
#include <memory>
#include <set>

namespace tools {

namespace {

// Counted in bytes, so a line with accented letters breaks a little earlier than a plain one.
constexpr std::size_t wrap_at = 44;        // characters to a text line in a node
constexpr std::size_t line_text_lines = 3; // a line's text is cut after this many
constexpr std::size_t variant_chars = 52;  // one text line per variant

// For text inside an HTML label, where a bare markup character would break Graphviz's parsing of
// the whole label. Apply it once, to plain text only: a second pass would turn "&amp;" into
// "&amp;amp;".
std::string escaped(const std::string& text) {
    std::string out;
    for (const char ch : text)
        switch (ch) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '#':
            out += ' '; // a text line break in the box: a blank here
            break;
        default:
            out += ch;
        }
    return out;
}

// Cuts `text` to at most `chars` bytes at a blank, without splitting a UTF-8 character.
std::string cut(const std::string& text, std::size_t chars) {
    if (text.size() <= chars)
        return text;
    // The search starts at `chars` itself, so a blank just past the limit still allows a
    // full-length cut. A last blank in the first half would waste too much room: with 44, a blank
    // at 20 is below 22 and the cut falls at 44 instead.
    std::size_t end = text.rfind(' ', chars);
    if (end == std::string::npos || end < chars / 2) {
        end = chars;
        // Bytes of the form 10xxxxxx continue a character. Stepping back to its first byte leaves
        // the whole character out. The ellipsis comes on top of the limit.
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end;
    }
    return text.substr(0, end) + "\xE2\x80\xA6"; // an ellipsis
}

// The text in lines of about `wrap_at` characters, at most `max_lines`, for an HTML label.
std::string wrapped(const std::string& text, std::size_t max_lines) {
    std::string out, line;
    std::size_t lines = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t end = text.find(' ', i);
        if (end == std::string::npos)
            end = text.size();
        const std::string word = text.substr(i, end - i);
        i = end + 1;
        // Lengths are measured before escaping, so an "&amp;" counts as one and no entity is
        // split. A word longer than the limit stands whole on a line of its own.
        if (!line.empty() && line.size() + 1 + word.size() > wrap_at) {
            // Reached only when another word is waiting, so a text that exactly fills its last
            // line gets no ellipsis.
            if (++lines == max_lines) {
                out += escaped(line) + "\xE2\x80\xA6";
                return out;
            }
            out += escaped(line) + "<BR ALIGN=\"LEFT\"/>";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    return out + escaped(line);
}

std::string frames_text(const map_node& n) {
    return n.first_frame == n.last_frame
               ? std::to_string(n.first_frame)
               : std::to_string(n.first_frame) + "\xE2\x80\x93" + std::to_string(n.last_frame);
}

// An empty result means the kind needs no words; label_of then leaves out the separating dot too.
std::string kind_text(const map_node& n) {
    using k = map_node::kind;
    switch (n.what) {
    case k::run:
        return std::to_string(n.lines) + " lines";
    case k::choice:
        return "choice";
    case k::reply:
        return n.tap_or_wait ? "reply (a tap during the wait skips it)" : "reply";
    case k::look:
        return "look picker";
    case k::name:
        return "name";
    case k::end:
        return "end";
    case k::leave:
        return "final frame";
    default:
        return n.tap_or_wait ? "tap during the wait" : "";
    }
}

// Spans two columns because the head row of label_of has two cells, frames on the left and line
// number on the right. The cell goes in as markup, so its text must be escaped already.
std::string row(const std::string& cell) {
    return "<TR><TD ALIGN=\"LEFT\" BALIGN=\"LEFT\" COLSPAN=\"2\">" + cell + "</TD></TR>";
}

// Like row, takes finished markup: callers escape first, and may pass tags such as <B>.
std::string small(const std::string& text, const char* colour) {
    return std::string("<FONT POINT-SIZE=\"8\" COLOR=\"") + colour + "\">" + text + "</FONT>";
}

// Titles and options return early with a short table; the other kinds get the head row, then text,
// variants and notes.
std::string label_of(const map_node& n) {
    using k = map_node::kind;
    std::string html = "<TABLE BORDER=\"0\" CELLBORDER=\"0\" CELLSPACING=\"0\" CELLPADDING=\"1\">";
    if (n.what == k::title) {
        html += row("<B>" + escaped(n.text) + "</B>");
        // A title node must carry at least one note, since front() on an empty list is undefined.
        html += row(small(escaped(n.notes.front()), "#7a4e00"));
        return html + "</TABLE>";
    }
    if (n.what == k::option) {
        html += row("<B>" + escaped(n.text) + "</B>");
        if (!n.changes.empty())
            html += row(small(escaped(n.changes), "#2f6b1f"));
        return html + "</TABLE>";
    }
    std::string head = frames_text(n);
    if (const std::string what = kind_text(n); !what.empty())
        head += " \xC2\xB7 " + what;
    if (!n.gate.empty())
        head += " \xC2\xB7 <B>" + escaped(n.gate) + "</B>";
    html += "<TR><TD ALIGN=\"LEFT\">" + small(head, "#555555") + "</TD><TD ALIGN=\"RIGHT\">" +
            small(":" + std::to_string(n.line), "#999999") + "</TD></TR>";
    // A run names its speakers and shows one shortened line, standing in for all the lines it
    // holds.
    if (n.what == k::run) {
        html += row(small(wrapped(n.speaker, 2), "#333333"));
        html += row("<I>" + escaped(cut(n.text, wrap_at)) + "</I>");
    } else if (!n.text.empty() || !n.speaker.empty()) {
        // Narration, with no speaker or the speaker "story", gets no name before it.
        const std::string who = n.speaker.empty() || n.speaker == "story" ? "" : n.speaker + ": ";
        html += row(wrapped(who + n.text, n.what == k::choice ? 4 : line_text_lines));
    }
    for (const std::string& v : n.by_option)
        html += row(escaped(cut(v, variant_chars)));
    if (!n.notes.empty()) {
        std::string notes;
        for (std::string note : n.notes) {
            // A note is never split over two text lines: its blanks do not break.
            for (std::size_t at; (at = note.find(' ')) != std::string::npos;)
                note.replace(at, 1, "\xC2\xA0");
            // The blank after each comma stays ordinary, so wrapped can break between notes and
            // nowhere else.
            notes += (notes.empty() ? "" : ", ") + note;
        }
        html += row(small("<I>" + wrapped(notes, 3) + "</I>", "#7a4e00"));
    }
    return html + "</TABLE>";
}

struct look {
    const char* fill;
    const char* border;
    const char* style;
};

// The order decides. A frame with both a reply and a tap block takes its orange even though it is
// a reply, and a gated choice keeps the choice colour, because the gate is looked at only for
// kinds without a colour of their own.
look look_of(const map_node& n) {
    using k = map_node::kind;
    if (n.tap_or_wait)
        return {"#fde3c8", "#d9730d", "rounded,filled,bold"};
    switch (n.what) {
    case k::title:
        return {"#efe6ff", "#6b4fbb", "rounded,filled,bold"};
    case k::choice:
        return {"#ffe9a8", "#b08500", "rounded,filled,bold"};
    case k::option:
        return {"#fff7d6", "#b08500", "rounded,filled"};
    case k::reply:
        return {"#dceeff", "#2f6fb0", "rounded,filled,dashed"};
    case k::end:
    case k::leave:
        return {"#e6e6e6", "#777777", "rounded,filled"};
    default:
        break;
    }
    if (!n.gate.empty())
        return {"#f1e8fb", "#7d5aa6", "rounded,filled"};
    return {"#ffffff", "#8c8c8c", "rounded,filled"};
}

// Graphviz takes its names and values as writable C strings.
void set(void* object, const std::string& name, const std::string& value) {
    // agsafeset declares the attribute if the graph does not know it yet, with the empty default.
    // So "group", set on spine nodes alone, is empty on the others.
    std::string n = name, v = value, empty;
    agsafeset(object, n.data(), v.data(), empty.data());
}

// A text Graphviz shows as written. It reads a tooltip's escapes (\G, \N, \L, and \\ for a
// backslash) twice over, so each backslash goes in as four.
std::string literal(const std::string& text) {
    std::string out;
    for (const char ch : text)
        out += ch == '\\' ? std::string(4, '\\') : std::string(1, ch);
    return out;
}

// Runs on each way out of svg, the early returns included. The layout goes before the graph it
// belongs to, and the context must still be alive at that point.
struct graph_closer {
    GVC_t* gvc;
    void operator()(Agraph_t* g) const {
        gvFreeLayout(gvc, g);
        agclose(g);
    }
};

} // namespace

// Encodes byte by byte, so "é" becomes "%C3%A9". The slash stays, to keep folders apart, and a "#"
// in a name becomes "%23", so it cannot be taken for the start of the fragment that svg appends.
std::string url_path(const std::string& path) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : path) {
        // Unsigned, because a negative char would index outside `hex` below.
        const auto c = static_cast<unsigned char>(ch);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '~' ||
                           c == '/';
        if (plain) {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// gvContext may give null; svg checks for that on each call, so constructing the object does not
// fail.
story_map_layout::story_map_layout() : gvc_(gvContext()) {}

story_map_layout::~story_map_layout() {
    if (gvc_)
        gvFreeContext(static_cast<GVC_t*>(gvc_));
}

std::string story_map_layout::svg(const story_map& m, const map_links& links,
                                  std::string& problem) {
    GVC_t* const gvc = static_cast<GVC_t*>(gvc_);
    if (!gvc) {
        problem = "Graphviz did not start";
        return {};
    }
    std::string name = "chapter_" + std::to_string(m.chapter);
    const std::unique_ptr<Agraph_t, graph_closer> g(agopen(name.data(), Agdirected, nullptr),
                                                    graph_closer{gvc});
    Agraph_t* graph = g.get();
    set(graph, "rankdir", "TB");
    set(graph, "nodesep", "0.2");
    set(graph, "ranksep", "0.22");
    set(graph, "fontname", "Helvetica");
    set(graph, "bgcolor", "white");
    set(graph, "tooltip", literal(links.shown_file));

    // Edges name their ends by id, and this finds the Graphviz node for each.
    std::map<std::string, Agnode_t*> made;
    for (const map_node& n : m.nodes) {
        std::string id = n.id;
        Agnode_t* node = agnode(graph, id.data(), 1);
        made[n.id] = node;
        const look l = look_of(n);
        set(node, "shape", "box");
        set(node, "style", l.style);
        set(node, "fillcolor", l.fill);
        set(node, "color", l.border);
        set(node, "fontname", "Helvetica");
        set(node, "fontsize", "10");
        set(node, "margin", "0.06,0.03");
        if (n.on_spine)
            set(node, "group", "spine");
        if (n.what == map_node::kind::choice)
            set(node, "ordering", "out"); // the options stand in their order, A first
        const std::string where = links.shown_file + ":" + std::to_string(n.line);
        set(node, "tooltip", literal(where));
        set(node, "URL",
            url_path(links.href) + "#line=" + std::to_string(n.line > 0 ? n.line - 1 : 0));
        std::string label = label_of(n);
        // agstrdup_html marks the string as HTML; set would pass the same text as a plain label
        // and the tags would show. The attribute keeps its own reference, so ours is released
        // right after.
        char* html = agstrdup_html(graph, label.data());
        std::string key = "label", plain_default = "\\N";
        agsafeset(node, key.data(), html, plain_default.data());
        agstrfree(graph, html);
    }
    std::set<std::string> labelled; // one label says it for every edge into a node
    for (const map_edge& e : m.edges) {
        const auto from = made.find(e.from), to = made.find(e.to);
        // An edge to an id without a node is left out, and the map is drawn without it.
        if (from == made.end() || to == made.end())
            continue;
        std::string none;
        Agedge_t* edge = agedge(graph, from->second, to->second, none.data(), 1);
        set(edge, "color", "#7f7f7f");
        set(edge, "arrowsize", "0.6");
        const map_node* a = m.find(e.from);
        const map_node* b = m.find(e.to);
        // The column of ungated frames pulls hardest, so it stays straight.
        set(edge, "weight", a && b && a->on_spine && b->on_spine ? "8" : "1");
        // The insert runs only for an edge that has a label, so an unlabelled edge does not use up
        // its target's one label. The first labelled edge wins.
        if (!e.label.empty() && labelled.insert(e.to).second) {
            set(edge, "label", e.label);
            set(edge, "fontsize", "8");
            set(edge, "fontname", "Helvetica");
            set(edge, "fontcolor", "#d9730d");
        }
    }

    if (gvLayout(gvc, graph, "dot") != 0) {
        problem = "Graphviz could not lay out the map";
        return {};
    }
    char* data = nullptr;
    unsigned int length = 0;
    if (gvRenderData(gvc, graph, "svg", &data, &length) != 0 || !data) {
        problem = "Graphviz could not write SVG";
        return {};
    }
    // Copied by length before Graphviz's buffer is freed, so the returned text owns its bytes.
    std::string svg(data, length);
    gvFreeRenderData(data);
    return svg;
}

} // namespace tools
