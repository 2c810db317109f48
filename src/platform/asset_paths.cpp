/*
 * Builds the paths of the game's files under one data folder, which find_assets() chooses. The
 * path builders only join names and do not check that a file exists.
 */
#include "platform/asset_paths.hpp"

#include <cstdio>

namespace platform {

std::filesystem::path asset_paths::backdrop(int number) const {
    char name[32];
    // Pads to two digits at least: 7 gives backdrop_07.png, 120 gives backdrop_120.png.
    std::snprintf(name, sizeof name, "backdrop_%02d.png", number);
    return root / "art" / "backdrops" / name;
}

std::filesystem::path asset_paths::sprite(const std::string& source, int sub_image) const {
    return sprites_dir() / (source + "_" + std::to_string(sub_image) + ".png");
}

std::filesystem::path asset_paths::music(const std::string& name) const {
    return root / "music" / (name + ".ogg");
}

std::filesystem::path asset_paths::sound(const std::string& name) const {
    return root / "sound" / (name + ".ogg");
}

asset_paths find_assets(const char* argv0, const std::string& override_dir) {
    namespace fs = std::filesystem;
    // Taken as given, with no look at the disk and no fallback.
    if (!override_dir.empty())
        return {fs::path(override_dir)};
    std::error_code ec;
    fs::path exe = fs::canonical("/proc/self/exe", ec);
    if (ec)
        exe = fs::absolute(argv0 ? argv0 : "jadekey", ec);
    // The build puts data/ beside the program; an installed game keeps its data where the
    // games of the system keep theirs, /usr/share/games/jadekey for /usr/games/jadekey.
    const fs::path beside = exe.parent_path() / "data";
    const fs::path installed = exe.parent_path().parent_path() / "share" / "games" / "jadekey";
    // The folder beside the program wins when both exist, and is also the answer when neither
    // does. Passing ec makes a failed lookup count as false instead of throwing.
    if (!fs::is_directory(beside, ec) && fs::is_directory(installed, ec))
        return {installed};
    return {beside};
}

} // namespace platform
