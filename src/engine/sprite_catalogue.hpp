// Sizes, origins and sub-image counts of the game's pictures, known without decoding them,
// so hit areas and look counts are ready before any picture is loaded.
#pragma once

#include "engine/diagnostics.hpp"
#include "engine/geometry.hpp"
#include "engine/late_files.hpp"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace engine {

struct sprite_info {
    int frames = 0;
    double width = 0; // logical units
    double height = 0;
    vec2 origin;
    std::string source; // file stem of the pictures (a sprite may borrow another's)
};

class sprite_catalogue {
  public:
    // Reads every *.ini in `sprites_dir` and the PNG headers of NAME_K.png beside them.
    // Problems are added to `problems`, each about a file as a whole. A picture still to
    // come (in `late`) counts with the size the list gives for it.
    void load(const std::filesystem::path& sprites_dir, std::vector<diagnostic>& problems,
              const late_files* late = nullptr);
    void add(const std::string& name, sprite_info info) { sprites_[name] = std::move(info); }
    const sprite_info* find(const std::string& name) const;
    const std::map<std::string, sprite_info>& all() const { return sprites_; }

  private:
    std::map<std::string, sprite_info> sprites_;
};

// Width and height of a PNG from its header; false when the file is not a readable PNG.
bool read_png_size(const std::filesystem::path& file, int& width, int& height);

} // namespace engine
