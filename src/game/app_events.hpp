// Everything a back end can tell the game, one type for each. The game takes every kind
// (game::app::take visits them all), so a kind added here that the game does not handle
// fails to compile, and every back end delivers the same set.
#pragma once

#include "engine/input.hpp"

#include <variant>

namespace game {

namespace events {
struct quit_asked {};          // the player closed the window, or the system asks the game to end
struct focus_lost {};          // the window lost the keyboard's focus
struct hidden {};              // the app went to the background or the page was hidden
struct shown {};               // back from the background
struct window_changed {};      // resized, uncovered: the picture must be drawn again
struct pad_added {};           // a game controller was plugged in (and opened by the back end)
struct pad_removed {};         // a game controller went
struct first_picture_shown {}; // the first picture is on screen
struct full_screen_switched {
    bool on = false; // the window switched by itself (F11): the setting follows
};
struct reload_asked {
    bool chapters = false; // F5, or --watch saw a chapter file change
};
} // namespace events

using app_event =
    std::variant<engine::input_event, events::quit_asked, events::focus_lost, events::hidden,
                 events::shown, events::window_changed, events::pad_added, events::pad_removed,
                 events::first_picture_shown, events::full_screen_switched, events::reload_asked>;

} // namespace game
