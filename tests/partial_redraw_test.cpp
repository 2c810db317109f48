// Redrawing only what changed gives the same pixels as drawing the whole picture again: the
// title's pulse (started there and reached from the logo), the main menu's pulse with its
// buttons fading in, and a notification rising or letters appearing over a chapter's title
// card and its lines, compared pixel for pixel at many moments and at several window sizes.
#include "platform/asset_paths.hpp"
#include "platform/sdl/font_set.hpp"
#include "platform/sdl/partial_redraw.hpp"
#include "platform/sdl/scene_renderer.hpp"
#include "shell/preferences.hpp"
#include "support.hpp"
#include "views/choice_buttons.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

namespace {

using namespace testing_support;

// A window's pixels without a window: a surface of the window's size that SDL's software
// renderer draws into, in logical units, as the game's window does.
struct canvas {
    platform::asset_paths assets{game_data_dir()};
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    platform::font_set fonts;
    std::unique_ptr<platform::scene_renderer> scene;

    canvas(int w, int h) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_RenderSetLogicalSize(renderer, 800, 480);
        std::vector<std::string> errors;
        EXPECT_TRUE(fonts.load(assets.fonts_dir(), 2.0, errors));
        scene = std::make_unique<platform::scene_renderer>(renderer, assets, fonts,
                                                           real_data().sprites);
    }
    ~canvas() {
        scene.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    void draw_whole(const engine::display_list& list) {
        scene->render(list);
        SDL_RenderFlush(renderer);
    }
};

// How many pixels differ, and the first that does.
struct difference {
    long pixels = 0;
    int x = -1, y = -1;
};

difference compare(SDL_Surface* a, SDL_Surface* b) {
    difference d;
    for (int y = 0; y < a->h; ++y) {
        const auto* ra = static_cast<const Uint32*>(a->pixels) + y * (a->pitch / 4);
        const auto* rb = static_cast<const Uint32*>(b->pixels) + y * (b->pitch / 4);
        if (std::memcmp(ra, rb, static_cast<std::size_t>(a->w) * 4) == 0)
            continue;
        for (int x = 0; x < a->w; ++x)
            if ((ra[x] & 0xFFFFFF) != (rb[x] & 0xFFFFFF)) {
                if (d.pixels++ == 0)
                    d = {1, x, y};
            }
    }
    return d;
}

struct window_size {
    int w, h;
};

// How a run of pictures was redrawn: in part (a rectangle smaller than the window) or whole.
struct redrawn {
    int in_part = 0, whole = 0;
};

class PartialRedraw : public ::testing::TestWithParam<window_size> {
  protected:
    // Plays `ticks` ticks, drawing every second one as the window does at thirty a second,
    // and compares with a full redraw every `every`th picture; `before_tick` (if any) is
    // called before each tick, to press keys or raise things as the ticks go. Returns how
    // the pictures from tick `count_from` on were redrawn.
    redrawn play_and_compare(headless::session& s, int ticks, int every,
                             const std::function<void(int)>& before_tick = {}, int count_from = 0) {
        const window_size size = GetParam();
        canvas partial(size.w, size.h), whole(size.w, size.h);
        platform::partial_redraw redraw(*partial.scene, partial.renderer);
        redrawn counted;
        int compared = 0;
        for (int tick = 0; tick < ticks; ++tick) {
            if (before_tick)
                before_tick(tick);
            s.step();
            if (tick % 2 != 0)
                continue;
            const auto changed = redraw.draw(s.world().frame(), partial.surface);
            if (tick >= count_from && !changed.empty())
                ++(changed.size() == 1 && changed[0].w * changed[0].h < size.w * size.h
                       ? counted.in_part
                       : counted.whole);
            if ((tick / 2) % every != 0)
                continue;
            whole.draw_whole(s.world().frame());
            const difference d = compare(partial.surface, whole.surface);
            ++compared;
            EXPECT_EQ(d.pixels, 0) << "tick " << tick << ": first at (" << d.x << ", " << d.y
                                   << ") in a " << size.w << " x " << size.h << " window";
            if (d.pixels != 0)
                break;
        }
        EXPECT_GT(compared, 5);
        return counted;
    }
};

TEST_P(PartialRedraw, TheTitlesPulseThroughAWholeSwing) {
    headless::session s(real_data(), temp_dir("partial_title") / "savegame.ini");
    s.game().start_at("myroom_title");
    // 0.4 to 0.6 and back at 0.001 a tick: four hundred ticks swing it out and in.
    const int in_part = play_and_compare(s, 420, 9).in_part;
    EXPECT_GT(in_part, 180) << "the pulse redraws the title's rectangle, not the window";
}

TEST_P(PartialRedraw, TheMainMenusPulseWithItsButtonsFadingIn) {
    headless::session s(real_data(), temp_dir("partial_menu") / "savegame.ini");
    s.game().start_at("myroom_mainmenu");
    const int in_part = play_and_compare(s, 160, 7).in_part;
    EXPECT_GT(in_part, 60);
}

TEST_P(PartialRedraw, ANotificationRisingAndFadingOverAChapter) {
    headless::session s(real_data(), temp_dir("partial_notification") / "savegame.ini");
    s.game().start_at("myroom_chapter_01");
    s.step();
    s.state().notification_message = "Gained Followers +7";
    s.world().create(std::make_unique<views::notification>(s.state()));
    // Up for a hundred ticks, then fading until it goes, some three hundred ticks in all.
    const int in_part = play_and_compare(s, 320, 11).in_part;
    EXPECT_GT(in_part, 120);
}

// Reached from the logo, as a player meets it: the title's pulse after the logo's last
// picture is redrawn in part too, though the title brought a backdrop the logo had not.
TEST_P(PartialRedraw, TheTitlesPulseReachedFromTheLogo) {
    headless::session s(real_data(), temp_dir("partial_logo") / "savegame.ini");
    s.game().start();
    const redrawn r = play_and_compare(
        s, 240, 9,
        [&](int tick) {
            if (tick == 20)
                s.world().queue(engine::tap_at(400, 240)); // skips the logo
        },
        40);
    EXPECT_EQ(s.world().screen(), "myroom_title");
    EXPECT_EQ(r.whole, 0);
    EXPECT_GT(r.in_part, 80);
}

// A chapter's lines, after the first line brought its backdrop over the title card: a
// notification rising, letters appearing one by one, with the quick controls shown or not,
// in readable mode or not. After the line's first pictures everything is redrawn in part.
TEST_P(PartialRedraw, AChapterLineAfterItsBackdropChanged) {
    struct scene_case {
        const char* name;
        bool notification;
        int text_speed; // letters a second; 0: the line at once
        bool controls_shown;
        bool readable;
    };
    const scene_case cases[] = {
        {"a notification rising", true, 0, false, false},
        {"a notification, quick controls shown", true, 0, true, false},
        {"a notification in readable mode", true, 0, true, true},
        {"letters appearing", false, 20, false, false},
        {"letters appearing, quick controls shown", false, 20, true, false},
        {"letters appearing in readable mode", false, 20, true, true},
    };
    for (const scene_case& c : cases) {
        SCOPED_TRACE(c.name);
        headless::session s(real_data(), temp_dir("partial_line") / "savegame.ini");
        shell::preferences p;
        p.text_speed = c.text_speed;
        p.controls_shown = c.controls_shown;
        p.readable = c.readable;
        s.game().shell().change(p);
        s.game().start_at("myroom_chapter_06");
        const redrawn r = play_and_compare(
            s, 300, 7,
            [&](int tick) {
                if (tick == 30) // past the title card, to the first line and its backdrop
                    s.world().queue(engine::key_press(engine::keys::space));
                if (tick == 40 && c.notification) {
                    s.state().notification_message = "Gained Followers +7";
                    s.world().create(std::make_unique<views::notification>(s.state()));
                }
            },
            44);
        ASSERT_NE(s.story(), nullptr);
        EXPECT_LE(r.whole, 1); // the cached pixels made again once, with the backdrop in them
        EXPECT_GT(r.in_part, c.notification ? 100 : 30);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, PartialRedraw,
                         ::testing::Values(window_size{1280, 768}, window_size{1000, 700},
                                           window_size{800, 480}, window_size{1917, 1083}),
                         [](const auto& info) {
                             return std::to_string(info.param.w) + "x" +
                                    std::to_string(info.param.h);
                         });

} // namespace
