// What a player's name may be: not blank, no wider than the name box's field holds, each
// character one the dialogue font draws. The width is counted the same way with fonts (the
// window) and without (headless): each character's advance in the dialogue font (Lato Bold
// at 18 units), measured once from the font and kept here for the printable ASCII and
// Latin-1 letters; any other letter counts as the font's widest (U+01C4, 24.5 units). The
// field holds 430 units besides the caret, so the widest possible name is seventeen of the
// widest letter; the chapter check fills `{name}` lines with exactly that name.
#pragma once

#include "engine/text_input_box.hpp"

#include <string>
#include <string_view>

namespace story {

inline constexpr double largest_name_width = 430;
inline constexpr double widest_letter_width = 24.5;

// Advances in half units (the font measured at 36 pixels), for U+0020-007E and U+00A0-00FF.
inline constexpr unsigned char ascii_advances[] = {
    9,  10, 14, 21, 21, 30, 26, 8,  10, 10, 15, 21, 8,  13, 9,  17, 21, 21, 21, 21, 21, 21, 21, 21,
    21, 21, 9,  10, 21, 21, 21, 17, 30, 25, 24, 24, 27, 21, 20, 26, 28, 11, 15, 25, 19, 34, 28, 29,
    22, 29, 23, 20, 22, 27, 25, 38, 24, 23, 22, 11, 17, 11, 21, 17, 14, 18, 20, 17, 20, 19, 13, 19,
    20, 9,  9,  19, 9,  30, 20, 21, 20, 20, 13, 16, 13, 20, 19, 29, 19, 19, 17, 11, 9,  11, 21};
inline constexpr unsigned char latin1_advances[] = {
    9,  10, 21, 21, 21, 21, 10, 18, 14, 30, 13, 16, 21, 13, 30, 14, 15, 21, 12, 12, 14, 24, 27, 10,
    14, 12, 14, 16, 27, 26, 27, 16, 25, 25, 25, 25, 25, 25, 34, 24, 21, 21, 21, 21, 11, 11, 11, 11,
    28, 28, 29, 29, 29, 29, 29, 21, 29, 27, 27, 27, 27, 23, 22, 22, 18, 18, 18, 18, 18, 18, 29, 17,
    19, 19, 19, 19, 9,  9,  9,  9,  21, 20, 21, 21, 21, 21, 21, 21, 21, 20, 20, 20, 20, 19, 20, 19};
static_assert(std::size(ascii_advances) == 0x7F - 0x20 && std::size(latin1_advances) == 0x60);

inline double letter_width(char32_t c) {
    if (c >= 0x20 && c < 0x7F)
        return ascii_advances[c - 0x20] / 2.0;
    if (c >= 0xA0 && c <= 0xFF)
        return latin1_advances[c - 0xA0] / 2.0;
    return widest_letter_width;
}

inline double name_width(std::string_view name) {
    double width = 0;
    for (const char32_t c : engine::code_points(name))
        width += letter_width(c);
    return width;
}

inline bool name_fits(std::string_view name) {
    return name_width(name) <= largest_name_width;
}

// The name the chapter check fills into `{name}` lines: as wide as a name can be.
inline std::string widest_name() {
    std::string out;
    for (double w = widest_letter_width; w <= largest_name_width; w += widest_letter_width)
        out += "\u01C4";
    return out;
}

// The characters the dialogue font has (Lato Bold: Latin, Greek and Cyrillic), read from the
// font once; others, emoji among them, would be drawn as empty boxes and are refused at
// typing.
inline bool allowed_in_name(char32_t c) {
    struct range {
        char32_t first, last;
    };
    static constexpr range drawn[] = {
        {0x20, 0x7E},     {0xA0, 0x36F},    {0x374, 0x375},   {0x37A, 0x37E},   {0x384, 0x38A},
        {0x38C, 0x38C},   {0x38E, 0x3A1},   {0x3A3, 0x3CE},   {0x3D0, 0x486},   {0x488, 0x513},
        {0x1D00, 0x1DCA}, {0x1DFE, 0x1E9B}, {0x1E9E, 0x1E9E}, {0x1EA0, 0x1EF9}, {0x1F00, 0x1F15},
        {0x1F18, 0x1F1D}, {0x1F20, 0x1F45}, {0x1F48, 0x1F4D}, {0x1F50, 0x1F57}, {0x1F59, 0x1F59},
        {0x1F5B, 0x1F5B}, {0x1F5D, 0x1F5D}, {0x1F5F, 0x1F7D}, {0x1F80, 0x1FB4}, {0x1FB6, 0x1FC4},
        {0x1FC6, 0x1FD3}, {0x1FD6, 0x1FDB}, {0x1FDD, 0x1FEF}, {0x1FF2, 0x1FF4},
    };
    for (const range& r : drawn)
        if (c >= r.first && c <= r.last)
            return true;
    return false;
}

// Characters that show nothing on their own: blanks, the soft hyphen, the combining
// grapheme joiner. A name made only of them would be an empty name tag.
inline bool invisible_in_name(char32_t c) {
    return c == ' ' || c == '\t' || c == 0xA0 || c == 0xAD || c == 0x34F;
}

// An empty name, or one of invisible characters only, keeps the one offered (and such an
// offer becomes "Player").
inline std::string name_or_offered(const std::string& typed, const std::string& offered) {
    auto blank = [](std::string_view s) {
        for (const char32_t c : engine::code_points(s))
            if (!invisible_in_name(c))
                return false;
        return true;
    };
    if (!blank(typed))
        return typed;
    return blank(offered) ? std::string("Player") : offered;
}

// `text` as the name box would have taken it typed: character by character, each if the
// font draws it and the name still fits.
inline std::string within_name_rules(std::string_view text) {
    std::string out;
    for (const char32_t c : engine::code_points(text)) {
        if (c == 0xFFFD || !allowed_in_name(c))
            continue;
        std::string bytes;
        if (c < 0x80) {
            bytes += static_cast<char>(c);
        } else if (c < 0x800) {
            bytes += static_cast<char>(0xC0 | (c >> 6));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            bytes += static_cast<char>(0xE0 | (c >> 12));
            bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            bytes += static_cast<char>(0xF0 | (c >> 18));
            bytes += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        }
        if (name_fits(out + bytes))
            out += bytes;
    }
    return out;
}

} // namespace story
