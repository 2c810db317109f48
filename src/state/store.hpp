// The object that holds the game state for the whole run. It starts the advertising service
// and sets the game-start values when the game starts, and answers three keys on every
// screen: A (the developer key), Escape (quit) and Back (restart).
#pragma once

#include "engine/object.hpp"
#include "engine/ports.hpp"
#include "state/game_state.hpp"

#include <string>

namespace state {

// The chapter the developer key sets to play next, for trying the last chapters.
inline constexpr int developer_chapter = 18;

class store final : public engine::object {
  public:
    store(game_state& state, engine::ads_port& ads, std::string ad_unit);
    void on_create() override;
    void on_key(int code) override;

  private:
    game_state& state_;
    engine::ads_port& ads_;
    std::string ad_unit_;
};

} // namespace state
