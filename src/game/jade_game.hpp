// The game put together: its state, settings and chapters, every screen and the first one.
// Platforms make one of these over their ports and drive its world one tick at a time.
#pragma once

#include "engine/world.hpp"
#include "game/context.hpp"
#include "game/game_data.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace game {

class jade_game {
  public:
    jade_game(game_data& data, engine::audio_port& audio, engine::ads_port& ads,
              engine::link_port& links, engine::random_source& random,
              std::filesystem::path save_file);

    engine::world& world() { return world_; }
    context& ctx() { return ctx_; }
    // The game's first screen: the studio logo.
    void start() { world_.start(); }
    // Starts at a given screen instead (the tools begin at a chapter).
    void start_at(const std::string& screen);

  private:
    void add_screens();

    game_data& data_;
    engine::world world_;
    context ctx_;
    std::string first_screen_;
};

} // namespace game
