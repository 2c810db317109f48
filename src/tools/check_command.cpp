#include "game/jade_game.hpp"
#include "platform/sdl/font_set.hpp"
#include "story/chapter_checker.hpp"
#include "story/chapter_loader.hpp"
#include "story/line_ids.hpp"
#include "story/scene_drawing.hpp"
#include "story/translated.hpp"
#include "tools/commands.hpp"
#include "tools/screen_text_fit.hpp"

#include <future>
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

// Pieces of lines are looked up as they stand, without a copy.
struct piece_hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// The lines of every chapter that do not fit the dialogue box in `font`, which draws the
// dialogue at `size` per cent.
std::vector<engine::diagnostic> lines_that_overflow(const std::vector<story::chapter>& told,
                                                    const platform::font_set& fonts,
                                                    const std::string& font, int size,
                                                    bool dyslexic) {
    story::box_fit fit;
    std::unordered_map<std::string, double, piece_hash, std::equal_to<>> widths;
    widths.reserve(8192); // about the pieces of the whole story in one language
    fit.width = [&fonts, &widths, &font](std::string_view s) {
        if (const auto it = widths.find(s); it != widths.end())
            return it->second;
        return widths.emplace(s, fonts.width(font, s)).first->second;
    };
    fit.font_height = fonts.line_height(font);
    fit.text_size = size;
    if (size != 100 || dyslexic)
        fit.named = "at text size " + std::to_string(size) + " %" +
                    (dyslexic ? " in the easier-to-read font" : "");
    std::vector<engine::diagnostic> problems;
    for (const auto& c : told) {
        auto found = story::check_lines_fit(c, fit);
        problems.insert(problems.end(), found.begin(), found.end());
    }
    return problems;
}

} // namespace

int check_chapters(const platform::asset_paths& assets, const std::string& dir, bool json,
                   const std::string& language) {
    // Everything the game checks at start and once its first picture is up (settings,
    // pictures with every chunk's checksum, sounds, every chapter there and sound on every
    // path); then the fonts, and every line measured in the dialogue fonts
    // (in the language asked for). The checksums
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

    // With a language, every line is measured as that language tells it.
    engine::catalogue words;
    if (!language.empty() && language != "en") {
        std::string problem;
        if (!words.load(data.locale_dir / (language + ".mo"), problem))
            problems.push_back(engine::error_at("", 0, problem));
    }
    std::vector<story::chapter> translations;
    if (!words.english())
        for (const auto& c : data.chapters)
            translations.push_back(story::translated(c, words));
    const std::vector<story::chapter>& told = words.english() ? data.chapters : translations;
    // Every line is measured in each font the settings offer, at each text size, against
    // the box as it stands at that size. Each font and size is its own font in the set, so
    // they are measured side by side, one thread each: a face is only ever used by the
    // thread measuring it. Words come back again and again across the chapters: each is
    // measured once in each font.
    // The pseudo-language runs 40 % longer than any language the game ships needs: it is
    // measured at the game's own text size, where it shows which texts would not fit a
    // longer language; every real language is measured at every size.
    const bool pseudo = language == "en@pseudo";
    std::vector<std::future<std::vector<engine::diagnostic>>> measured;
    for (const bool dyslexic : {false, true})
        for (const int size : story::text_sizes) {
            if (pseudo && size != story::text_sizes[0])
                continue;
            std::string font = story::dialogue_font(size, dyslexic);
            if (!fonts.find(font))
                continue;
            measured.push_back(
                std::async(std::launch::async, [&fonts, &told, font, size, dyslexic] {
                    return lines_that_overflow(told, fonts, font, size, dyslexic);
                }));
        }
    for (auto& m : measured) {
        auto found = m.get();
        problems.insert(problems.end(), found.begin(), found.end());
    }
    // The texts of the game's own screens fit their places too, in the language.
    {
        auto found = check_screen_texts_fit(
            words, fonts, words.english() ? std::string() : "po/" + language + ".po", pseudo);
        problems.insert(problems.end(), found.begin(), found.end());
    }
    // Every letter a language uses is in the fonts that draw it: the dialogue's, in both
    // fonts, and the title card's for the titles.
    if (!words.english())
        for (const auto& c : told) {
            auto need = [&](const std::string& font, const std::string& text, int line) {
                if (!fonts.find(font))
                    return;
                if (const std::string missing = fonts.missing_letters(font, text); !missing.empty())
                    problems.push_back(engine::error_at(
                        c.file, line,
                        "the font " + font + " has no letter for " + missing + " in the " +
                            language + " text; choose other words or another font"));
            };
            need("font_chapter_title", c.title, c.title_line);
            story::each_written_text(c, [&](const story::written_text& t) {
                need("font_dialogue", *t.text, t.line);
                need("font_dyslexic", *t.text, t.line);
            });
        }
    if (!words.english())
        for (const auto& c : data.chapters) {
            int untold = 0, first = 0;
            story::each_written_text(c, [&](const story::written_text& t) {
                if (!t.id->empty() && &words.translate(*t.id, *t.text) == t.text && !untold++)
                    first = t.line;
            });
            if (untold > 0)
                problems.push_back(engine::warning_at(
                    c.file, first,
                    std::to_string(untold) + (untold == 1 ? " line is" : " lines are") +
                        " not translated into " + language + " yet, the first here"));
        }

    // Two lines with one id stop the game (load_game_data tells them); lines still without
    // one are the writers' to know.
    for (auto& d : story::check_line_ids(data.chapters))
        if (d.level == engine::severity::warning)
            problems.push_back(std::move(d));

    engine::sort_diagnostics(problems);
    if (json)
        print_json(problems, data.chapters.size());
    else
        print_text(problems, data.chapters.size());
    const bool failed = engine::count_of(problems, engine::severity::error) > 0;
    return !failed && !data.chapters.empty() ? 0 : 1;
}

} // namespace tools
