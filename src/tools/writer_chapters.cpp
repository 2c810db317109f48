/*
 * Picks the chapter folder, the game's own when `dir` is empty, and loads it with the names found
 * under the assets root.
 */
#include "tools/writer_chapters.hpp"

#include "game/game_data.hpp"

namespace tools {

writer_chapters load_writer_chapters(const platform::asset_paths& assets, const std::string& dir) {
    writer_chapters out;
    out.dir = dir.empty() ? assets.chapters_dir() : std::filesystem::path(dir);
    out.shown = dir.empty() ? "chapters" : dir;
    out.loaded = story::load_chapters(out.dir, game::names_in(assets.root), out.shown);
    return out;
}

} // namespace tools
