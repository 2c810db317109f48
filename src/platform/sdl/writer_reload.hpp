// Live reload in the windowed game, for writers: F5, and with --watch any change on disk,
// reads the chapters again (through game::live_reload, which checks them and puts the
// writer back on the same line) and lets the pictures and sounds be read again from their
// files.
#pragma once

#include "game/live_reload.hpp"
#include "platform/file_watch.hpp"
#include "platform/sdl/font_set.hpp"
#include "platform/sdl/scene_renderer.hpp"
#include "platform/sdl/sdl_app.hpp"
#include "platform/sdl/sdl_audio.hpp"

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace platform {

// The chapters from --chapters DIR in place of the data folder's; false (with the problems
// printed) when they do not load.
bool take_writer_chapters(const play_options& options, game::game_data& data);

class writer_reload {
  public:
    writer_reload(const play_options& options, game::jade_game& game, game::game_data& data,
                  const font_set& fonts, scene_renderer& scene, sdl_audio& audio);

    // F5 asks for a reload of everything; true when the event was that key.
    bool take_key(const SDL_Event& event);
    // Runs what was asked for and what the watched folders changed; true when the picture
    // must be drawn again.
    bool poll(double now);

  private:
    void reload_chapters();

    scene_renderer& scene_;
    sdl_audio& audio_;
    story::box_fit fit_;
    std::unordered_map<std::string, double> widths_; // each word is measured once
    std::optional<game::live_reload> chapters_;
    std::unique_ptr<file_watch> watch_;
    std::filesystem::path chapters_dir_;
    bool asked_ = false;
};

} // namespace platform
