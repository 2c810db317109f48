#include "game/jade_game.hpp"
#include "platform/sdl/font_set.hpp"
#include "story/chapter_checker.hpp"
#include "story/chapter_loader.hpp"
#include "tools/commands.hpp"

#include <iostream>
#include <unordered_map>

namespace tools {

int check_chapters(const platform::asset_paths& assets, const std::string& dir) {
    std::vector<std::string> errors;
    engine::sprite_catalogue sprites;
    sprites.load(assets.sprites_dir(), errors);
    platform::font_set fonts;
    fonts.load(assets.fonts_dir(), 2.0, errors);
    for (const auto& e : errors)
        std::cout << e << "\n";
    const std::filesystem::path chapters_dir =
        dir.empty() ? assets.chapters_dir() : std::filesystem::path(dir);
    const std::string shown = dir.empty() ? "chapters" : dir;
    auto loaded = story::load_chapters(chapters_dir, game::names_in(assets.root, sprites), shown);
    std::size_t problems = errors.size() + loaded.errors.size();
    for (const auto& e : loaded.errors)
        std::cout << e << "\n";

    story::box_fit fit;
    // Words come back again and again across the chapters: each is measured once.
    std::unordered_map<std::string, double> widths;
    fit.width = [&fonts, &widths](std::string_view s) {
        auto [it, added] = widths.try_emplace(std::string(s), 0.0);
        if (added)
            it->second = fonts.width("font_dialogue", s);
        return it->second;
    };
    fit.font_height = fonts.line_height("font_dialogue");
    const bool can_measure = fonts.find("font_dialogue") != nullptr;
    for (const auto& c : loaded.chapters) {
        const auto found = story::check_chapter(c, can_measure ? &fit : nullptr);
        for (const auto& p : found)
            std::cout << p << "\n";
        problems += found.size();
    }
    std::cout << loaded.chapters.size() << " chapter" << (loaded.chapters.size() == 1 ? "" : "s")
              << " checked, " << problems << " problem" << (problems == 1 ? "" : "s") << "\n";
    return problems == 0 && !loaded.chapters.empty() ? 0 : 1;
}

} // namespace tools
