// Files of the game's data that are not there when the game starts but arrive while it plays
// (the browser fetches them in the background, in the order the story needs them). The list
// comes with the data, as late_files.txt; a data folder without it has every file in place,
// and nothing here changes how the game reads it.
#pragma once

#include "engine/diagnostics.hpp"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace engine {

struct late_file {
    std::string path;         // inside the data folder, e.g. "art/backdrops/backdrop_09.png"
    std::uintmax_t bytes = 0; // its size once whole
    int width = 0;            // a picture's size in pixels, known before it arrives
    int height = 0;
    enum class state { coming, here, damaged } now = state::coming;
    std::string problem; // why a damaged file is refused
};

class late_files {
  public:
    // Reads DATA/late_files.txt: one file a line, "PATH BYTES" or, for a picture,
    // "PATH BYTES WIDTH HEIGHT", in the order they will arrive. No list: nothing comes late.
    static late_files read(const std::filesystem::path& data_dir,
                           std::vector<diagnostic>& problems);
    static constexpr const char* list_name = "late_files.txt";

    bool empty() const { return files_.empty(); }
    const std::filesystem::path& root() const { return root_; }
    // The entry for a file (a path inside the data folder or under root()); null when the
    // file was never late.
    const late_file* find(const std::filesystem::path& file) const;
    // Listed and not yet arrived whole: the game waits for it rather than use it.
    bool coming(const std::filesystem::path& file) const;
    // Listed and arrived damaged: never used; the problem names the file.
    bool damaged(const std::filesystem::path& file) const;
    // The file is in place: checked as the game's start checks the files it has then. Gives
    // the problem ("" when it is whole) and remembers it.
    std::string arrived(const std::filesystem::path& file);
    // Every listed file in the given folder of the data ("music", "art/backdrops").
    std::vector<const late_file*> in_folder(const std::string& folder) const;
    const std::vector<late_file>& files() const { return files_; }

  private:
    std::string key(const std::filesystem::path& file) const;
    late_file* find_mutable(const std::filesystem::path& file);

    std::filesystem::path root_;
    std::vector<late_file> files_;
    std::map<std::string, std::size_t> index_;
};

} // namespace engine
