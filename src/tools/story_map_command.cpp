// jadekey --story-map DIR: one SVG story map per chapter and an index page that links them.
#include "engine/diagnostics.hpp"
#include "engine/ini_file.hpp"
#include "story/screen_names.hpp"
#include "tools/commands.hpp"
#include "tools/story_map_svg.hpp"
#include "tools/writer_chapters.hpp"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace tools {

namespace {

// Each character is replaced in a single pass, so the ampersand of a new "&lt;" is not escaped
// again. Quotes pass through: the result belongs between tags, not in an attribute value.
std::string html_text(const std::string& text) {
    std::string out;
    for (const char ch : text)
        out += ch == '&' ? "&amp;" : ch == '<' ? "&lt;" : ch == '>' ? "&gt;" : std::string(1, ch);
    return out;
}

// Filled by position in story_maps, so the order of the fields matters: the three counts are all
// ints and a swap would still compile.
struct chapter_entry {
    int number;
    std::string title, svg;
    int frames, choices, nodes;
};

// One row per entry, in the order given. The link is a bare file name, so the page has to lie in
// the same folder as the maps.
std::string index_page(const std::vector<chapter_entry>& chapters) {
    std::string html = R"(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>The Jade Key: story maps</title>
<style>
body { font-family: Helvetica, Arial, sans-serif; margin: 2em; color: #222; }
td, th { padding: 0.2em 0.8em; text-align: left; }
.key span { display: inline-block; padding: 0.1em 0.5em; margin-right: 0.4em; border-radius: 4px; }
</style></head><body>
<h1>The Jade Key: story maps</h1>
<p>Each map shows a chapter's frames from the title card down. The frames every path plays
stand in the middle column; a gated block stands beside it and the paths meet again below.
Every box names its frames and, at its top right, its line in the chapter file; a click
opens the file. A long run of plain lines is one box that says how many lines it holds.</p>
<p class="key"><span style="background:#ffe9a8">choice</span><span style="background:#fff7d6">option and what it changes</span><span style="background:#dceeff">reply</span><span style="background:#fde3c8">a frame with both a reply and a tap block</span><span style="background:#f1e8fb">gated block</span><span style="background:#e6e6e6">end</span></p>
<table><tr><th>Chapter</th><th>Title</th><th>Frames</th><th>Choices</th><th>Map</th></tr>
)";
    for (const chapter_entry& c : chapters)
        html += "<tr><td>" + std::to_string(c.number) + "</td><td>" + html_text(c.title) +
                "</td><td>" + std::to_string(c.frames) + "</td><td>" + std::to_string(c.choices) +
                "</td><td><a href=\"" + c.svg + "\">" + c.svg + "</a></td></tr>\n";
    return html + "</table></body></html>\n";
}

} // namespace

// One failing chapter does not stop the rest: it is reported, gets no row in the index and turns
// the exit code to 1.
int story_maps(const run_options& options, const std::string& out_dir) {
    const writer_chapters source = load_writer_chapters(options.assets, options.chapters_dir);
    for (const auto& line : engine::text_lines(source.loaded.problems))
        std::cerr << "jadekey: " << line << "\n";
    if (source.loaded.chapters.empty()) {
        std::cerr << "jadekey: no chapter to map in " << source.shown << "\n";
        return 1;
    }
    namespace fs = std::filesystem;
    // With an error code these calls report trouble without throwing.
    std::error_code ec;
    fs::create_directories(out_dir, ec);
    // Both folders are made absolute, with links and dots resolved, because lexically_relative
    // below compares only the text of the paths. From /w/maps to /w/data/chapters it gives
    // "../data/chapters", which keeps the links working when the whole tree moves.
    const fs::path out = fs::weakly_canonical(fs::absolute(out_dir, ec), ec);
    const fs::path chapters = fs::weakly_canonical(fs::absolute(source.dir, ec), ec);

    std::vector<chapter_entry> written;
    story_map_layout layout; // one Graphviz context for every chapter of the run
    // Problems from loading count as a failure even if every map is then written.
    bool failed = !source.loaded.problems.empty();
    for (const story::chapter& c : source.loaded.chapters) {
        const std::string name = story::controller_kind(c.number);
        const story_map m = build_story_map(c);
        map_links links;
        links.shown_file = c.file;
        links.href = (chapters / (name + ".story")).lexically_relative(out).generic_string();
        std::string problem;
        const std::string svg = layout.svg(m, links, problem);
        // An empty SVG means the layout failed and `problem` says why; the write is then not
        // tried. When only the write fails, `problem` is empty and the message ends without a
        // reason.
        if (svg.empty() || !engine::write_file_atomically(out / (name + ".svg"), svg)) {
            std::cerr << "jadekey: " << c.file << ": cannot write its map"
                      << (problem.empty() ? "" : ": " + problem) << "\n";
            failed = true;
            continue;
        }
        // Only the choice nodes count; their options are nodes of their own and would inflate the
        // number.
        int choices = 0;
        for (const map_node& n : m.nodes)
            choices += n.what == map_node::kind::choice ? 1 : 0;
        written.push_back({c.number, c.title, name + ".svg", c.end_frame + 2, choices,
                           static_cast<int>(m.nodes.size())});
    }
    // Written last, from the maps that succeeded, so it links no map that failed in this run.
    if (!engine::write_file_atomically(out / "index.html", index_page(written))) {
        std::cerr << "jadekey: cannot write " << (out / "index.html").string() << "\n";
        return 1;
    }
    std::cout << written.size() << " story map" << (written.size() == 1 ? "" : "s")
              << " and index.html written to " << out_dir << "\n";
    return failed ? 1 : 0;
}

} // namespace tools
