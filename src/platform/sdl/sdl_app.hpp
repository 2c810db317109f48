// Plays the game in a real window: SDL2 video, input, audio and web links.
#pragma once

#include "platform/asset_paths.hpp"
#include "platform/sdl/sdl_window.hpp"

#include <filesystem>
#include <string>

namespace platform {

struct play_options {
    asset_paths assets;
    std::filesystem::path save_dir; // empty: the platform's user data folder
    bool windowed = false;
    std::uint64_t seed = 0;        // 0: from the clock
    bool first_frame_only = false; // for the start-up benchmark: quit after the first present
    std::string start_screen;      // for the studio: begin at this screen instead of the logo
    std::string chapters_dir;      // for the writers: the chapters come from here
    std::string language;          // --lang; empty: the system's
    bool watch = false;            // reload chapters, pictures and sounds when their files change
    renderer_choice renderer = renderer_choice::automatic;
    double ambient_rate = 0; // presents a second for moving pictures; 0: the renderer's own
};

// Runs until the player quits; returns the process exit code. Missing or damaged data is
// reported on standard error, naming the file, once the window shows its first colour and
// before any of the game plays.
int play(const play_options& options);

// Where savegame.ini lives when no folder is given: the user data folder for the studio's
// game, created if needed. Empty when the system has none.
std::filesystem::path user_data_folder();

} // namespace platform
