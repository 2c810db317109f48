// Live reload in the windowed game, for writers: F5, and with --watch any change on disk,
// asks the game to read its chapters again (it checks them and puts the writer back on the
// same line) and lets the pictures and sounds be read again from their files.
#pragma once

#include "game/app.hpp"
#include "platform/file_watch.hpp"
#include "platform/sdl/scene_renderer.hpp"
#include "platform/sdl/sdl_audio.hpp"

#include <SDL.h>

#include <filesystem>
#include <memory>

namespace platform {

class writer_reload {
  public:
    // `watch`: also follow the chapters' folder and the data folder's pictures and sounds.
    writer_reload(const std::filesystem::path& data_dir, const std::filesystem::path& chapters_dir,
                  bool watch, scene_renderer& scene, sdl_audio& audio);

    // F5 asks for a reload of everything; true when the event was that key.
    bool take_key(const SDL_Event& event);
    // Runs what was asked for and what the watched folders changed.
    void poll(double now, game::app& app);

  private:
    scene_renderer& scene_;
    sdl_audio& audio_;
    std::unique_ptr<file_watch> watch_;
    std::filesystem::path chapters_dir_;
    bool asked_ = false;
};

} // namespace platform
