/*
 * Shows the messages of a failed check on a card and ends on a tap or a dismiss key. Input only
 * sets finished_, which finished() then reports. Drawing moves a running y down the card, and
 * height_of() gives the estimate used both to test whether a message has room and to step past it.
 */
#include "game/reload_problems_box.hpp"

#include "engine/dialog_style.hpp"
#include "engine/input.hpp"
#include "engine/key_map.hpp"

namespace game {

namespace {

constexpr engine::rect card{24, 20, 776, 460};
constexpr double margin = 22;
constexpr double line_height = 22;
// About this many characters of the dialogue font fill one text line of the card.
constexpr std::size_t chars_per_line = 72;

// An estimate from the byte count, not a measurement: 71 bytes count as one line, 72 already as
// two (72 / 72 + 1), and an empty text still takes one.
double height_of(const std::string& text) {
    const std::size_t lines = text.size() / chars_per_line + 1;
    return static_cast<double>(lines) * line_height;
}

} // namespace

void reload_problems_box::handle(const engine::input_event& event) {
    using engine::input_event;
    if (event.what == input_event::kind::tap ||
        (event.what == input_event::kind::key && gives(event.key, engine::command::dismiss)))
        finished_ = true;
}

void reload_problems_box::draw(engine::display_list& out) const {
    const engine::dialog_style style;
    const std::string saved_font = out.font();
    out.select_font(style.font);
    engine::draw_dim_and_card(out, style, card);
    const double x = card.x1 + margin, width = card.x2 - card.x1 - 2 * margin;
    double y = card.y1 + 16;
    out.text(heading, {x, y}, engine::colours::yellow, engine::colours::yellow);
    y += 30;
    out.text(going_on, {x, y}, engine::colours::silver, engine::colours::silver, 1, width,
             line_height);
    y += height_of(going_on) + 10;
    // Keeps one line free above the lower margin, so the closing "and N more" always has room.
    const double bottom = card.y2 - 16 - line_height;
    for (std::size_t i = 0; i < problems_.size(); ++i) {
        const std::string text = engine::to_text(problems_[i]);
        if (y + height_of(text) > bottom) {
            // Message i has not been drawn, so it counts among the rest: with 10 problems and i at
            // 7, the line says 3 more.
            out.text("and " + std::to_string(problems_.size() - i) +
                         " more: jadekey --check lists them all",
                     {x, y}, engine::colours::silver, engine::colours::silver);
            break;
        }
        out.text(text, {x, y}, engine::colours::white, engine::colours::white, 1, width,
                 line_height);
        y += height_of(text) + 6;
    }
    out.select_font(saved_font);
}

} // namespace game
