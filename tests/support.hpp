// Helpers for the tests: small games made from fixture scripts, and the game's own data.
#pragma once

#include "game/jade_game.hpp"
#include "platform/headless/session.hpp"
#include "story/runner.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// The names every fixture may use: all speakers, the game's tracks and effects, and
// backdrops 0-4, 9 and 11-29.
story::known_names fixture_names();

// Parses a fixture script; fails the test with the loader's messages when it is broken.
story::chapter parse(const std::string& text, const std::string& file = "fixture.story");

// Game data made of the given chapters, with stand-in picture sizes (so presses land) and
// studio settings for tests.
std::unique_ptr<game::game_data> fixture_data(std::vector<story::chapter> chapters);

// The game's own data folder, as the build made it.
std::filesystem::path game_data_dir();
game::game_data& real_data(); // loaded once

// A file's bytes, whole ("" when it cannot be read); a file written with exactly `text`.
std::string read_text(const std::filesystem::path& file);
void write_text(const std::filesystem::path& file, const std::string& text);
// The lines of a text, without their line ends.
std::vector<std::string> lines_of(const std::string& text);

// A copy of the game's data folder in a fresh folder named after `name`: hard links where the
// file system allows them (quick), copies where it does not (a temporary folder on another
// disk). Change a file of it with write_text after fs::remove, never in place.
std::filesystem::path copy_of_game_data(const std::string& name);

// A fresh, empty folder for a test's files, removed with everything in it when the test ends
// (passed or failed).
std::filesystem::path temp_dir(const std::string& name);

// The runner of the chapter on screen, or nullptr.
story::runner* story_on_screen(headless::session& s);

// Taps an object in the middle of its hit box.
void press(headless::session& s, const std::string& kind, int ticks_after = 1);

// Runs the game's program with these arguments (no shell between) and returns what it
// printed on standard output, and its exit code.
struct program_run {
    int exit_code = -1;
    std::string output;
};
program_run run_game_program(const std::vector<std::string>& args);

// The texts drawn this tick, in order.
std::vector<std::string> texts(const engine::display_list& frame);

} // namespace testing_support
