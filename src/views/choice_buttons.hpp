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
// A choice's buttons take a mouse's or a finger's press only once they have stood this many
// ticks (a quarter of a second): a double click on the line before cannot pick an option
// the player has not seen. Keys need a first press to show the focus, and are not held;
// scripted taps (the tools, the tests) say when they press.
inline constexpr int choice_seen_ticks = 15;

// Button A, B or C: shows its label from the game state and, pressed, chooses its option.
class choice_button final : public engine::object {
  public:
    // 0 A, 1 B, 2 C; `look` (or the plain look) as the player has chosen to see the story;
    // `shown_at`: the tick the choice's first buttons appeared.
    choice_button(runner& story, int option, const presentation* look = nullptr,
                  const long long* shown_at = nullptr);
    void on_create() override;
    void on_press() override;
    void on_draw(engine::display_list& out) override;
    // A mouse's or a finger's press would be taken now.
    bool seen_long_enough() const;

  private:
    runner& story_;
    int option_;
    const presentation* look_;
    const long long* shown_at_;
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
