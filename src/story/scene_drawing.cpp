#include "story/scene_drawing.hpp"

#include "state/save_file.hpp"
#include "story/runner.hpp"
#include "story/speakers.hpp"

namespace story {

using namespace engine::colours;

std::string dialogue_font(int text_size, bool dyslexic) {
    std::string font = dyslexic ? "font_dyslexic" : "font_dialogue";
    if (text_size > 100)
        font.append("_").append(std::to_string(text_size)); // (GCC's -O3 warns of "_" + ...)
    return font;
}

void draw_chapter_start(const runner& c, engine::display_list& out) {
    out.select_font("font_chapter");
    out.text(c.chapter_number(), {300, 130}, white, silver);
    out.select_font("font_chapter_title");
    out.text(c.chapter_title(), {270, 230}, white, silver);
}

void draw_dialogue(const runner& c, engine::display_list& out, const presentation& look) {
    if (c.dialogue().empty())
        return;
    const dialogue_geometry d = dialogue_layout_at(look.text_size);
    if (look.readable)
        out.round_rect(d.box, d.corner_radius, readable_plate, 1.0, true);
    else
        out.round_rect(d.box, d.corner_radius, blue, look.box_opacity, true);
    out.round_rect(d.box, d.corner_radius, silver, 1.0, false);
    out.select_font(dialogue_font(look));
    const std::string& line = c.dialogue();
    out.text(look.shown < line.size() ? line.substr(0, look.shown) : line, d.text_at, white, silver,
             1.0, d.wrap, d.line_spacing);
    if (look.readable && look.waits_for_tap)
        out.round_rect(tap_mark, 3, silver, 1.0, true);
}

void draw_character(const runner& c, const state::game_state& s, engine::display_list& out,
                    const presentation& look) {
    const speaker_row* row = find_speaker(c.character());
    if (!row)
        return;
    // With no line there is no box behind the name: readable mode gives it a plate.
    if (look.readable && c.dialogue().empty())
        out.round_rect({8, 0, 300, 28}, 8, readable_plate, 1.0, true);
    const bool player = row->shown_name.empty();
    const int sub = player ? state::sub_image_index(s.player_look) : 0;
    out.sprite(std::string(row->portrait), sub, row->anchor);
    // The name draws in the font in use, which the dialogue box selected.
    if (look.text_size > 100 || look.dyslexic_font)
        out.select_font(dialogue_font(look));
    const std::string name = shown_name(*row, s.player_name, out.words());
    if (!look.readable) {
        out.text(name, {16, 2}, row->name_colour, silver);
        return;
    }
    // Readable mode: the speaker's own readable colour, and the dashes that tell apart the
    // speakers who share a name colour, just under the name.
    out.text(name, {16, 2}, row->readable_colour, row->readable_colour);
    const double scale = look.text_size / 100.0;
    const double y = dialogue_layout_at(look.text_size).text_at.y - 3;
    for (int k = 0; k < row->dashes; ++k) {
        const double x = 18 + k * 14 * scale;
        out.round_rect({x, y - 2, x + 9 * scale, y}, 1, row->readable_colour, 1.0, true);
    }
}

} // namespace story
