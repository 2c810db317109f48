// jadekey-story-map: the story maps of `jadekey --story-map`, in a program of their own so
// that Graphviz and the libraries it brings are never mapped into the game's process. The
// game starts it from beside itself with the folder to write in and where the data is:
//
//   jadekey-story-map --out DIR --data DIR [--chapters DIR]
#include "engine/left_writes.hpp"
#include "tools/commands.hpp"

#include <iostream>
#include <string>

namespace {

int usage() {
    std::cerr << "usage: jadekey-story-map --out DIR --data DIR [--chapters DIR] (run through "
                 "`jadekey --story-map`)\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    engine::keep_large_writes_from_ending_the_program();
    tools::run_options options;
    std::string out_dir, data_dir;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 < argc && arg == "--out")
            out_dir = argv[++i];
        else if (i + 1 < argc && arg == "--data")
            data_dir = argv[++i];
        else if (i + 1 < argc && arg == "--chapters")
            options.chapters_dir = argv[++i];
        else
            return usage();
    }
    if (out_dir.empty() || data_dir.empty())
        return usage();
    options.assets = platform::find_assets(argc > 0 ? argv[0] : nullptr, data_dir);
    return tools::story_maps(options, out_dir);
}
