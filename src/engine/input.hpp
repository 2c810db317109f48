// Input as the runtime sees it: taps in logical units, key codes and typed text.
#pragma once

#include "engine/geometry.hpp"

#include <string>

namespace engine {

namespace keys {
inline constexpr int back = 8; // Backspace, and the phone's Back button
inline constexpr int tab = 9;  // skip on and off
inline constexpr int enter = 13;
inline constexpr int escape = 27;
inline constexpr int space = 32;
inline constexpr int digit_1 = 49; // 1, 2 and 3 follow
inline constexpr int a = 65;
inline constexpr int h = 72; // the history
inline constexpr int p = 80; // the story plays on by itself, and stops
inline constexpr int m = 77; // all sound off and on
inline constexpr int o = 79; // the settings
inline constexpr int v = 86; // the game reads aloud, and stops
// Keys with no character of their own.
inline constexpr int page_up = 0x100;
inline constexpr int page_down = 0x101;
inline constexpr int up = 0x102;
inline constexpr int down = 0x103;
inline constexpr int left = 0x104;
inline constexpr int right = 0x105;
// Ctrl pressed and let go: the story skips while it is held.
inline constexpr int ctrl_down = 0x106;
inline constexpr int ctrl_up = 0x107;
// A game controller's buttons, named by their place on the pad (A at the bottom).
inline constexpr int pad_a = 0x200;
inline constexpr int pad_b = 0x201;
inline constexpr int pad_x = 0x202;
inline constexpr int pad_start = 0x203;
inline constexpr int pad_up = 0x204;
inline constexpr int pad_down = 0x205;
inline constexpr int pad_left = 0x206;
inline constexpr int pad_right = 0x207;
inline constexpr int pad_left_shoulder = 0x208;  // skip
inline constexpr int pad_right_shoulder = 0x209; // plays on by itself
inline constexpr int pad_back = 0x20A;           // the game reads aloud
inline constexpr int pad_connected = 0x2FF;      // a pad was plugged in
// The mouse's other button: one line back.
inline constexpr int pointer_back = 0x300;

inline constexpr bool from_pad(int code) {
    return code >= pad_a && code <= pad_connected;
}
} // namespace keys

// What the player last pressed with, so that a hint can say "click" to a mouse and "tap" to
// a finger (the game is made for phones: a finger until told otherwise).
enum class input_device { finger, mouse, keyboard, pad };

struct input_event {
    // `advance`: a tap anywhere that presses no object (Space, Enter, a pad's A); the world
    // runs only the tap-anywhere handlers for it. `scroll`: the mouse wheel, `amount` lines
    // (up is positive).
    enum class kind { tap, key, text, advance, scroll };
    kind what = kind::tap;
    vec2 at;          // tap
    int key = 0;      // key
    std::string text; // typed text, UTF-8
    double amount = 0;
    // A mouse's or a finger's press, as the back ends give them (a scripted tap, a key's
    // press on a button and Space leave it false).
    bool pointer = false;
    bool touch = false; // a finger's, not a mouse's
};

inline input_event tap_at(double x, double y) {
    return {input_event::kind::tap, {x, y}, 0, {}};
}
inline input_event pointer_tap_at(double x, double y) {
    input_event e = tap_at(x, y);
    e.pointer = true;
    return e;
}
inline input_event finger_tap_at(double x, double y) {
    input_event e = pointer_tap_at(x, y);
    e.touch = true;
    return e;
}
inline input_event key_press(int code) {
    return {input_event::kind::key, {}, code, {}};
}
inline input_event typed(std::string text) {
    return {input_event::kind::text, {}, 0, std::move(text)};
}
inline input_event advance() {
    return {input_event::kind::advance, {}, 0, {}};
}
inline input_event scroll(double lines) {
    return {input_event::kind::scroll, {}, 0, {}, lines};
}

} // namespace engine
