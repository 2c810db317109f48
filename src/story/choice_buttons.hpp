// The buttons of a choice frame, the notifications that rise when something is gained, and
// the follower gain of a posted photo.
#pragma once

#include "engine/object.hpp"
#include "game/context.hpp"

namespace story {

inline constexpr const char* choice_family = "default_choice";
inline constexpr int button_layer = 10;
inline constexpr int notification_layer = 20;

class choice_button final : public engine::object {
  public:
    choice_button(game::context& ctx, int option); // 0 A, 1 B, 2 C
    void on_create() override;
    void on_press() override;
    void on_draw(engine::display_list& out) override;

  private:
    const std::string& label() const;
    game::context& ctx_;
    int option_;
};

class notification final : public engine::object {
  public:
    explicit notification(game::context& ctx);
    void on_create() override;
    void on_tick() override;
    void on_draw(engine::display_list& out) override;

  private:
    game::context& ctx_;
};

// Sets the notification text and puts up a notification showing it.
void notify(game::context& ctx, const std::string& text);
// A posted photo: 3 to 8 new followers (a uniform draw, rounded to the nearest whole number,
// halves away from zero) plus the popularity.
void gain_random_followers(game::context& ctx);
// Draws a button label or the Confirm label: a black shadow, then white to silver.
void draw_label(engine::display_list& out, const std::string& text, engine::vec2 at);

} // namespace story
