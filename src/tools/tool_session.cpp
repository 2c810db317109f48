#include "tools/tool_session.hpp"

#include <iostream>
#include <unistd.h>

namespace tools {

std::filesystem::path save_file_for(const run_options& o) {
    if (!o.save_dir.empty())
        return std::filesystem::path(o.save_dir) / "savegame.ini";
    // Never the player's own save: a fresh folder of its own.
    const auto dir =
        std::filesystem::temp_directory_path() / ("jadekey-autoplay-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir / "savegame.ini";
}

bool load_data(const run_options& o, game::game_data& data) {
    std::vector<engine::diagnostic> problems;
    data = game::load_game_data(o.assets.root, problems);
    for (const auto& line : engine::text_lines(problems))
        std::cerr << "jadekey: " << line << "\n";
    return problems.empty();
}

bool begin(const run_options& o, headless::session& s, const game::game_data& data) {
    if (o.from_title) {
        s.game().start();
        return true;
    }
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
