// What every object of the game reaches: the game state, the runtime, the platform's ports,
// the settings and the chapters. Owned by the game and passed to each object it makes.
#pragma once

#include "engine/ports.hpp"
#include "engine/world.hpp"
#include "game/settings.hpp"
#include "state/game_state.hpp"
#include "story/chapter_model.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace game {

// Listens to the story as it is played, for transcripts. Does nothing by default.
class journal {
  public:
    virtual ~journal() = default;
    virtual void block_ran(int /*chapter*/, int /*frame*/, const char* /*what*/) {}
    virtual void pressed(int /*chapter*/, int /*frame*/, const std::string& /*what*/) {}
    virtual void notified(const std::string& /*text*/) {}
    virtual void screen_opened(const std::string& /*name*/) {}
};

struct context {
    state::game_state state;
    engine::world& world;
    engine::audio_port& audio;
    engine::ads_port& ads;
    engine::link_port& links;
    const settings& config;
    const std::vector<story::chapter>& chapters;
    std::filesystem::path save_file;
    journal* log = nullptr;

    const story::chapter* chapter(long long number) const {
        for (const auto& c : chapters)
            if (c.number == number)
                return &c;
        return nullptr;
    }
};

} // namespace game
