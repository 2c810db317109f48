// The browser's data comes in two parts: the game starts with the files it has, knowing the
// ones still to come by their list (late_files.txt: name, size, a picture's width and
// height), and checks each of those as it arrives. Without the list every file must be there
// at start, as on the desktop.
#include "engine/late_files.hpp"
#include "game/game_data.hpp"
#include "support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace testing_support;

const std::vector<std::string> held_back = {
    "art/backdrops/backdrop_09.png", "art/sprites/spr_npc_sophia_0.png", "music/bgm_possible.ogg"};

// A copy of the game's data with `held_back` moved out into held/ (beside it) and listed as
// still to come.
fs::path data_with_files_to_come(const std::string& name) {
    const fs::path data = copy_of_game_data(name);
    std::ofstream list(data / engine::late_files::list_name);
    for (const std::string& file : held_back) {
        const fs::path held = data.parent_path() / "held" / file;
        fs::create_directories(held.parent_path());
        fs::rename(data / file, held);
        list << file << ' ' << fs::file_size(held);
        if (int w = 0, h = 0; engine::read_png_size(held, w, h))
            list << ' ' << w << ' ' << h;
        list << '\n';
    }
    return data;
}

std::string all_messages(const std::vector<engine::diagnostic>& problems) {
    std::string out;
    for (const auto& p : problems)
        out += p.file + ": " + p.message + "\n";
    return out;
}

TEST(LateData, TheGameStartsWithTheFilesStillToComeKnownByTheirList) {
    const fs::path data = data_with_files_to_come("late_start");
    std::vector<engine::diagnostic> problems;
    const engine::late_files late = engine::late_files::read(data, problems);
    ASSERT_EQ(late.files().size(), held_back.size());
    ASSERT_TRUE(late.coming(data / "music/bgm_possible.ogg"));
    ASSERT_TRUE(late.coming("art/backdrops/backdrop_09.png"));
    EXPECT_FALSE(late.coming(data / "art/backdrops/backdrop_11.png")); // there from the start

    game::data_checks how;
    how.late = &late;
    const game::game_data loaded = game::load_game_data(data, problems, how);
    EXPECT_EQ(all_messages(problems), "");
    EXPECT_EQ(loaded.chapters.size(), 19u); // chapter 1 names the track and the backdrop
    const engine::sprite_info* sophia = loaded.sprites.find("spr_npc_sophia");
    const engine::sprite_info* real = real_data().sprites.find("spr_npc_sophia");
    ASSERT_TRUE(sophia && real);
    EXPECT_EQ(sophia->frames, real->frames);
    EXPECT_EQ(sophia->width, real->width);
    EXPECT_EQ(sophia->height, real->height);

    // Without the list (the desktop), the same folder is refused, naming what is missing.
    std::vector<engine::diagnostic> refused;
    game::load_game_data(data, refused);
    const std::string messages = all_messages(refused);
    EXPECT_NE(messages.find("spr_npc_sophia"), std::string::npos) << messages;
    EXPECT_NE(messages.find("bgm_possible"), std::string::npos) << messages;
}

TEST(LateData, EachFileIsCheckedAsItArrivesAndADamagedOneIsNamed) {
    struct arrival {
        std::string file;
        std::function<void(std::string&)> spoil; // the bytes as they arrive
        std::string problem;                     // "" when it is taken
    };
    const std::vector<arrival> cases = {
        {"art/backdrops/backdrop_09.png", [](std::string&) {}, ""},
        {"art/sprites/spr_npc_sophia_0.png", [](std::string& b) { b.resize(b.size() / 2); },
         "cut short"},
        // The right size, a chunk's bytes changed: its checksum no longer matches.
        {"art/sprites/spr_npc_sophia_0.png", [](std::string& b) { b[b.size() / 2] ^= 0x55; },
         "damaged"},
        {"music/bgm_possible.ogg", [](std::string& b) { b.replace(0, 4, "RIFF"); },
         "not a whole Ogg Vorbis file"},
        {"music/bgm_possible.ogg", [](std::string&) {}, ""},
    };
    for (const arrival& c : cases) {
        SCOPED_TRACE(c.file + " expecting \"" + c.problem + "\"");
        const fs::path data = data_with_files_to_come("late_arrival");
        std::vector<engine::diagnostic> problems;
        engine::late_files late = engine::late_files::read(data, problems);
        std::string bytes = read_text(data.parent_path() / "held" / c.file);
        c.spoil(bytes);
        write_text(data / c.file, bytes);
        const std::string why = late.arrived(data / c.file);
        if (c.problem.empty()) {
            EXPECT_EQ(why, "");
            EXPECT_FALSE(late.coming(c.file));
            EXPECT_FALSE(late.damaged(c.file));
        } else {
            EXPECT_NE(why.find(c.problem), std::string::npos) << why;
            EXPECT_TRUE(late.damaged(c.file));
            EXPECT_EQ(late.arrived(data / c.file), why); // the same answer, never taken after
        }
        // The other files are still to come; one never listed is nothing to wait for.
        EXPECT_EQ(std::count_if(held_back.begin(), held_back.end(),
                                [&](const std::string& f) { return late.coming(f); }),
                  2);
        EXPECT_EQ(late.arrived(data / "art/backdrops/backdrop_11.png"), "");
        EXPECT_FALSE(late.coming("art/backdrops/backdrop_11.png"));
    }
}

} // namespace
