// Points, rectangles and colours in logical screen units (800 x 480).
#pragma once

#include <compare>
#include <cstdint>

namespace engine {

inline constexpr double logical_width = 800.0;
inline constexpr double logical_height = 480.0;

struct vec2 {
    double x = 0;
    double y = 0;
    friend bool operator==(const vec2&, const vec2&) = default;
};

// Two corners, not a corner and a size; contains needs x1 < x2 and y1 < y2 to match anything.
struct rect {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // The right and bottom edges are outside, so rectangles that share an edge never both claim a
    // point: x = 800 misses a rectangle from 0 to 800.
    bool contains(vec2 p) const { return p.x >= x1 && p.x < x2 && p.y >= y1 && p.y < y2; }
    friend bool operator==(const rect&, const rect&) = default;
};

struct colour {
    std::uint8_t r = 0, g = 0, b = 0;
    // Orders by r, then g, then b.
    friend auto operator<=>(const colour&, const colour&) = default;
};

namespace colours {
inline constexpr colour white{255, 255, 255};
inline constexpr colour silver{192, 192, 192};
inline constexpr colour black{0, 0, 0};
inline constexpr colour blue{0, 0, 255};
inline constexpr colour red{255, 0, 0};
inline constexpr colour green{0, 255, 0};
inline constexpr colour yellow{255, 255, 0};
inline constexpr colour magenta{255, 0, 255};
} // namespace colours

} // namespace engine
