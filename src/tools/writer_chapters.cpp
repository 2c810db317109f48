#include "tools/writer_chapters.hpp"

#include "game/game_data.hpp"

namespace tools {

writer_chapters load_writer_chapters(const platform::asset_paths& assets, const std::string& dir) {
    writer_chapters out;
    out.dir = dir.empty() ? assets.chapters_dir() : std::filesystem::path(dir);
    out.shown = dir.empty() ? "chapters" : dir;
    engine::sprite_catalogue sprites;
    std::vector<engine::diagnostic> sprite_problems; // --check tells of these
    sprites.load(assets.sprites_dir(), sprite_problems);
    out.loaded = story::load_chapters(out.dir, game::names_in(assets.root, sprites), out.shown);
    return out;
}

} // namespace tools
