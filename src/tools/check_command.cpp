#include "game/jade_game.hpp"
#include "platform/sdl/font_set.hpp"
#include "story/chapter_checker.hpp"
#include "story/chapter_loader.hpp"
#include "tools/commands.hpp"

#include <iostream>
#include <unordered_map>

namespace tools {

namespace {

// The problems for editors: the diagnostics, then what the summary line says.
void print_json(const std::vector<engine::diagnostic>& problems, std::size_t chapters) {
    std::cout << "{\n  \"diagnostics\": [";
    for (std::size_t i = 0; i < problems.size(); ++i)
        std::cout << (i == 0 ? "\n    " : ",\n    ") << engine::to_json(problems[i]);
    std::cout << (problems.empty() ? "" : "\n  ") << "],\n";
    const std::size_t errors = engine::count_of(problems, engine::severity::error);
    std::cout << "  \"summary\": {\"chapters\": " << chapters << ", \"errors\": " << errors
              << ", \"warnings\": " << engine::count_of(problems, engine::severity::warning)
              << ", \"ok\": " << (errors == 0 && chapters > 0 ? "true" : "false") << "}\n}\n";
}

void print_text(const std::vector<engine::diagnostic>& problems, std::size_t chapters) {
    for (const auto& d : problems)
        std::cout << engine::to_text(d) << "\n";
    const std::size_t errors = engine::count_of(problems, engine::severity::error);
    const std::size_t warnings = problems.size() - errors;
    std::cout << chapters << " chapter" << (chapters == 1 ? "" : "s") << " checked, " << errors
              << " problem" << (errors == 1 ? "" : "s");
    if (warnings > 0)
        std::cout << ", " << warnings << " warning" << (warnings == 1 ? "" : "s");
    std::cout << "\n";
}

} // namespace

int check_chapters(const platform::asset_paths& assets, const std::string& dir, bool json) {
    // Everything the game checks at start and once its first picture is up (settings,
    // pictures with every chunk's checksum, sounds, every chapter there and sound on every
    // path); then the fonts, and every line measured in the dialogue font. The checksums
    // prove each picture whole as it was made, so none is decoded (that took six times as
    // long as all the rest).
    std::vector<engine::diagnostic> problems;
    game::data_checks how;
    how.pictures = engine::png_depth::chunks;
    if (!dir.empty()) {
        how.chapters_dir = dir;
        how.shown_chapters = dir;
    }
    game::game_data data = game::load_game_data(assets.root, problems, how);
    platform::font_set fonts;
    std::vector<std::string> font_errors; // each already names its file
    fonts.load(assets.fonts_dir(), 2.0, font_errors);
    for (auto& e : font_errors)
        problems.push_back(engine::error_at("", 0, std::move(e)));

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
    if (can_measure)
        for (const auto& c : data.chapters) {
            auto found = story::check_lines_fit(c, fit);
            problems.insert(problems.end(), found.begin(), found.end());
        }

    engine::sort_diagnostics(problems);
    if (json)
        print_json(problems, data.chapters.size());
    else
        print_text(problems, data.chapters.size());
    const bool failed = engine::count_of(problems, engine::severity::error) > 0;
    return !failed && !data.chapters.empty() ? 0 : 1;
}

} // namespace tools
