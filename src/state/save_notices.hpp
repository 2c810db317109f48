// What the player is told when a save could not be written or a damaged save was put aside,
// shown in the game's own message box ("#" starts a new text line).
#pragma once

#include <filesystem>
#include <string>

namespace state {

inline std::string not_saved_notice(const std::string& problem) {
    return "Your progress could not be saved:#" + problem +
           ".#The story goes on; the game will try again at the end of the next chapter.";
}

// `kept`: where the damaged file is now; `restored`: an earlier good save was read instead.
inline std::string put_aside_notice(const std::filesystem::path& kept, bool restored = false) {
    std::string where = kept.filename().string();
    if (kept.has_parent_path())
        where = kept.parent_path().string() + "/#" + where; // the folder, then the file
    return "Your saved game was damaged, so it was put aside as#" + where +
           (restored ? "#The game goes on from the save before it." : "");
}

} // namespace state
