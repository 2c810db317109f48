// Chapter 1's choice of look: a picture of the player that shows the next look on every tap,
// the Confirm button beside it, and the player's head for the main menu.
#pragma once

#include "engine/object.hpp"
#include "state/game_state.hpp"
#include "story/presentation.hpp"
#include "story/runner.hpp"
#include "views/story_names.hpp"

namespace views {

class look_picker final : public engine::object {
  public:
    static constexpr const char* kind_name = "player_look_choose";
    explicit look_picker(runner& story);
    void on_create() override;
    void on_press() override;
    void on_draw(engine::display_list& out) override;

  private:
    runner& story_;
};

class confirm_look_button final : public engine::object {
  public:
    explicit confirm_look_button(runner& story, const presentation* look = nullptr);
    void on_create() override;
    void on_press() override;
    void on_draw(engine::display_list& out) override;

  private:
    runner& story_;
    const presentation* look_;
};

// The player's head; `head_player_menu` takes the chosen look when it is made, `head_player`
// keeps the picture it is placed with. On the main menu it shows the name under it.
class player_head final : public engine::object {
  public:
    player_head(const state::game_state& state, bool takes_look);
    void on_create() override;
    void on_draw(engine::display_list& out) override;

  private:
    const state::game_state& state_;
    bool takes_look_;
};

} // namespace views
