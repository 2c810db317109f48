// The objects of the screens around the story: the studio logo, the title screen, the main
// menu with its buttons, links, sound toggle and the player's head, the credits and the
// closing screen.
#pragma once

#include "engine/object.hpp"
#include "game/context.hpp"
#include "story/screen_names.hpp"

namespace screens {

using story::closing_screen;
using story::credits_screen;
using story::logo_screen;
using story::main_menu;
using story::title_screen;

class morvessa_logo final : public engine::object {
  public:
    explicit morvessa_logo(game::context& ctx);
    void on_create() override;
    void on_animation_end() override;
    void on_tap_anywhere() override;

  private:
    game::context& ctx_;
};

// A picture that swings its scale between two bounds, 0.001 a tick.
class pulsing_image : public engine::object {
  public:
    pulsing_image(std::string kind, double low, double high);
    void on_tick() override;
    int grow = 0; // 0 growing, 1 shrinking

  private:
    double low_, high_;
};

class title final : public pulsing_image {
  public:
    explicit title(game::context& ctx);
    void on_create() override;
    void on_tap_anywhere() override;
    void on_key(int code) override;

  private:
    game::context& ctx_;
};

class title_sub final : public pulsing_image {
  public:
    title_sub() : pulsing_image("title_sub", 0.9, 1.1) {}
};

class menu_title final : public pulsing_image {
  public:
    explicit menu_title(game::context& ctx);
    void on_create() override;

  private:
    game::context& ctx_;
};

// New Game, Continue, Credits and Quit: fade in over 50 ticks, pressable from the start.
class menu_button final : public engine::object {
  public:
    enum class role { new_game, continue_game, credits, quit };
    menu_button(game::context& ctx, role r);
    void on_create() override { opacity = 0; }
    void on_tick() override;
    void on_press() override;

  private:
    game::context& ctx_;
    role role_;
};

class link_button final : public engine::object {
  public:
    enum class site { twitter, facebook };
    // On the main menu a link shows only once the player has reached chapter 15.
    link_button(game::context& ctx, site s, bool on_main_menu);
    void on_create() override;
    void on_press() override;

  private:
    game::context& ctx_;
    site site_;
    bool main_menu_;
};

class sound_toggle final : public engine::object {
  public:
    explicit sound_toggle(game::context& ctx);
    void on_create() override;
    void on_tick() override;
    void on_press() override;

  private:
    game::context& ctx_;
};

// A full-screen card that leads on with a tap anywhere: the credits to the main menu, the
// closing card to the credits.
class tap_through_card final : public engine::object {
  public:
    tap_through_card(game::context& ctx, std::string kind, std::string next_screen);
    void on_tap_anywhere() override;

  private:
    game::context& ctx_;
    std::string next_;
};

// The screen a Continue opens for a saved chapter, or "" when none (20, after the last).
std::string continue_screen(double current_chapter);

} // namespace screens
