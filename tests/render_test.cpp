// Frames drawn to pictures with no display: the backdrop, the translucent dialogue box,
// blended text and the portraits land where they must.
#include "platform/asset_paths.hpp"
#include "platform/sdl/half_size.hpp"
#include "platform/sdl/png_renderer.hpp"
#include "support.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace testing_support;

int channel_distance(engine::colour a, engine::colour b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

struct renderer {
    platform::asset_paths assets{game_data_dir()};
    platform::png_renderer png{assets, real_data().sprites, 1};
    renderer() {
        std::vector<std::string> errors;
        EXPECT_TRUE(png.ready(errors)) << (errors.empty() ? "" : errors[0]);
    }
};

TEST(Render, BoxTextAndPortraitOverABackdrop) {
    renderer r;
    engine::display_list bare;
    bare.clear({0, 0, 0});
    bare.backdrop(18);
    r.png.draw(bare);
    const engine::colour behind = r.png.pixel(700, 112);
    const engine::colour ground = r.png.pixel(664, 300);

    engine::display_list scene = bare;
    scene.round_rect({1, 1, 799, 124}, 12, engine::colours::blue, 0.6, true);
    scene.round_rect({1, 1, 799, 124}, 12, engine::colours::silver, 1.0, false);
    scene.select_font("font_dialogue");
    scene.text("A line long enough to wrap: the ferry horn sounds twice, and the island rises "
               "green out of "
               "the morning haze while everyone crowds the rail.",
               {16, 24}, engine::colours::white, engine::colours::silver, 1, 775, 24);
    scene.sprite("spr_npc_sophia", 0, {664, 336});
    r.png.draw(scene);
    ASSERT_TRUE(r.png.write(temp_dir("render") / "scene.png"));

    // Inside the box, clear of the text: 60 % blue over the backdrop.
    const engine::colour tinted = r.png.pixel(700, 112);
    EXPECT_NEAR(tinted.b, 0.6 * 255 + 0.4 * behind.b, 3);
    EXPECT_NEAR(tinted.r, 0.4 * behind.r, 3);
    // The outline along the top edge is silver.
    EXPECT_LT(channel_distance(r.png.pixel(400, 1.5), engine::colours::silver), 40);
    // Text: light pixels on the first and the second text line, none below the box.
    auto light_in = [&](double y1, double y2) {
        int light = 0;
        for (double y = y1; y < y2; y += 1)
            for (double x = 16; x < 790; x += 1) {
                const auto c = r.png.pixel(x, y);
                light += c.r > 180 && c.g > 180 && c.b > 180;
            }
        return light;
    };
    EXPECT_GT(light_in(26, 44), 200);
    EXPECT_GT(light_in(50, 68), 50);
    EXPECT_EQ(light_in(76, 92), 0) << "the line takes two text lines";
    // The portrait stands on the right, over the backdrop.
    EXPECT_GT(channel_distance(r.png.pixel(664, 300), ground), 30);
}

TEST(Render, TheFourCornersOfAText) {
    renderer r;
    engine::display_list list;
    list.clear({0, 0, 0});
    list.select_font("font_dialogue");
    list.text("WWWWWWWWWWWWWWWWWWWW", {20, 200}, engine::colours::red, engine::colours::blue);
    r.png.draw(list);
    ASSERT_TRUE(r.png.write(temp_dir("corners") / "corners.png"));
    // Along the top of the text the blend runs from red at the left to blue at the right.
    double min_x = 800, max_x = 0, min_y = 480;
    for (double y = 200; y < 224; ++y)
        for (double x = 0; x < 800; ++x)
            if (auto c = r.png.pixel(x, y); c.r + c.b > 60) {
                min_x = std::min(min_x, x);
                max_x = std::max(max_x, x);
                min_y = std::min(min_y, y);
            }
    ASSERT_GT(max_x - min_x, 100);
    auto sums = [&](double x1, double x2) {
        std::pair<long, long> rb{0, 0};
        for (double y = min_y; y < min_y + 3; ++y)
            for (double x = x1; x <= x2; ++x) {
                const auto c = r.png.pixel(x, y);
                rb.first += c.r;
                rb.second += c.b;
            }
        return rb;
    };
    const double band = (max_x - min_x) * 0.15;
    const auto left = sums(min_x, min_x + band), right = sums(max_x - band, max_x);
    EXPECT_GT(left.first, 2 * left.second);
    EXPECT_GT(right.second, 2 * right.first);
}

} // namespace

namespace {

using namespace testing_support;

// Chapter frames drawn as the game draws them: the title card, a line on each side, and
// the end frame's backdrop alone.
TEST(Render, ChapterFramesAsPlayed) {
    renderer r;
    headless::session s(real_data(), temp_dir("frames") / "savegame.ini");
    s.game().start_at("myroom_chapter_06");
    s.step();
    r.png.draw(s.world().frame());
    ASSERT_TRUE(r.png.write(temp_dir("frames") / "title_card.png"));
    // The label sits at (300, 130): light pixels just right of and below that corner.
    int light = 0;
    for (double y = 132; y < 170; ++y)
        for (double x = 300; x < 460; ++x) {
            const auto c = r.png.pixel(x, y);
            light += c.r > 200 && c.g > 200 && c.b > 200;
        }
    EXPECT_GT(light, 100);
    // No box on the title card: the top edge shows the backdrop, not silver.
    EXPECT_GT(channel_distance(r.png.pixel(400, 1.5), engine::colours::silver), 40);

    const auto& chapter = *s.game().chapter(6);
    bool left = false, right = false;
    for (int i = 0; i < chapter.end_frame && !(left && right); ++i) {
        s.tap(790, 470);
        const auto* c = story_on_screen(s);
        const bool on_left = c->character() == "player",
                   on_right = c->character() != "player" && c->character() != "story";
        if ((on_left && !left) || (on_right && !right)) {
            r.png.draw(s.world().frame());
            const engine::vec2 anchor = on_left ? engine::vec2{136, 336} : engine::vec2{664, 336};
            engine::display_list backdrop_only;
            backdrop_only.backdrop(s.world().backdrop());
            const auto with = r.png.pixel(anchor.x, anchor.y);
            r.png.draw(backdrop_only);
            EXPECT_GT(channel_distance(with, r.png.pixel(anchor.x, anchor.y)), 30)
                << c->character();
            (on_left ? left : right) = true;
        }
    }
    EXPECT_TRUE(left && right);
    while (s.state().current_frame <= chapter.end_frame)
        s.tap(790, 470);
    r.png.draw(s.world().frame());
    const auto end_pixel = r.png.pixel(700, 60);
    engine::display_list horizon;
    horizon.backdrop(4);
    r.png.draw(horizon);
    EXPECT_EQ(end_pixel, r.png.pixel(700, 60)) << "the end frame shows backdrop 4 alone";
}

} // namespace

namespace {

// A backdrop swapped after start (or re-read by a live reload) is checked again before the
// picture library sees it: a pipe in its place never holds the game up, and a small file
// whose header claims 20000 x 20000 pixels is refused rather than decoded into gigabytes.
// Each is told as a problem, and the frame is drawn without it.
TEST(Render, ABackdropSwappedAfterStartIsCheckedBeforeItIsDecoded) {
    namespace fs = std::filesystem;
    const fs::path data = copy_of_game_data("swapped-backdrops");
    platform::asset_paths assets{data};
    platform::png_renderer png{assets, real_data().sprites, 1};
    std::vector<std::string> errors;
    ASSERT_TRUE(png.ready(errors)) << (errors.empty() ? "" : errors[0]);
    fs::remove(assets.backdrop(18));
    ASSERT_EQ(::mkfifo(assets.backdrop(18).c_str(), 0600), 0);
    fs::remove(assets.backdrop(19));
    fs::copy_file(fs::path(JADEKEY_FIXTURES_DIR) / "hostile" / "huge_picture.png",
                  assets.backdrop(19));
    struct swapped {
        int number;
        const char* told;
    };
    for (const swapped& s :
         {swapped{18, "not a regular file"}, swapped{19, "is 20000 x 20000 pixels"}}) {
        SCOPED_TRACE(s.number);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            alarm(20); // a hang ends the child, and the test fails below
            engine::display_list frame;
            frame.clear({0, 0, 0});
            frame.backdrop(s.number);
            png.draw(frame);
            const auto problems = png.take_problems();
            const bool told = problems.size() == 1 && problems[0].find(s.told) != std::string::npos;
            _exit(told ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "the draw hung or crashed";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the problem was not told";
    }
}

// A picture drawn at half its size or smaller is drawn from a copy at half its size: each of
// its pixels the mean of four, the clear ones lending no colour to an edge.
TEST(Render, APictureHalvedKeepsItsEdgesColours) {
    const struct {
        const char* what;
        std::vector<Uint32> pixels; // ARGB, rows of `w`
        int w;
        std::vector<Uint32> halved;
    } cases[] = {
        {"four alike", {0xFF102030, 0xFF102030, 0xFF102030, 0xFF102030}, 2, {0xFF102030}},
        {"a red pixel beside clear black ones", {0xFFFF0000, 0, 0, 0}, 2, {0x40FF0000}},
        {"half clear, two colours", {0xFF000000, 0xFFFFFFFF, 0x00FFFFFF, 0}, 2, {0x80808080}},
        {"an odd column kept",
         {0xFF0000FF, 0xFF0000FF, 0x80FF0000, 0xFF0000FF, 0xFF0000FF, 0x80FF0000},
         3,
         {0xFF0000FF, 0x80FF0000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int h = static_cast<int>(c.pixels.size()) / c.w;
        SDL_Surface* in = SDL_CreateRGBSurfaceWithFormat(0, c.w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(in, nullptr);
        for (int y = 0; y < h; ++y)
            std::memcpy(static_cast<Uint8*>(in->pixels) + y * in->pitch, &c.pixels[y * c.w],
                        c.w * sizeof(Uint32));
        SDL_Surface* out = platform::half_size(in);
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(out->format->format, in->format->format);
        std::vector<Uint32> got;
        for (int y = 0; y < out->h; ++y)
            for (int x = 0; x < out->w; ++x)
                got.push_back(static_cast<const Uint32*>(static_cast<const void*>(
                    static_cast<Uint8*>(out->pixels) + y * out->pitch))[x]);
        EXPECT_EQ(got, c.halved);
        SDL_FreeSurface(out);
        SDL_FreeSurface(in);
    }
}

} // namespace
