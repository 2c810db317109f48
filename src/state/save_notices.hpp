// What the player is told when a save could not be written or a damaged save was put aside,
// shown in the game's own message box ("#" starts a new text line), in the catalogue's
// language.
#pragma once

#include "engine/ui_texts.hpp"

#include <filesystem>
#include <string>

namespace state {

inline std::string not_saved_notice(const std::string& problem,
                                    const engine::catalogue& words = {}) {
    return engine::filled(engine::shown(words, engine::texts::not_saved), "problem", problem);
}

// `kept`: where the damaged file is now; `restored`: an earlier good save was read instead.
inline std::string put_aside_notice(const std::filesystem::path& kept, bool restored = false,
                                    const engine::catalogue& words = {}) {
    std::string where = kept.filename().string();
    if (kept.has_parent_path())
        where = kept.parent_path().string() + "/#" + where; // the folder, then the file
    return engine::filled(engine::shown(words, engine::texts::put_aside), "where", where) +
           (restored ? engine::shown(words, engine::texts::put_aside_restored) : "");
}

} // namespace state
