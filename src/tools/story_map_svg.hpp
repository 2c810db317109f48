// Lays a story map out with Graphviz's layout library and writes it as SVG: the ungated
// frames in one straight column, gated blocks and options beside it, each node linked to its
// line in the chapter file.
#pragma once

#include "tools/story_map.hpp"

#include <string>

namespace tools {

struct map_links {
    std::string shown_file; // "chapters/chapter_03.story", for the tooltips
    std::string href;       // the link to the chapter file from where the SVG is written
};

// The SVG text, or an empty string if Graphviz could not lay the map out (then `problem`
// says why).
std::string story_map_svg(const story_map& m, const map_links& links, std::string& problem);

} // namespace tools
