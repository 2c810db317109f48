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

// Graphviz's layout for a whole run: one context for every map (Graphviz keeps what it
// measured of the text between maps, so its context lives as long as the maps it lays out).
class story_map_layout {
  public:
    story_map_layout();
    ~story_map_layout();
    story_map_layout(const story_map_layout&) = delete;
    story_map_layout& operator=(const story_map_layout&) = delete;

    // The SVG text, or an empty string if Graphviz could not lay the map out (then `problem`
    // says why).
    std::string svg(const story_map& m, const map_links& links, std::string& problem);

  private:
    void* gvc_; // Graphviz's context (GVC_t), kept out of this header
};

// A link's path with every character a URL or Graphviz would read as something else
// (blanks, quotes, backslashes, '#', '%', control bytes...) written as %XX.
std::string url_path(const std::string& path);

} // namespace tools
