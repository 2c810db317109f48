// The game's data as read from its data folder at start: the settings, the pictures' table
// and every chapter, with the problems found in them.
#pragma once

#include "engine/late_files.hpp"
#include "engine/png_check.hpp"
#include "engine/sprite_catalogue.hpp"
#include "game/settings.hpp"
#include "story/chapter_loader.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace game {

struct game_data {
    settings config;
    std::vector<story::chapter> chapters;
    engine::sprite_catalogue sprites;
    // Where each language's compiled catalogue is: locale/LANG.mo.
    std::filesystem::path locale_dir;
};

// How deep the checks at load go, and where the chapters are read from.
struct data_checks {
    // The game at start checks each picture's size and chunks; the writers' check also
    // decodes every picture whole.
    engine::png_depth pictures = engine::png_depth::chunks;
    std::filesystem::path chapters_dir; // empty: the data folder's chapters/
    std::string shown_chapters = "chapters";
    // Files still to come (the browser's later downloads): counted as there by name and
    // size, checked when they arrive. Null: every file is in the folder.
    const engine::late_files* late = nullptr;
};

// Reads the settings, the sprite table and every chapter from the data folder, and checks
// them as the game needs them: pictures and sounds whole, chapters 1 to 19 all there, and
// each chapter's structure proven on every path (a chapter that would stall is a problem).
// Problems are collected in `problems` with the file and line that caused them.
game_data load_game_data(const std::filesystem::path& data_dir,
                         std::vector<engine::diagnostic>& problems, const data_checks& how = {});

// Checks every picture of the data folder to `depth`, adding what is wrong to `problems`.
// The game checks the pictures' layout before its window opens and their checksums once
// the first picture is up, so a damaged file never plays and the window still shows at once.
void check_picture_files(const std::filesystem::path& data_dir, engine::png_depth depth,
                         std::vector<engine::diagnostic>& problems);

// The names a chapter may use: the speakers, and the data folder's tracks, effects and
// backdrops (the portraits are checked with the other pictures the game needs).
story::known_names names_in(const std::filesystem::path& data_dir,
                            const engine::late_files* late = nullptr);

} // namespace game
