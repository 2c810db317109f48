/*
 * Reads the data folder into one game_data and gathers what is wrong with it in a shared list,
 * going on past a bad file so that one run reports as much as it can. The settings and the sprite
 * table come first, then the checks on pictures and sounds. The chapters are loaded next, against
 * the names that names_in collects from the folder and from the files still to come, and only then
 * checked for gaps, structure and line ids. The data is returned even when problems were found, so
 * a caller has to look at the list before using it.
 */
#include "game/game_data.hpp"

#include "engine/file_read.hpp"
#include "story/chapter_checker.hpp"
#include "story/line_ids.hpp"
#include "story/speakers.hpp"

#include <cstdio>
#include <fstream>
#include <set>

namespace game {

namespace {

// 64 shifted left by 20 is 67,108,864 bytes. A file of exactly that size passes, since the test
// below asks for larger.
constexpr std::size_t largest_sound_bytes = 64u << 20;

// Every picture the game's code draws by name (the portraits come from the speaker table).
constexpr const char* required_sprites[] = {
    "button_choice_a",     "button_choice_b",      "button_choice_c",
    "button_confirm_look", "player_look_choose",   "head_player",
    "head_player_menu",    "morvessa_logo",        "title",
    "title_sub",           "menu_title",           "button_newgame",
    "button_continue",     "button_credits",       "button_quit",
    "button_twitter",      "button_facebook",      "button_sound",
    "menu_title_credits",  "menu_title_staytuned", "ad_house_card",
    "button_settings",     "button_chapters"};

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
    // Frame counts are compared only when both sprites were found, so a missing one does not also
    // bring a false mismatch. With 6 frames in the look picker and 5 in head_player_menu, the
    // message says it has 5 looks but the picker has 6.
    for (const char* same : {"spr_npc_player", "head_player_menu"})
        if (const auto* other = sprites.find(same);
            looks && other && other->frames != looks->frames)
            problem(same, "has " + std::to_string(other->frames) +
                              " looks but the look picker has " + std::to_string(looks->frames));
}

} // namespace

// Looks only at files directly inside the two folders, not in folders below them, and passes over
// other extensions. check_png answers with the reason a picture fails, and an empty answer adds
// nothing.
void check_picture_files(const std::filesystem::path& data_dir, engine::png_depth depth,
                         std::vector<engine::diagnostic>& problems) {
    namespace fs = std::filesystem;
    // With ec, a folder that cannot be opened gives an empty walk instead of an exception, and
    // adds no problem here.
    std::error_code ec;
    for (const char* folder : {"backdrops", "sprites"})
        for (const auto& entry : fs::directory_iterator(data_dir / "art" / folder, ec))
            if (entry.path().extension() == ".png")
                if (const std::string why = engine::check_png(entry.path(), depth); !why.empty())
                    problems.push_back(engine::error_at(entry.path().string(), 0, why));
}

namespace {

// Sounds and backdrops are decoded only when first used; a damaged file is caught here, at
// start, rather than as a silent gap in play.
void check_media(const std::filesystem::path& data_dir, engine::png_depth pictures,
                 std::vector<engine::diagnostic>& problems) {
    namespace fs = std::filesystem;
    auto problem = [&](const fs::path& file, const std::string& message) {
        problems.push_back(engine::error_at(file.string(), 0, message));
    };
    std::error_code ec;
    for (const char* folder : {"music", "sound"})
        for (const auto& entry : fs::directory_iterator(data_dir / folder, ec)) {
            if (entry.path().extension() != ".ogg")
                continue;
            // Its head and its size: the decoder reads the rest when the sound first plays.
            const auto status = fs::status(entry.path(), ec);
            // The size is asked only of a regular file, since file_size has no useful answer for
            // the rest. If file_size itself fails it returns the largest value of its type, so
            // that file stops at the size limit below.
            const auto size = fs::is_regular_file(status) ? fs::file_size(entry.path(), ec) : 0;
            if (!fs::is_regular_file(status)) {
                problem(entry.path(), "not a regular file"); // never opened: a pipe would hang
                continue;
            }
            if (size > largest_sound_bytes) {
                problem(entry.path(),
                        "larger than " + std::to_string(largest_sound_bytes) + " bytes");
                continue;
            }
            // Four bytes with no closing zero, which is why the comparison below gives the length
            // 4 itself.
            char magic[4] = {};
            std::ifstream in(entry.path(), std::ios::binary);
            // The read is tried first: a file shorter than four bytes fails there and its magic is
            // not compared. A file of 4095 bytes is refused even when it begins with OggS; one of
            // 4096 passes.
            if (!in.read(magic, 4) || std::string_view(magic, 4) != "OggS" || size < 4096)
                problem(entry.path(), "not a whole Ogg Vorbis file (damaged or cut short)");
        }
    check_picture_files(data_dir, pictures, problems);
}

// Every chapter from the first to the last is there: a gap would stall the game.
void check_every_chapter(const std::set<int>& have, const std::string& shown,
                         std::vector<engine::diagnostic>& problems) {
    // The set comes from loaded.files, not from the chapters kept in game_data. The message spells
    // out the range while the loop takes it from the story's constants, so they have to change
    // together.
    for (int n = story::first_chapter; n <= story::last_chapter; ++n)
        if (!have.count(n)) {
            // The number is padded to two digits: chapter 7 gives chapter_07.story, 16 characters
            // and a closing zero, well inside the 32 bytes.
            char name[32];
            std::snprintf(name, sizeof name, "chapter_%02d.story", n);
            problems.push_back(engine::error_at(shown + "/" + name, 0,
                                                "missing: the story needs every chapter from "
                                                "1 to 19"));
        }
}

} // namespace

// Problems are added to those the caller already had, and the whole list is sorted together at the
// end. Each check has to stay after the load it looks at: pictures after the sprite table, chapter
// checks after the chapters are moved into data.
game_data load_game_data(const std::filesystem::path& data_dir,
                         std::vector<engine::diagnostic>& problems, const data_checks& how) {
    game_data data;
    data.locale_dir = data_dir / "locale";
    data.config = load_settings(data_dir / "settings.ini", problems);
    data.sprites.load(data_dir / "art" / "sprites", problems, how.late);
    check_pictures(data_dir / "art" / "sprites", data.sprites, problems);
    check_media(data_dir, how.pictures, problems);
    // The names come from data_dir even when chapters_dir points elsewhere, so chapters read from
    // another folder are still held to this folder's music, sounds and backdrops.
    auto loaded =
        story::load_chapters(how.chapters_dir.empty() ? data_dir / "chapters" : how.chapters_dir,
                             names_in(data_dir, how.late), how.shown_chapters);
    problems.insert(problems.end(), loaded.problems.begin(), loaded.problems.end());
    data.chapters = std::move(loaded.chapters);
    check_every_chapter(loaded.files, how.shown_chapters, problems);
    // The same proof of every path that the writers' check runs: a chapter that would stall
    // is refused here rather than met in play.
    for (const auto& c : data.chapters) {
        auto found = story::check_chapter(c, nullptr);
        problems.insert(problems.end(), found.begin(), found.end());
    }
    // Lines read and translations know a line by its id: two lines with one are refused.
    for (auto& d : story::check_line_ids(data.chapters))
        if (d.level == engine::severity::error)
            problems.push_back(std::move(d));
    // Comes last so that the findings of every step are ordered as one list; anything added after
    // it would stand out of order.
    engine::sort_diagnostics(problems);
    return data;
}

// Goes by file names and never opens a file: music/theme.ogg allows the track "theme". Whether the
// files are whole is for check_media to say.
story::known_names names_in(const std::filesystem::path& data_dir, const engine::late_files* late) {
    namespace fs = std::filesystem;
    story::known_names names;
    for (const auto& row : story::speaker_table)
        names.speakers.insert(std::string(row.key));
    std::error_code ec;
    // Each pair joins a folder to the address of the set it fills, so one loop serves both tracks
    // and sounds.
    for (const auto& [dir, set] : {std::pair{data_dir / "music", &names.tracks},
                                   std::pair{data_dir / "sound", &names.sounds}})
        for (const auto& entry : fs::directory_iterator(dir, ec))
            if (entry.path().extension() == ".ogg")
                set->insert(entry.path().stem().string());
    for (const auto& entry : fs::directory_iterator(data_dir / "art" / "backdrops", ec)) {
        // The prefix "backdrop_" has nine characters, so the number starts at offset 9:
        // backdrop_07 gives 7. atoi gives 0 when no digits follow the prefix.
        const std::string stem = entry.path().stem().string();
        if (entry.path().extension() == ".png" && stem.rfind("backdrop_", 0) == 0)
            names.backdrops.insert(std::atoi(stem.c_str() + 9));
    }
    // Files still to come are added by name as if they were there; otherwise a chapter that uses
    // one would name something unknown at load.
    if (late) {
        for (const engine::late_file* f : late->in_folder("music"))
            names.tracks.insert(fs::path(f->path).stem().string());
        for (const engine::late_file* f : late->in_folder("sound"))
            names.sounds.insert(fs::path(f->path).stem().string());
        for (const engine::late_file* f : late->in_folder("art/backdrops"))
            if (const std::string stem = fs::path(f->path).stem().string();
                stem.rfind("backdrop_", 0) == 0)
                names.backdrops.insert(std::atoi(stem.c_str() + 9));
    }
    return names;
}

} // namespace game
