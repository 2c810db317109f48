// What one tick draws, as a list of commands in logical units. The game builds it every tick;
// a platform renders it only when it differs from the list it last presented, so a screen
// that is standing still costs no rendering at all.
#pragma once

#include "engine/catalogue.hpp"
#include "engine/geometry.hpp"

#include <string>
#include <variant>
#include <vector>

namespace engine {

struct draw_clear {
    colour fill;
    friend bool operator==(const draw_clear&, const draw_clear&) = default;
};

struct draw_backdrop {
    int number = 0;
    rect area{0, 0, logical_width, logical_height};
    friend bool operator==(const draw_backdrop&, const draw_backdrop&) = default;
};

// A colour of a gradient down lettering, at `at` (0 at its top, 1 at its foot).
struct gradient_stop {
    double at = 0;
    colour fill;
    friend bool operator==(const gradient_stop&, const gradient_stop&) = default;
};

// One layer of words lettered into a picture, as an artist letters in layers (a soft shadow,
// an ink outline, a rim, the face): a font of the game (its outline, if it has one, drawn
// instead), a colour, how opaque, how far the layer is moved and how soft its edges are, in
// logical units. With a gradient, its colour runs down the picture from `gradient_top` to
// `gradient_foot` (logical units from the picture's top) through the stops, in place of `fill`.
struct word_layer {
    std::string font;
    colour fill;
    double opacity = 1;
    vec2 shift;
    double blur = 0; // the spread of a soft layer's edge (a Gaussian's deviation)
    std::vector<gradient_stop> gradient;
    double gradient_top = 0, gradient_foot = 0;
    friend bool operator==(const word_layer&, const word_layer&) = default;
};

// A stretch of a line in one look (a name in bold among regular words): its text and its
// layers from the bottom up. Its width is its last layer's.
struct word_run {
    std::string text;
    std::vector<word_layer> layers;
    friend bool operator==(const word_run&, const word_run&) = default;
};

// Words lettered into a picture: one line of runs side by side with its middle at `middle`
// (logical units from the picture's top-left corner), turned `turn` degrees clockwise about
// its middle. With `from_left`, `middle.x` is where the line begins instead. The picture and
// its words are made into one picture once for each text, which then scales, pulses and fades
// as one.
struct picture_words {
    std::vector<word_run> runs;
    vec2 middle;
    double turn = 0;
    bool from_left = false;
    friend bool operator==(const picture_words&, const picture_words&) = default;
};

struct draw_sprite {
    std::string sprite;
    int sub_image = 0;
    vec2 at;
    vec2 scale{1, 1};
    double opacity = 1;
    std::vector<picture_words> words; // lettered into the picture
    friend bool operator==(const draw_sprite&, const draw_sprite&) = default;
};

struct draw_round_rect {
    rect area;
    double radius = 0;
    colour fill;
    double opacity = 1;
    bool filled = true;
    friend bool operator==(const draw_round_rect&, const draw_round_rect&) = default;
};

// Text with the four-corner blend: `first` at the top-left and bottom-right corners, `second`
// at the other two. `wrap` 0 means unwrapped; "#" always ends a text line.
struct draw_text {
    std::string text;
    std::string font;
    vec2 at;
    colour first;
    colour second;
    double opacity = 1;
    double wrap = 0;
    double line_height = 24;
    bool centred = false; // `at` is the middle of the (one-line) text, not its top-left corner
    friend bool operator==(const draw_text&, const draw_text&) = default;
};

using draw_command =
    std::variant<draw_clear, draw_backdrop, draw_sprite, draw_round_rect, draw_text>;

class display_list {
  public:
    void clear(colour c) { commands_.emplace_back(draw_clear{c}); }
    void backdrop(int number, rect area = {0, 0, logical_width, logical_height}) {
        commands_.emplace_back(draw_backdrop{number, area});
    }
    void sprite(std::string name, int sub_image, vec2 at, vec2 scale = {1, 1}, double opacity = 1) {
        commands_.emplace_back(draw_sprite{std::move(name), sub_image, at, scale, opacity, {}});
    }
    // A picture with words lettered into it.
    void lettered_sprite(std::string name, int sub_image, vec2 at, vec2 scale, double opacity,
                         std::vector<picture_words> words) {
        commands_.emplace_back(
            draw_sprite{std::move(name), sub_image, at, scale, opacity, std::move(words)});
    }
    void round_rect(rect area, double radius, colour fill, double opacity, bool filled) {
        commands_.emplace_back(draw_round_rect{area, radius, fill, opacity, filled});
    }
    // The font last selected stays in use for every text after it.
    void select_font(std::string font) { font_ = std::move(font); }
    const std::string& font() const { return font_; }
    void text(std::string text, vec2 at, colour first, colour second, double opacity = 1,
              double wrap = 0, double line_height = 24) {
        commands_.emplace_back(
            draw_text{std::move(text), font_, at, first, second, opacity, wrap, line_height});
    }

    // The language the frame is drawn in: what draws a text of the game's own looks it up here.
    void set_words(const catalogue* words) { words_ = words; }
    const catalogue& words() const {
        static const catalogue english;
        return words_ ? *words_ : english;
    }

    // One line of text with its middle at `centre`, however wide the font draws it.
    void centred_text(std::string text, vec2 centre, colour fill, double opacity = 1) {
        draw_text t{std::move(text), font_, centre, fill, fill, opacity};
        t.centred = true;
        commands_.emplace_back(std::move(t));
    }

    // Any command as it is (tests build frames from the commands of others).
    void add(draw_command command) { commands_.push_back(std::move(command)); }

    const std::vector<draw_command>& commands() const { return commands_; }
    void reset() { commands_.clear(); }
    friend bool operator==(const display_list& a, const display_list& b) {
        return a.commands_ == b.commands_;
    }

  private:
    std::vector<draw_command> commands_;
    std::string font_;
    const catalogue* words_ = nullptr;
};

} // namespace engine
