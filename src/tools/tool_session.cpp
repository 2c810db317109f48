/*
 * Prepares a headless run: it settles where the save goes, loads the game's data and puts the
 * session on its first screen. The data has to be loaded before begin(), which looks the wanted
 * chapter up in it. Failures are told on standard error and show up as a false result, or as a
 * tool_save whose ready() is false.
 */
#include "tools/tool_session.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>

namespace tools {

tool_save::tool_save(const run_options& o) {
    if (!o.save_dir.empty()) {
        file_ = std::filesystem::path(o.save_dir) / "savegame.ini";
        return;
    }
    // Never the player's own save: a fresh folder of its own, with a name no one can guess.
    std::error_code ec;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    if (ec) {
        std::cerr << "jadekey: the temporary folder cannot be used (" << ec.message()
                  << "); give a folder for the save with --save-dir DIR\n";
        return;
    }
    // mkdtemp writes the folder's real name over the six X's, so it needs a writable string, and
    // pattern holds the finished path afterwards.
    std::string pattern = (temp / "jadekey-autoplay-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        std::cerr << "jadekey: cannot make a scratch folder for the save in " << temp.string()
                  << ": " << std::strerror(errno) << "; give one with --save-dir DIR\n";
        return;
    }
    scratch_ = pattern;
    file_ = scratch_ / "savegame.ini";
}

tool_save::~tool_save() {
    // Empty when --save-dir was given or no folder could be made, so a folder the user named is
    // never deleted.
    if (scratch_.empty())
        return;
    std::error_code ec;
    std::filesystem::remove_all(scratch_, ec);
    if (ec)
        std::cerr << "jadekey: cannot remove the scratch folder " << scratch_.string() << ": "
                  << ec.message() << "\n";
}

bool load_data(const run_options& o, game::game_data& data) {
    std::vector<engine::diagnostic> problems;
    data = game::load_game_data(o.assets.root, problems);
    for (const auto& line : engine::text_lines(problems))
        std::cerr << "jadekey: " << line << "\n";
    // data has been filled even when this is false, so callers must go by the result.
    return problems.empty();
}

bool begin(const run_options& o, headless::session& s, const game::game_data& data) {
    std::string problem;
    if (!s.game().set_language(o.language, problem)) {
        std::cerr << "jadekey: " << problem << "\n";
        return false;
    }
    s.game().set_system_language(o.language); // as if the system asked for it
    if (o.from_title) {
        s.game().start();
        return true;
    }
    // Starting from the title skips this check, since o.chapter is not used there.
    bool found = false;
    for (const auto& c : data.chapters)
        found = found || c.number == o.chapter;
    if (!found) {
        std::cerr << "jadekey: there is no chapter " << o.chapter << " to play\n";
        return false;
    }
    s.game().start_at(story::chapter_screen_name(o.chapter));
    return true;
}

} // namespace tools
