// The game's fonts, opened through SDL_ttf at the size they are drawn (twice the logical
// size for sharp text), with measures given back in logical units.
#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class font_set {
  public:
    font_set() = default;
    ~font_set();
    font_set(const font_set&) = delete;
    font_set& operator=(const font_set&) = delete;

    // Reads fonts.ini in `dir` and opens every font in it. Problems go to `errors`.
    bool load(const std::filesystem::path& dir, double pixel_scale,
              std::vector<std::string>& errors);

    // A quick look before the game is made: fonts.ini is readable and names font files that
    // are there and start like fonts. The full parse comes with load().
    static bool verify(const std::filesystem::path& dir, std::vector<std::string>& errors);

    TTF_Font* find(const std::string& name) const;
    bool empty() const { return fonts_.empty(); }
    double pixel_scale() const { return scale_; }
    // Width of a single unwrapped line, in logical units (0 for an unknown font).
    double width(const std::string& font, std::string_view text) const;
    // The room the font leaves between letters beyond their own, in logical units.
    double spacing(const std::string& font) const;
    // Height of one text line in logical units.
    double line_height(const std::string& font) const;
    // The letters of `text` that `font` has no glyph for, each once, in the order they
    // come ("" when it has them all).
    std::string missing_letters(const std::string& font, std::string_view text) const;

  private:
    std::map<std::string, TTF_Font*> fonts_;
    std::map<std::string, double> spacing_;
    double scale_ = 2.0;
};

} // namespace platform
