// Where the game's data lives on disk: one folder with art/, chapters/, fonts/, music/,
// sound/ and settings.ini, found beside the program or where it is installed, unless the
// command line names another.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

struct asset_paths {
    std::filesystem::path root;

    std::filesystem::path backdrop(int number) const;
    std::filesystem::path sprite(const std::string& source, int sub_image) const;
    std::filesystem::path sprites_dir() const { return root / "art" / "sprites"; }
    std::filesystem::path fonts_dir() const { return root / "fonts"; }
    std::filesystem::path music(const std::string& name) const;
    std::filesystem::path sound(const std::string& name) const;
    std::filesystem::path chapters_dir() const { return root / "chapters"; }
    std::filesystem::path settings() const { return root / "settings.ini"; }
};

// The data folder beside the running program (`data/` next to it), else the installed one
// (`../share/games/jadekey` from the program's folder), or `override_dir` when set.
asset_paths find_assets(const char* argv0, const std::string& override_dir);

} // namespace platform
