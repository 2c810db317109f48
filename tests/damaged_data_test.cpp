// Damaged or missing game data stops the game before any of it plays (the window may show
// the studio's colour, never the first picture), with a message that names the file, and
// never a crash.
#include "support.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sys/stat.h>

namespace {

using namespace testing_support;
namespace fs = std::filesystem;

struct outcome {
    int status = 0;
    std::string output;
};

// `environment` ("NAME='value' "), when given, is set for the game alone.
outcome run_game(const fs::path& data, bool first_frame_only = true,
                 const std::string& environment = "") {
    // Without --first-frame-only the game plays on; `timeout` ends it if nothing stops it.
    const std::string command =
        environment + (first_frame_only ? "" : "timeout 20 ") + JADEKEY_BINARY + " --windowed" +
        (first_frame_only ? " --first-frame-only" : "") + " --save-dir '" +
        (data.parent_path() / "save").string() + "' --data '" + data.string() + "' 2>&1";
    outcome out;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[512];
    while (pipe && fgets(buffer, sizeof buffer, pipe))
        out.output += buffer;
    out.status = pipe ? pclose(pipe) : -1;
    return out;
}

// A copy of the game's data (hard links, so it is quick) with one file spoiled.
fs::path spoiled_copy(const std::string& name, const fs::path& file,
                      const std::function<void(const fs::path&)>& spoil) {
    const fs::path data = copy_of_game_data(name);
    const fs::path target = data / file;
    std::string content;
    if (fs::exists(target)) {
        std::ifstream in(target, std::ios::binary);
        content.assign(std::istreambuf_iterator<char>(in), {});
        fs::remove(target); // break the link before changing it
        std::ofstream(target, std::ios::binary) << content;
    }
    spoil(target);
    return data;
}

void cut_in_half(const fs::path& file) {
    const auto size = fs::file_size(file);
    fs::resize_file(file, size / 2);
}

struct damage {
    const char* what;
    fs::path file;
    std::function<void(const fs::path&)> spoil;
};

TEST(DamagedData, EachGivesAClearMessageAndStopsBeforeTheFirstPicture) {
    const std::vector<damage> cases{
        {"a picture cut short", "art/sprites/spr_npc_lily_0.png", cut_in_half},
        {"a backdrop cut short", "art/backdrops/backdrop_13.png", cut_in_half},
        {"a missing picture", "art/sprites/button_quit_0.png",
         [](const fs::path& f) { fs::remove(f); }},
        {"a damaged track", "music/bgm_calm_night.ogg",
         [](const fs::path& f) { std::ofstream(f, std::ios::binary) << std::string(8000, 'x'); }},
        {"a missing font", "fonts/Lato-Bold.ttf", [](const fs::path& f) { fs::remove(f); }},
        {"a chapter of rubbish", "chapters/chapter_03.story",
         [](const fs::path& f) {
             std::ofstream(f, std::ios::binary) << std::string("\x89\xff\x00\x01garbage\n", 12);
         }},
        {"no settings", "settings.ini", [](const fs::path& f) { fs::remove(f); }},
    };
    for (const auto& c : cases) {
        const fs::path data = spoiled_copy("damaged", c.file, c.spoil);
        const outcome out = run_game(data);
        EXPECT_NE(out.status, 0) << c.what;
        EXPECT_NE(out.output.find(c.file.filename().string()), std::string::npos) << c.what << ":\n"
                                                                                  << out.output;
        EXPECT_EQ(out.output.find("first picture presented"), std::string::npos)
            << c.what << ": the game played";
    }
}

// A pipe in place of a picture or a font (something that would wait for a writer forever)
// is named at start, and the game stops rather than hanging: `timeout` would end a hang
// with status 124.
TEST(DamagedData, APipeInPlaceOfAPictureOrAFontIsNamedAndNeverWaitedOn) {
    for (const char* file : {"art/sprites/button_choice_a_0.png", "fonts/Lato-Bold.ttf"}) {
        SCOPED_TRACE(file);
        const fs::path data = spoiled_copy("pipe", file, [](const fs::path& f) {
            fs::remove(f);
            ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0);
        });
        const std::string command = "timeout 20 " + std::string(JADEKEY_BINARY) +
                                    " --windowed --first-frame-only --save-dir '" +
                                    (data.parent_path() / "save").string() + "' --data '" +
                                    data.string() + "' 2>&1";
        outcome out;
        FILE* pipe = popen(command.c_str(), "r");
        char buffer[512];
        while (pipe && fgets(buffer, sizeof buffer, pipe))
            out.output += buffer;
        out.status = pipe ? pclose(pipe) : -1;
        EXPECT_EQ(out.status >> 8, 1) << "124 is a hang:\n" << out.output;
        EXPECT_NE(out.output.find(fs::path(file).filename().string() + ": not a regular file"),
                  std::string::npos)
            << out.output;
    }
}

// Damage inside a picture that leaves its header and its end in place is found by the
// checksums once the first picture is up: the game stops there, naming the file, rather than
// playing on with a picture that would show nothing.
TEST(DamagedData, APictureDamagedInsideStopsTheGameOnceTheWindowShows) {
    const fs::path file = "art/backdrops/backdrop_13.png";
    const fs::path data = spoiled_copy("garbled", file, [](const fs::path& f) {
        std::fstream io(f, std::ios::binary | std::ios::in | std::ios::out);
        io.seekp(static_cast<std::streamoff>(fs::file_size(f) / 2));
        io.write("garbled!", 8);
    });
    const outcome out = run_game(data, /*first_frame_only=*/false);
    EXPECT_EQ(out.status >> 8, 1) << out.output;
    EXPECT_NE(out.output.find("backdrop_13.png"), std::string::npos) << out.output;
}

// SDL_image and SDL_ttf are opened once the window shows. A damaged one (here a file that is
// no library, found first through LD_LIBRARY_PATH) stops the game with a message naming it,
// as it does the tool that draws a frame, and never crashes.
TEST(DamagedData, ABrokenPictureOrFontLibraryIsNamedOnceTheWindowShows) {
    struct library {
        const char* file;
        const char* message;
    };
    for (const library& lib : {library{"libSDL2_image-2.0.so.0", "the picture library"},
                               library{"libSDL2_ttf-2.0.so.0", "the font library"}}) {
        SCOPED_TRACE(lib.file);
        const fs::path dir = temp_dir("broken-library");
        std::ofstream(dir / lib.file, std::ios::binary) << "not a library\n";
        const std::string environment = "LD_LIBRARY_PATH='" + dir.string() + "' ";
        const fs::path data = spoiled_copy("broken-library-data", "settings.ini", [](auto&) {});

        const outcome game = run_game(data, true, environment);
        EXPECT_EQ(game.status >> 8, 1) << game.output;
        EXPECT_NE(game.output.find("first frame presented"), std::string::npos) << game.output;
        EXPECT_EQ(game.output.find("first picture presented"), std::string::npos) << game.output;
        EXPECT_NE(game.output.find(std::string(lib.message) + " did not load"), std::string::npos)
            << game.output;
        EXPECT_NE(game.output.find(lib.file), std::string::npos) << game.output;

        outcome render;
        const std::string command = environment + JADEKEY_BINARY + " --data '" + data.string() +
                                    "' --render '" + (dir / "frame.png").string() +
                                    "' --chapter 1 --frame 3 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        char buffer[512];
        while (pipe && fgets(buffer, sizeof buffer, pipe))
            render.output += buffer;
        render.status = pipe ? pclose(pipe) : -1;
        EXPECT_EQ(render.status >> 8, 1) << render.output;
        EXPECT_NE(render.output.find(std::string(lib.message) + " did not load"), std::string::npos)
            << render.output;
        EXPECT_FALSE(fs::exists(dir / "frame.png"));
    }
}

} // namespace
