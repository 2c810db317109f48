#include "game/game_data.hpp"

#include "story/speakers.hpp"

#include <fstream>

namespace game {

namespace {

// Every picture the game's code draws by name (the portraits come from the speaker table).
constexpr const char* required_sprites[] = {
    "button_choice_a",     "button_choice_b",      "button_choice_c",
    "button_confirm_look", "player_look_choose",   "head_player",
    "head_player_menu",    "morvessa_logo",        "title",
    "title_sub",           "menu_title",           "button_newgame",
    "button_continue",     "button_credits",       "button_quit",
    "button_twitter",      "button_facebook",      "button_sound",
    "menu_title_credits",  "menu_title_staytuned", "ad_house_card",
    "button_settings"};

void check_pictures(const std::filesystem::path& sprites_dir,
                    const engine::sprite_catalogue& sprites,
                    std::vector<engine::diagnostic>& problems) {
    auto problem = [&](const std::string& name, const std::string& message) {
        problems.push_back(
            engine::error_at((sprites_dir / (name + "_0.png")).string(), 0, message));
    };
    std::vector<std::string> names(std::begin(required_sprites), std::end(required_sprites));
    for (const auto& row : story::speaker_table)
        names.emplace_back(row.portrait);
    for (const auto& name : names)
        if (!sprites.find(name))
            problem(name, "missing (the picture " + name + " is not in the game's data)");
    // The look picker, the player's portrait and the heads show the same looks.
    const auto* looks = sprites.find("player_look_choose");
    for (const char* same : {"spr_npc_player", "head_player_menu"})
        if (const auto* other = sprites.find(same);
            looks && other && other->frames != looks->frames)
            problem(same, "has " + std::to_string(other->frames) +
                              " looks but the look picker has " + std::to_string(looks->frames));
}

// Sounds and backdrops are decoded only when first used; a damaged file is caught here, at
// start, rather than as a silent gap in play.
void check_media(const std::filesystem::path& data_dir, std::vector<engine::diagnostic>& problems) {
    namespace fs = std::filesystem;
    auto problem = [&](const fs::path& file, const char* message) {
        problems.push_back(engine::error_at(file.string(), 0, message));
    };
    std::error_code ec;
    for (const char* folder : {"music", "sound"})
        for (const auto& entry : fs::directory_iterator(data_dir / folder, ec)) {
            if (entry.path().extension() != ".ogg")
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            char magic[4] = {};
            if (!in.read(magic, 4) || std::string(magic, 4) != "OggS" || entry.file_size(ec) < 4096)
                problem(entry.path(), "not a whole Ogg Vorbis file (damaged or cut short)");
        }
    for (const auto& entry : fs::directory_iterator(data_dir / "art" / "backdrops", ec)) {
        int w = 0, h = 0;
        if (entry.path().extension() == ".png" && !engine::read_png_size(entry.path(), w, h))
            problem(entry.path(), "not a whole PNG picture (damaged or cut short)");
    }
}

} // namespace

game_data load_game_data(const std::filesystem::path& data_dir,
                         std::vector<engine::diagnostic>& problems) {
    game_data data;
    data.config = load_settings(data_dir / "settings.ini", problems);
    data.sprites.load(data_dir / "art" / "sprites", problems);
    check_pictures(data_dir / "art" / "sprites", data.sprites, problems);
    check_media(data_dir, problems);
    auto loaded = story::load_chapters(data_dir / "chapters", names_in(data_dir, data.sprites));
    problems.insert(problems.end(), loaded.problems.begin(), loaded.problems.end());
    data.chapters = std::move(loaded.chapters);
    return data;
}

story::known_names names_in(const std::filesystem::path& data_dir,
                            const engine::sprite_catalogue& sprites) {
    namespace fs = std::filesystem;
    story::known_names names;
    (void)sprites; // portraits are checked with the other pictures the game needs
    for (const auto& row : story::speaker_table)
        names.speakers.insert(std::string(row.key));
    std::error_code ec;
    for (const auto& [dir, set] : {std::pair{data_dir / "music", &names.tracks},
                                   std::pair{data_dir / "sound", &names.sounds}})
        for (const auto& entry : fs::directory_iterator(dir, ec))
            if (entry.path().extension() == ".ogg")
                set->insert(entry.path().stem().string());
    for (const auto& entry : fs::directory_iterator(data_dir / "art" / "backdrops", ec)) {
        const std::string stem = entry.path().stem().string();
        if (entry.path().extension() == ".png" && stem.rfind("backdrop_", 0) == 0)
            names.backdrops.insert(std::atoi(stem.c_str() + 9));
    }
    return names;
}

} // namespace game
