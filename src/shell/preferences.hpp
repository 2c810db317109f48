// The player's settings, kept in preferences.ini in the user data folder: how loud the music
// and the effects are, how the line appears, how the story plays on by itself and skips,
// reading aloud, readable mode, the quick controls and full screen. Every default plays the
// game as it has always played.
#pragma once

#include "engine/file_writer.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace shell {

inline constexpr const char* preferences_file_name = "preferences.ini";

struct preferences {
    int music_volume = 100;     // per cent, under the main menu's sound toggle
    int effects_volume = 100;   // per cent, likewise
    int text_speed = 0;         // letters a second as a line appears; 0: all at once
    int auto_delay = 2;         // seconds the story waits on a short line before it plays on
    bool skip_all = false;      // skip lines not yet read as well
    bool voice = false;         // read the story aloud
    int voice_rate = 175;       // words a minute
    bool readable = false;      // opaque box and plates behind every text
    int box_opacity = 60;       // per cent: how much of the backdrop the dialogue box hides
    int text_size = 100;        // per cent: the dialogue, the options and the history
    bool dyslexic_font = false; // the easier-to-read font for them
    bool controls_shown = true;
    bool full_screen = true;
    std::string language; // a catalogue's code ("es", "en"); "": the one the system asks for

    friend bool operator==(const preferences&, const preferences&) = default;
};

std::string preferences_text(const preferences& p);

// Reads the settings from a file's text. A damaged text (a line that is no setting, a value
// out of its range) gives nothing, and `problem` says where: "preferences.ini:4: ...".
// `notes`, when given, hears what is odd but harmless: a key of no setting, a key set twice.
std::optional<preferences> parse_preferences(const std::string& text, const std::string& file_name,
                                             std::string& problem,
                                             std::vector<std::string>* notes = nullptr);

// The file's settings; with no file the defaults, and with a damaged one the defaults and a
// message naming the file and the line.
preferences load_preferences(const std::filesystem::path& file, std::string& problem,
                             std::vector<std::string>* notes = nullptr);
// Written with the game's safe writer; false when it could not be written.
bool save_preferences(const preferences& p, const std::filesystem::path& file,
                      const engine::file_writer& writer = {});

} // namespace shell
