// The object that holds the game state for the whole run. It starts the advertising service
// and sets the game-start values when the game starts, and answers three keys on every
// screen: A (the developer key), Escape (quit) and Back (restart).
#pragma once

#include "engine/object.hpp"
#include "game/context.hpp"

namespace state {

class store final : public engine::object {
  public:
    explicit store(game::context& ctx);
    void on_create() override;
    void on_key(int code) override;

  private:
    game::context& ctx_;
};

} // namespace state
