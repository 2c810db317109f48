// What the headless tools share: the data they play, where their save goes, and how a
// session begins (at the logo, or at a chapter's screen).
#pragma once

#include "platform/headless/session.hpp"
#include "tools/commands.hpp"

#include <filesystem>

namespace tools {

// The save file of a tool's run: in --save-dir, or else in a fresh folder of its own, never
// the player's save.
std::filesystem::path save_file_for(const run_options& o);
// Loads the game's data; problems go to standard error. False when there were any.
bool load_data(const run_options& o, game::game_data& data);
// Starts the session at the logo (--from-title) or at the chosen chapter's screen.
bool begin(const run_options& o, headless::session& s, const game::game_data& data);

} // namespace tools
