// Input as the runtime sees it: taps in logical units, key codes and typed text.
#pragma once

#include "engine/geometry.hpp"

#include <string>

namespace engine {

namespace keys {
inline constexpr int back = 8; // Backspace, and the phone's Back button
inline constexpr int enter = 13;
inline constexpr int escape = 27;
inline constexpr int a = 65;
} // namespace keys

struct input_event {
    enum class kind { tap, key, text };
    kind what = kind::tap;
    vec2 at;          // tap
    int key = 0;      // key
    std::string text; // typed text, UTF-8
};

inline input_event tap_at(double x, double y) {
    return {input_event::kind::tap, {x, y}, 0, {}};
}
inline input_event key_press(int code) {
    return {input_event::kind::key, {}, code, {}};
}
inline input_event typed(std::string text) {
    return {input_event::kind::text, {}, 0, std::move(text)};
}

} // namespace engine
