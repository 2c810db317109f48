// The buttons of a choice frame, and the notifications that rise when something is gained.
#pragma once

#include "engine/object.hpp"
#include "state/game_state.hpp"
#include "story/presentation.hpp"
#include "story/runner.hpp"
#include "views/story_names.hpp"

namespace views {

inline constexpr const char* choice_family = "default_choice";
// The kinds of buttons A, B and C.
inline constexpr const char* choice_kinds[] = {"button_choice_a", "button_choice_b",
                                               "button_choice_c"};
inline constexpr int button_layer = 10;
inline constexpr int notification_layer = 20;

// Button A, B or C: shows its label from the game state and, pressed, chooses its option.
class choice_button final : public engine::object {
  public:
    // 0 A, 1 B, 2 C; `look` (or the plain look) as the player has chosen to see the story.
    choice_button(runner& story, int option, const presentation* look = nullptr);
    void on_create() override;
    void on_press() override;
    void on_draw(engine::display_list& out) override;

  private:
    runner& story_;
    int option_;
    const presentation* look_;
};

// Rises from the lower middle of the screen and fades; every one alive shows the latest
// notification text.
class notification final : public engine::object {
  public:
    explicit notification(const state::game_state& state, const presentation* look = nullptr);
    void on_create() override;
    void on_tick() override;
    void on_draw(engine::display_list& out) override;

  private:
    const state::game_state& state_;
    const presentation* look_;
};

// Draws a button label or the Confirm label: a black shadow, then white to silver; in
// readable mode on a dark plate over the banner instead.
void draw_label(engine::display_list& out, const std::string& text, engine::vec2 at,
                bool readable = false, int text_size = 100);
// Where a choice button at `at` shows the key that presses it: just left of its banner.
engine::rect key_hint_area(engine::vec2 at);

} // namespace views
