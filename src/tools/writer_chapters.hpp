// The chapters the writers' tools read: the game's own, or those in a folder given on the
// command line, loaded with the names the game's data has, as --check loads them.
#pragma once

#include "platform/asset_paths.hpp"
#include "story/chapter_loader.hpp"

#include <filesystem>
#include <string>

namespace tools {

struct writer_chapters {
    story::load_result loaded;
    std::filesystem::path dir; // where the chapter files are
    std::string shown;         // the folder as messages name it: "chapters", or as given
};

// `dir` empty: the game's own chapters. Problems of loading are in `loaded.problems`.
writer_chapters load_writer_chapters(const platform::asset_paths& assets, const std::string& dir);

} // namespace tools
