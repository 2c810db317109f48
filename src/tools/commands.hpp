// The studio's command-line tools: checking the chapters, playing the story headless, and
// rendering frames to pictures.
#pragma once

#include "platform/asset_paths.hpp"
#include "tools/player_bot.hpp"

#include <optional>
#include <string>

namespace tools {

struct run_options {
    platform::asset_paths assets;
    std::string save_dir;
    std::string chapters_dir; // --chapters: the writers' tools read the chapters from here
    std::uint64_t seed = 1;
    std::string language; // --lang: tell the story in this language ("" or "en": as written)
    int chapter = 1;
    int stop_after = 0; // 0: to the end of the story
    bool transcript = false;
    bool from_title = false;
    bot_options bot;
    // --render
    std::string out;
    std::string screen; // --render of a screen that is not a chapter
    int frame = 0;
    int extra_ticks = 0;
    int scale = 1;
};

int check_chapters(const platform::asset_paths& assets, const std::string& dir, bool json = false,
                   const std::string& language = {});
int autoplay(const run_options& options);
int render_frame(const run_options& options);
int contact_sheet(const run_options& options);
// Writes the story maps; only jadekey-story-map links it (and Graphviz with it).
int story_maps(const run_options& options, const std::string& out_dir);
// jadekey --story-map: runs jadekey-story-map from beside this program in this process's
// place, or says why it cannot and gives back 1.
int start_story_maps(const char* argv0, const run_options& options, const std::string& out_dir);
int chapter_statistics(const run_options& options, const std::string& dir, bool json);
// jadekey --line-ids DIR: an id for every line of DIR's chapters that has none.
int give_line_ids(const platform::asset_paths& assets, const std::string& dir);
// jadekey --pot OUT.pot: the story's texts as a gettext template for translators.
int write_pot(const platform::asset_paths& assets, const std::string& dir, const std::string& out);

} // namespace tools
