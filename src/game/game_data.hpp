// The game's data as read from its data folder at start: the settings, the pictures' table
// and every chapter, with the problems found in them.
#pragma once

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
};

// Reads the settings, the sprite table and every chapter from the data folder; problems are
// collected in `problems` with the file and line that caused them.
game_data load_game_data(const std::filesystem::path& data_dir,
                         std::vector<engine::diagnostic>& problems);

// The names a chapter may use, from the data folder's pictures, tracks and effects.
story::known_names names_in(const std::filesystem::path& data_dir,
                            const engine::sprite_catalogue& sprites);

} // namespace game
