// The settings for players who need more than the game's own look, played: the text size,
// the box's opacity, the easier-to-read font, readable mode's marks, the key hints on the
// choice buttons, M for the sound and the settings two presses from anywhere. And every
// line and option of the chapters measured in each font at each size.
#include "engine/key_map.hpp"
#include "shell/settings_overlay.hpp"
#include "story/chapter_checker.hpp"
#include "story/scene_drawing.hpp"
#include "story/speakers.hpp"
#include "support.hpp"
#include "tools/player_bot.hpp"
#include "views/choice_buttons.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace {

using namespace testing_support;
namespace keys = engine::keys;

struct game {
    explicit game(const char* name)
        : dir(temp_dir(name)), s(real_data(), dir / "savegame.ini", 5) {}
    story::runner& story() { return *story_on_screen(s); }
    shell::game_shell& shell() { return s.game().shell(); }
    // Chapter 2 up to its first choice.
    void to_a_choice() {
        s.game().start_at(story::chapter_screen_name(2));
        tools::player_bot bot(s, {});
        ASSERT_TRUE(bot.play_until([&] { return !story().options().empty(); })) << bot.stuck_reason;
        s.step();
    }
    std::filesystem::path dir;
    headless::session s;
};

const engine::draw_round_rect* dialogue_box(const engine::display_list& frame) {
    for (const auto& c : frame.commands())
        if (const auto* r = std::get_if<engine::draw_round_rect>(&c))
            if (r->filled && r->area.x1 == 1 && r->area.y1 == 1 && r->area.x2 == 799)
                return r;
    return nullptr;
}

const engine::draw_text* text_drawn(const engine::display_list& frame, const std::string& text) {
    for (const auto& c : frame.commands())
        if (const auto* t = std::get_if<engine::draw_text>(&c))
            if (t->text == text)
                return t;
    return nullptr;
}

// The three new rows, stepped in the settings with the keys as a player would: the change
// shows at once, the file keeps it, and a new game reads it back.
TEST(Accessibility, TextSizeBoxOpacityAndFontAreSetInTheSettingsAndKept) {
    game g("access-settings");
    g.to_a_choice();
    const std::string question = g.story().dialogue();
    g.s.key(keys::o);
    auto* overlay = g.s.world().active_modal_as<shell::settings_overlay>();
    ASSERT_NE(overlay, nullptr);
    auto step_row = [&](const char* key, int times) {
        while (overlay->focus() != overlay->row_of(key))
            g.s.key(keys::down);
        for (int i = 0; i < times; ++i)
            g.s.key(keys::right);
    };
    step_row("box_opacity", 9); // stops at Opaque
    EXPECT_EQ(overlay->value(overlay->row_of("box_opacity")), "Opaque");
    step_row("text_size", 2);
    EXPECT_EQ(overlay->value(overlay->row_of("text_size")), "150 %");
    step_row("dyslexic_font", 1);
    EXPECT_EQ(overlay->value(overlay->row_of("dyslexic_font")), "OpenDyslexic");
    g.s.key(keys::escape);
    ASSERT_EQ(g.s.world().active_modal(), nullptr);
    g.s.step();

    const engine::display_list& frame = g.s.world().frame();
    const auto* box = dialogue_box(frame);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->opacity, 1.0);
    EXPECT_EQ(box->area.y2, story::dialogue_layout_at(150).box.y2);
    const auto* line = text_drawn(frame, question);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->font, "font_dyslexic_150");
    EXPECT_EQ(line->line_height, 36);
    // The buttons shown from now on stand under the taller box; their labels are in the font.
    g.s.key(keys::digit_1);
    tools::player_bot bot(g.s, {});
    ASSERT_TRUE(bot.play_until([&] { return !g.story().options().empty(); }));
    g.s.step();
    const auto* a = g.s.world().find("button_choice_a");
    ASSERT_NE(a, nullptr);
    EXPECT_GT(a->pos.y, 200 + story::choice_offset(150) - 1);
    EXPECT_LT(a->pos.y + 28, engine::logical_height);
    const auto* label = text_drawn(g.s.world().frame(), g.story().label(0));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->font, "font_dyslexic_150");

    std::string problem;
    const shell::preferences kept =
        shell::load_preferences(g.dir / shell::preferences_file_name, problem);
    EXPECT_EQ(problem, "");
    EXPECT_EQ(kept.text_size, 150);
    EXPECT_EQ(kept.box_opacity, 100);
    EXPECT_TRUE(kept.dyslexic_font);
    headless::session again(real_data(), g.dir / "savegame.ini", 5);
    EXPECT_TRUE(again.game().shell().prefs() == kept);
}

// The history follows the text size and the font.
TEST(Accessibility, TheHistoryIsInTheChosenSizeAndFont) {
    game g("access-history");
    g.to_a_choice();
    shell::preferences p = g.shell().prefs();
    p.text_size = 125;
    g.shell().change(p);
    g.s.key(keys::h);
    ASSERT_NE(g.s.world().active_modal(), nullptr);
    g.s.step();
    const auto* title = text_drawn(g.s.world().frame(), "History");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->font, "font_dialogue_125");
}

// A file may hold a size between two offered: the game draws at the smaller; a size out of
// range is damage, told with the file and the line.
TEST(Accessibility, SizesFromTheFileAreReadSafely) {
    std::string problem;
    auto p =
        shell::parse_preferences("[preferences]\ntext_size = 140\n", "preferences.ini", problem);
    ASSERT_TRUE(p);
    game g("access-between");
    g.shell().change(*p);
    g.to_a_choice();
    const auto* line = text_drawn(g.s.world().frame(), g.story().dialogue());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->font, "font_dialogue_125");
    EXPECT_FALSE(shell::parse_preferences("[preferences]\n\nbox_opacity = 20\n", "preferences.ini",
                                          problem));
    EXPECT_EQ(problem.rfind("preferences.ini:3: box_opacity is '20'", 0), 0u) << problem;
}

// The keys: a key press shows the keys on the choice buttons until the next tap; readable
// mode always shows them. Only the keyboard shows them, not a pad.
TEST(Accessibility, ChoiceButtonsShowTheirKeysOnceTheKeyboardIsUsed) {
    game g("access-hints");
    g.to_a_choice();
    auto hints = [&] {
        const auto all = texts(g.s.world().frame());
        return std::count(all.begin(), all.end(), "1") + std::count(all.begin(), all.end(), "2");
    };
    EXPECT_EQ(hints(), 0) << "the game as it always was";
    g.s.key(keys::pad_down);
    EXPECT_EQ(hints(), 0) << "a pad has no number keys";
    g.s.key(keys::down);
    EXPECT_EQ(hints(), 2);
    g.s.tap(5, 470); // a tap that presses nothing at a choice
    EXPECT_EQ(hints(), 0);
    shell::preferences p = g.shell().prefs();
    p.readable = true;
    g.shell().change(p);
    g.s.step();
    EXPECT_GE(hints(), 2); // (the tap at the choice ran its block again: two sets of buttons)
}

// M turns all sound off and on, as the sound toggle does, on the menu and in a chapter; the
// toggle shows it.
TEST(Accessibility, MMutesEverywhere) {
    game g("access-mute");
    g.s.game().start_at(story::main_menu);
    g.s.step();
    g.s.key(keys::m);
    EXPECT_EQ(g.s.state().master_volume, 0);
    EXPECT_EQ(g.s.audio.gain, 0);
    g.s.step();
    EXPECT_EQ(g.s.world().find("button_sound")->sub_image, 0);
    g.s.key(keys::m);
    EXPECT_EQ(g.s.audio.gain, 1);
    g.to_a_choice();
    g.s.key(keys::m);
    EXPECT_EQ(g.s.audio.gain, 0);
    EXPECT_FALSE(g.story().options().empty()) << "M does nothing else";
}

// The settings open with at most two presses wherever the player is: O (or Start) at once
// where nothing is open, and after the one key that closes whatever is.
TEST(Accessibility, TheSettingsAreTwoPressesFromAnywhere) {
    auto settings_open = [](headless::session& s) {
        return s.world().active_modal_as<shell::settings_overlay>() != nullptr;
    };
    for (const char* screen : {story::logo_screen, story::title_screen, story::main_menu,
                               story::credits_screen, story::closing_screen}) {
        game g("access-two-presses");
        g.s.game().start_at(screen);
        g.s.step();
        g.s.key(keys::o);
        EXPECT_TRUE(settings_open(g.s)) << screen;
    }
    game g("access-two-presses-chapter");
    g.to_a_choice();
    g.s.key(keys::pad_start);
    EXPECT_TRUE(settings_open(g.s));
    g.s.key(keys::o); // and closes
    g.s.key(keys::h);
    ASSERT_NE(g.s.world().active_modal(), nullptr);
    g.s.key(keys::h);
    g.s.key(keys::o);
    EXPECT_TRUE(settings_open(g.s)) << "from the history";
}

// Readable mode: the speakers who share a name colour each have their own mark and colour.
TEST(Accessibility, ReadableModeTellsSpeakersApartByMoreThanColour) {
    for (const auto& a : story::speaker_table)
        for (const auto& b : story::speaker_table) {
            if (&a == &b)
                continue;
            if (a.name_colour == b.name_colour) {
                EXPECT_NE(a.dashes, b.dashes) << a.key << " and " << b.key;
            }
            EXPECT_FALSE(a.readable_colour == b.readable_colour) << a.key << " and " << b.key;
        }
}

// The writers' check measures each font at each size; a line that fits at the first size
// but not at the largest is found and named so.
TEST(Accessibility, TheCheckerMeasuresEverySizeAndFont) {
    const auto run = run_game_program({"--check"});
    EXPECT_EQ(run.exit_code, 0) << run.output;
    story::chapter one;
    one.file = "chapter_01.story";
    story::block b;
    b.frame = 1;
    b.line = 3;
    b.steps.emplace_back(story::steps::line{});
    one.tap.push_back(b);
    story::box_fit fit;
    fit.width = [](std::string_view s) { return s.size() * 14.0; }; // wide letters
    fit.font_height = 33;
    fit.text_size = 150;
    fit.named = "at text size 150 %";
    auto& step = std::get<story::steps::line>(one.tap.front().steps.back());
    step.text = std::string(200, 'w'); // 2800 units: four text lines of 775
    EXPECT_TRUE(story::check_lines_fit(one, fit).empty());
    step.text = std::string(250, 'w'); // five text lines
    const auto found = story::check_lines_fit(one, fit);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].message.find("at text size 150 %"), std::string::npos) << found[0].message;
}

} // namespace

namespace {

// Colour vision simulated: each colour to linear RGB, through the full-severity matrices of
// Machado, Oliveira and Fernandes (2009) for protanopia, deuteranopia and tritanopia, then to
// CIELAB; two colours stay apart when their distance (CIE76) is large.
using matrix = std::array<std::array<double, 3>, 3>;
constexpr matrix seen_by[] = {
    {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
    {{{0.152286, 1.052583, -0.204868},
      {0.114503, 0.786281, 0.099216},
      {-0.003882, -0.048116, 1.051998}}},
    {{{0.367322, 0.860646, -0.227968},
      {0.280085, 0.672501, 0.047413},
      {-0.011820, 0.042940, 0.968881}}},
    {{{1.255528, -0.076749, -0.178779},
      {-0.078411, 0.930809, 0.147602},
      {0.004733, 0.691367, 0.303900}}},
};
constexpr const char* vision_names[] = {"normal", "protanopia", "deuteranopia", "tritanopia"};

std::array<double, 3> lab_seen(engine::colour c, const matrix& m) {
    auto linear = [](int v) {
        const double x = v / 255.0;
        return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    const double in[3] = {linear(c.r), linear(c.g), linear(c.b)};
    double rgb[3];
    for (int i = 0; i < 3; ++i)
        rgb[i] = std::clamp(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2], 0.0, 1.0);
    const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
    const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// The closest two colours of a set, as seen with each kind of vision.
std::array<double, 4> closest(const std::vector<engine::colour>& set) {
    std::array<double, 4> out{};
    for (int v = 0; v < 4; ++v) {
        double least = 1e9;
        for (std::size_t i = 0; i < set.size(); ++i)
            for (std::size_t j = i + 1; j < set.size(); ++j) {
                const auto a = lab_seen(set[i], seen_by[v]), b = lab_seen(set[j], seen_by[v]);
                least = std::min(least, std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]));
            }
        out[static_cast<std::size_t>(v)] = least;
    }
    return out;
}

// The figures in the README's accessibility section come from this test's output.
TEST(ColourVision, ReadableNamesAndTheChoiceButtonsStayApartForEveryCommonDeficiency) {
    std::vector<engine::colour> first_look, readable;
    for (const auto& row : story::speaker_table) {
        first_look.push_back(row.name_colour);
        readable.push_back(row.readable_colour);
    }
    // The banners' main fills (assets/art/sprites/button_choice_*_0.svg).
    const std::vector<engine::colour> buttons{
        {0x1A, 0x93, 0xBA}, {0xB0, 0x4A, 0x80}, {0x22, 0x91, 0x5F}};
    const auto names = closest(first_look), plain = closest(readable), banners = closest(buttons);
    for (int v = 0; v < 4; ++v)
        std::printf("%-13s closest names: game's look %5.1f, readable mode %5.1f; "
                    "choice buttons %5.1f\n",
                    vision_names[v], names[static_cast<std::size_t>(v)],
                    plain[static_cast<std::size_t>(v)], banners[static_cast<std::size_t>(v)]);
    EXPECT_EQ(names[0], 0) << "the game's own look shares colours between speakers";
    for (int v = 0; v < 4; ++v) {
        EXPECT_GE(plain[static_cast<std::size_t>(v)], 15) << vision_names[v];
        // The buttons' colours alone may come close; their numbers tell them apart.
        EXPECT_GE(banners[static_cast<std::size_t>(v)], 8) << vision_names[v];
    }
}

} // namespace
