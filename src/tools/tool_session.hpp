// What the headless tools share: the data they play, where their save goes, and how a
// session begins (at the logo, or at a chapter's screen).
#pragma once

#include "platform/headless/session.hpp"
#include "tools/commands.hpp"

#include <filesystem>

namespace tools {

// The save file of a tool's run: in --save-dir, or else in a fresh folder of its own
// (made with mkdtemp in the temporary folder, removed when the run ends), never the
// player's save. Problems making or removing the folder are told on standard error.
class tool_save {
  public:
    explicit tool_save(const run_options& o);
    ~tool_save();
    tool_save(const tool_save&) = delete;
    tool_save& operator=(const tool_save&) = delete;

    bool ready() const { return !file_.empty(); }
    const std::filesystem::path& file() const { return file_; }

  private:
    std::filesystem::path scratch_; // the folder made for this run, if one was
    std::filesystem::path file_;
};
// Loads the game's data; problems go to standard error. False when there were any.
bool load_data(const run_options& o, game::game_data& data);
// Starts the session at the logo (--from-title) or at the chosen chapter's screen.
bool begin(const run_options& o, headless::session& s, const game::game_data& data);

} // namespace tools
