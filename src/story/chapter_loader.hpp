// Reads chapter scripts (chapters/chapter_NN.story) into the block model. Every problem is
// reported with its file and line, all problems of a file together.
#pragma once

#include "engine/diagnostics.hpp"
#include "story/chapter_model.hpp"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace story {

// What a script may name: the speakers with portraits, the tracks, effects and backdrops
// the game has. The loader's messages list the names from here.
struct known_names {
    std::set<std::string> speakers;
    std::set<std::string> tracks;
    std::set<std::string> sounds;
    std::set<int> backdrops;
};

struct load_result {
    std::vector<chapter> chapters; // in chapter order
    std::set<int> files;           // the numbers of the chapter files found, read or not
    std::vector<engine::diagnostic> problems;
};

// Parses one script. `file` is the name used in messages.
std::optional<chapter> parse_chapter(const std::string& text, const std::string& file,
                                     const known_names& names,
                                     std::vector<engine::diagnostic>& problems);
// Loads every chapter_NN.story in `dir`, in order of their numbers. Messages name the files
// as `shown_dir`/chapter_NN.story (the folder as the user gave it, say).
load_result load_chapters(const std::filesystem::path& dir, const known_names& names,
                          const std::string& shown_dir = "chapters");

} // namespace story
