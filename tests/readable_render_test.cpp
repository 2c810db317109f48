// Readable mode drawn into pixels: the line, the speakers' names, the choice labels and a
// notification stand out from what is behind them by 4.5 to 1 or better on the brightest
// backdrops of the game. And the settings overlay, drawn as the README shows it.
#include "platform/asset_paths.hpp"
#include "platform/sdl/png_renderer.hpp"
#include "shell/game_shell.hpp"
#include "shell/settings_overlay.hpp"
#include "story/scene_drawing.hpp"
#include "story/speakers.hpp"
#include "support.hpp"
#include "tools/player_bot.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using namespace testing_support;

double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double luminance(engine::colour c) {
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}
double contrast(engine::colour a, engine::colour b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct renderer {
    platform::asset_paths assets{game_data_dir()};
    platform::png_renderer png{assets, real_data().sprites, 1};
    std::vector<engine::colour> grab(const engine::display_list& frame) {
        png.draw(frame);
        std::vector<engine::colour> out;
        out.reserve(engine::logical_width * engine::logical_height);
        for (int y = 0; y < engine::logical_height; ++y)
            for (int x = 0; x < engine::logical_width; ++x)
                out.push_back(png.pixel(x, y));
        return out;
    }
};

// The backdrops the chapters use, brightest first.
std::vector<int> brightest_backdrops(renderer& r, std::size_t count) {
    std::vector<std::pair<double, int>> lit;
    std::vector<int> numbers{0, 1, 2, 3, 4, 9};
    for (int n = 11; n <= 29; ++n)
        numbers.push_back(n);
    for (int n : numbers) {
        engine::display_list bare;
        bare.clear({0, 0, 0});
        bare.backdrop(n);
        double sum = 0;
        for (const engine::colour c : r.grab(bare))
            sum += luminance(c);
        lit.push_back({sum, n});
    }
    std::sort(lit.rbegin(), lit.rend());
    std::vector<int> out;
    for (std::size_t i = 0; i < count; ++i)
        out.push_back(lit[i].second);
    return out;
}

struct measured {
    double least = 0; // the lowest contrast of any pixel the text covers fully
    int solid = 0;    // how many such pixels there are
};

// The contrast of text command `index` against what is drawn under it: the frame is drawn
// without the text (what is behind it), with the text in pure white (where it covers the
// pixels fully) and as it is; every fully covered pixel is measured.
measured text_contrast(renderer& r, const engine::display_list& frame, std::size_t index) {
    engine::display_list without, white;
    std::size_t seen = 0;
    for (const auto& c : frame.commands()) {
        const auto* t = std::get_if<engine::draw_text>(&c);
        const bool it = t && seen++ == index;
        if (!it) {
            without.add(c);
            white.add(c);
            continue;
        }
        engine::draw_text blank = *t;
        blank.first = blank.second = engine::colours::white;
        white.add(blank);
    }
    const auto behind = r.grab(without);
    const auto covered = r.grab(white);
    const auto shown = r.grab(frame);
    measured m{1e9, 0};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const engine::colour b = behind[i], w = covered[i];
        double coverage = 1;
        for (auto [bc, wc] : {std::pair{b.r, w.r}, {b.g, w.g}, {b.b, w.b}})
            if (255 - bc > 40)
                coverage = std::min(coverage, double(wc - bc) / (255 - bc));
        const bool touched = w.r != b.r || w.g != b.g || w.b != b.b;
        if (!touched || coverage < 0.97)
            continue;
        ++m.solid;
        m.least = std::min(m.least, contrast(shown[i], b));
    }
    return m;
}

std::size_t text_index(const engine::display_list& frame, const std::string& text) {
    std::size_t k = 0;
    for (const auto& c : frame.commands())
        if (const auto* t = std::get_if<engine::draw_text>(&c)) {
            if (t->text == text)
                return k;
            ++k;
        }
    ADD_FAILURE() << "nothing draws " << text;
    return 0;
}

engine::display_list on_backdrop(const engine::display_list& frame, int backdrop) {
    engine::display_list out;
    for (const auto& c : frame.commands()) {
        if (std::holds_alternative<engine::draw_backdrop>(c))
            out.add(engine::draw_backdrop{backdrop});
        else
            out.add(c);
    }
    return out;
}

TEST(ReadableMode, LineNamesChoicesAndNotificationsStandOutOnTheBrightestBackdrops) {
    renderer r;
    const std::vector<int> backdrops = brightest_backdrops(r, 3);
    headless::session s(real_data(), temp_dir("readable") / "savegame.ini", 5);
    shell::preferences p;
    p.readable = true;
    s.game().shell().change(p);
    s.game().start_at(story::chapter_screen_name(3));
    tools::player_bot bot(s, {});
    // A line with a speaker's name, then a choice with its three labels.
    ASSERT_TRUE(bot.play_until([&] { return s.story()->character() == "Sophia"; }));
    const engine::display_list spoken = s.world().frame();
    const std::string spoken_line = s.story()->dialogue();
    ASSERT_TRUE(bot.play_until([&] { return !s.story()->options().empty(); }));
    s.step();
    const engine::display_list choice = s.world().frame();
    const std::string question = s.story()->dialogue();
    const std::vector<std::string> labels{s.story()->label(0), s.story()->label(1),
                                          s.story()->label(2)};
    press(s, "button_choice_a", 70); // Popularity +1 rises into view
    const engine::display_list noted = s.world().frame();
    const std::string note = s.state().notification_message;

    for (const int backdrop : backdrops) {
        SCOPED_TRACE("backdrop " + std::to_string(backdrop));
        auto expect_readable = [&](const engine::display_list& frame, const std::string& text) {
            const measured m =
                text_contrast(r, on_backdrop(frame, backdrop), text_index(frame, text));
            EXPECT_GE(m.least, 4.5) << text;
            EXPECT_GT(m.solid, 30) << text;
            std::printf("backdrop %2d  %-28.28s  least %5.2f : 1 over %d pixels\n", backdrop,
                        text.c_str(), m.least, m.solid);
        };
        expect_readable(spoken, spoken_line);
        expect_readable(choice, question);
        for (const std::string& label : labels)
            expect_readable(choice, label);
        expect_readable(noted, note);
        // Every name colour of the speaker table, in the name's place.
        for (const auto& row : story::speaker_table) {
            engine::display_list named;
            for (const auto& c : spoken.commands()) {
                const auto* t = std::get_if<engine::draw_text>(&c);
                if (t && t->text == "Sophia") {
                    engine::draw_text name = *t;
                    name.text = row.shown_name.empty() ? "Player" : std::string(row.shown_name);
                    name.first = name.second = row.readable_colour; // readable mode's own
                    named.add(name);
                } else {
                    named.add(c);
                }
            }
            expect_readable(named, row.shown_name.empty() ? "Player" : std::string(row.shown_name));
        }
    }
}

// The larger text sizes and the easier-to-read font, drawn into pixels: chapter 1's longest
// lines stand wholly inside the box in every font at every size, and the choice buttons stand
// below it, their labels on their banners.
TEST(TextSize, EveryFontAndSizeDrawsTheLineInsideTheBox) {
    renderer r;
    for (const bool dyslexic : {false, true})
        for (const int size : story::text_sizes) {
            SCOPED_TRACE(story::dialogue_font(size, dyslexic));
            headless::session s(real_data(), temp_dir("text-size") / "savegame.ini", 5);
            shell::preferences p;
            p.text_size = size;
            p.dyslexic_font = dyslexic;
            s.game().shell().change(p);
            s.game().start_at(story::chapter_screen_name(2));
            tools::player_bot bot(s, {});
            ASSERT_TRUE(bot.play_until([&] { return !s.story()->options().empty(); }));
            s.step();
            const std::string line = s.story()->dialogue();
            const engine::rect box = story::dialogue_layout_at(size).box;
            // Only the line, in white on black: where its letters are.
            engine::display_list only;
            only.clear(engine::colours::black);
            for (const auto& c : s.world().frame().commands())
                if (const auto* t = std::get_if<engine::draw_text>(&c); t && t->text == line) {
                    engine::draw_text white = *t;
                    white.first = white.second = engine::colours::white;
                    only.add(white);
                }
            const auto pixels = r.grab(only);
            int lowest = -1, lit = 0;
            for (int y = 0; y < engine::logical_height; ++y)
                for (int x = 0; x < engine::logical_width; ++x)
                    if (pixels[static_cast<std::size_t>(y * engine::logical_width + x)].r > 60) {
                        lowest = y;
                        ++lit;
                    }
            EXPECT_GT(lit, 100);
            EXPECT_LT(lowest, box.y2) << "the line runs out of the box";
            const auto* a = s.world().find("button_choice_a");
            ASSERT_NE(a, nullptr);
            EXPECT_GT(a->pos.y - 28, box.y2) << "button A under the box";
        }
}

// The box's opacity: fully opaque, the box is the pure blue of the box; at the game's own
// 60 % the backdrop shows through.
TEST(BoxOpacity, OpaqueHidesTheBackdropAndTheFirstLookShowsIt) {
    renderer r;
    auto box_pixel = [&](int opacity) {
        headless::session s(real_data(), temp_dir("box-opacity") / "savegame.ini", 5);
        shell::preferences p;
        p.box_opacity = opacity;
        s.game().shell().change(p);
        s.game().start_at(story::chapter_screen_name(2));
        tools::player_bot bot(s, {});
        EXPECT_TRUE(bot.play_until([&] { return s.story()->frame() >= 2; }));
        s.step();
        const auto pixels = r.grab(s.world().frame());
        return pixels[static_cast<std::size_t>(112 * engine::logical_width + 790)];
    };
    const engine::colour opaque = box_pixel(100);
    EXPECT_EQ(opaque.r, 0);
    EXPECT_EQ(opaque.g, 0);
    EXPECT_EQ(opaque.b, 255);
    const engine::colour first = box_pixel(60);
    EXPECT_FALSE(first.r == 0 && first.g == 0 && first.b == 255);
}

// The picture in the README: the settings over chapter 3, drawn with no display. With
// JADEKEY_SETTINGS_PICTURE set it is written there too.
TEST(SettingsPicture, TheOverlayDrawsOverTheHaltedChapter) {
    headless::session s(real_data(), temp_dir("settings-picture") / "savegame.ini", 5);
    s.game().start_at(story::chapter_screen_name(3));
    tools::player_bot bot(s, {});
    ASSERT_TRUE(bot.play_until([&] { return s.story()->character() == "Sophia"; }));
    s.key(engine::keys::o);
    ASSERT_NE(s.world().active_modal_as<shell::settings_overlay>(), nullptr);
    s.key(engine::keys::down);
    s.step();
    const auto all = texts(s.world().frame());
    for (const char* row : {"Music volume", "Text speed", "Read aloud", "Readable mode"})
        EXPECT_NE(std::find(all.begin(), all.end(), row), all.end()) << row;
    renderer r;
    r.png.draw(s.world().frame());
    EXPECT_TRUE(r.png.write(temp_dir("settings-picture") / "settings.png"));
    if (const char* out = std::getenv("JADEKEY_SETTINGS_PICTURE")) {
        EXPECT_TRUE(r.png.write(out));
    }
}

} // namespace
