/*
 * Describes each setting as a row that points at its member of preferences, and moves a setting to
 * its next value. Which of the pointers number, toggle and word is set tells the code that uses a
 * row what kind of setting it is. setting_table gives a view of a static array, so rows may be
 * kept by reference for as long as the program runs. step_setting changes the value through the
 * same pointers, with stepped finding the neighbour in a number's list.
 */
#include "shell/setting_table.hpp"

#include "engine/ui_texts.hpp"

#include <algorithm>
#include <iterator>

namespace shell {

namespace {

using engine::shown;
namespace t = engine::texts;
using words = engine::catalogue;

std::string on_off(bool on, const words& w) {
    return shown(w, on ? t::on : t::off);
}

// The choices each stepped setting moves through.
constexpr int volumes[] = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
// The gaps are uneven, so the choices are listed rather than counted. Each list must rise, because
// stepped searches it by halves. The file may hold values beyond a list: text speed goes up to 200
// there, though the steps end at 90.
constexpr int text_speeds[] = {0, 20, 40, 60, 90};
constexpr int auto_delays[] = {1, 2, 3, 4, 5};
constexpr int voice_rates[] = {120, 150, 175, 210, 250};
constexpr int box_opacities[] = {60, 70, 80, 90, 100};
constexpr int text_sizes[] = {100, 125, 150};

// Rows are filled by position: key, label, number, low, high, steps, toggle, shown, word. Exactly
// one of number, toggle and word is set in each. The language row has no `shown` function, so code
// that shows values must test for null before calling it.
const setting table[] = {
    {"music_volume", "Music volume", &preferences::music_volume, 0, 100, volumes, nullptr,
     [](const preferences& p, const words& w) { return shown(w, t::percent, p.music_volume); }},
    {"effects_volume", "Sound effects volume", &preferences::effects_volume, 0, 100, volumes,
     nullptr,
     [](const preferences& p, const words& w) { return shown(w, t::percent, p.effects_volume); }},
    {"text_speed", "Text speed", &preferences::text_speed, 0, 200, text_speeds, nullptr,
     [](const preferences& p, const words& w) {
         // Zero is a mode and not a speed, so it is shown as a word instead of a number.
         return p.text_speed == 0 ? shown(w, t::instant)
                                  : shown(w, t::letters_a_second, p.text_speed);
     }},
    {"auto_delay", "Auto waits", &preferences::auto_delay, 1, 10, auto_delays, nullptr,
     [](const preferences& p, const words& w) {
         return shown(w, t::seconds_a_line, p.auto_delay);
     }},
    {"skip_all",
     "Skip",
     nullptr,
     0,
     0,
     {},
     &preferences::skip_all,
     [](const preferences& p, const words& w) {
         return shown(w, p.skip_all ? t::all_lines : t::lines_read);
     }},
    {"voice",
     "Read aloud",
     nullptr,
     0,
     0,
     {},
     &preferences::voice,
     [](const preferences& p, const words& w) { return on_off(p.voice, w); }},
    {"voice_rate", "Reading speed", &preferences::voice_rate, 80, 400, voice_rates, nullptr,
     [](const preferences& p, const words& w) {
         return shown(w, t::words_a_minute, p.voice_rate);
     }},
    {"readable",
     "Readable mode",
     nullptr,
     0,
     0,
     {},
     &preferences::readable,
     [](const preferences& p, const words& w) { return on_off(p.readable, w); }},
    {"box_opacity", "Box opacity", &preferences::box_opacity, 60, 100, box_opacities, nullptr,
     [](const preferences& p, const words& w) {
         return p.box_opacity == 100 ? shown(w, t::opaque) : shown(w, t::percent, p.box_opacity);
     }},
    {"text_size", "Text size", &preferences::text_size, 100, 150, text_sizes, nullptr,
     [](const preferences& p, const words& w) { return shown(w, t::percent, p.text_size); }},
    {"dyslexic_font",
     "Font",
     nullptr,
     0,
     0,
     {},
     &preferences::dyslexic_font,
     [](const preferences& p, const words&) {
         // The fonts' names are the same in every language, so the catalogue is not used.
         return std::string(p.dyslexic_font ? "OpenDyslexic" : "Lato");
     }},
    {"language", "Language", nullptr, 0, 0, {}, nullptr, nullptr, &preferences::language},
    {"controls_shown",
     "Quick controls",
     nullptr,
     0,
     0,
     {},
     &preferences::controls_shown,
     [](const preferences& p, const words& w) {
         return shown(w, p.controls_shown ? t::shown_value : t::hidden);
     }},
    {"full_screen",
     "Full screen",
     nullptr,
     0,
     0,
     {},
     &preferences::full_screen,
     [](const preferences& p, const words& w) { return on_off(p.full_screen, w); }},
};

// The next value of a stepped setting; a value from the file between two steps moves to
// the step on that side.
int stepped(std::span<const int> steps, int now, int by) {
    // Finds the first step that is not below `now`, or the end when all are below it.
    auto at = std::lower_bound(steps.begin(), steps.end(), now);
    long index = std::distance(steps.begin(), at);
    // Between two steps the index already points at the upper one, so going up must first take one
    // off. A volume of 75 finds 80 at index 8: one up gives 7 + 1, which is 80, and one down gives
    // 8 - 1, which is 70. A text speed of 150 lies past the end, and either direction lands on 90.
    if (at == steps.end() || *at != now)
        index = by > 0 ? index - 1 : index;
    // Holds the index at the first or last step instead of wrapping round. The list must not be
    // empty, or the upper bound would be -1, below the lower one.
    index = std::clamp(index + by, 0L, static_cast<long>(steps.size()) - 1);
    return steps[static_cast<std::size_t>(index)];
}

} // namespace

std::span<const setting> setting_table() {
    return table;
}

// A switch flips whatever the size or sign of `by`. A number with no steps is left alone, which
// keeps an empty list from reaching stepped, and a word is left alone too, as its choices are not
// in the table.
void step_setting(const setting& s, preferences& p, int by) {
    if (s.toggle)
        p.*s.toggle = !(p.*s.toggle);
    else if (s.number && !s.steps.empty())
        p.*s.number = stepped(s.steps, p.*s.number, by);
}

} // namespace shell
