// Redrawing only what changed gives the same pixels as drawing the whole picture again: the
// title's pulse, the main menu's pulse with its buttons fading in, and a notification rising
// over a chapter, compared pixel for pixel at many moments and at several window sizes.
#include "platform/asset_paths.hpp"
#include "platform/sdl/font_set.hpp"
#include "platform/sdl/partial_redraw.hpp"
#include "platform/sdl/scene_renderer.hpp"
#include "views/choice_buttons.hpp"
#include "support.hpp"

#include <gtest/gtest.h>

#include <cstring>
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

class PartialRedraw : public ::testing::TestWithParam<window_size> {
  protected:
    // Plays `ticks` ticks, drawing every second one as the window does at thirty a second,
    // and compares with a full redraw every `every`th picture. Returns how many of the
    // pictures were redrawn in part, not whole.
    int play_and_compare(headless::session& s, int ticks, int every) {
        const window_size size = GetParam();
        canvas partial(size.w, size.h), whole(size.w, size.h);
        platform::partial_redraw redraw(*partial.scene, partial.renderer);
        int in_part = 0, compared = 0;
        for (int tick = 0; tick < ticks; ++tick) {
            s.step();
            if (tick % 2 != 0)
                continue;
            const auto changed = redraw.draw(s.world().frame(), partial.surface);
            if (changed.size() == 1 && changed[0].w * changed[0].h < size.w * size.h)
                ++in_part;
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
        return in_part;
    }
};

TEST_P(PartialRedraw, TheTitlesPulseThroughAWholeSwing) {
    headless::session s(real_data(), temp_dir("partial_title") / "savegame.ini");
    s.game().start_at("myroom_title");
    // 0.4 to 0.6 and back at 0.001 a tick: four hundred ticks swing it out and in.
    const int in_part = play_and_compare(s, 420, 9);
    EXPECT_GT(in_part, 180) << "the pulse redraws the title's rectangle, not the window";
}

TEST_P(PartialRedraw, TheMainMenusPulseWithItsButtonsFadingIn) {
    headless::session s(real_data(), temp_dir("partial_menu") / "savegame.ini");
    s.game().start_at("myroom_mainmenu");
    const int in_part = play_and_compare(s, 160, 7);
    EXPECT_GT(in_part, 60);
}

TEST_P(PartialRedraw, ANotificationRisingAndFadingOverAChapter) {
    headless::session s(real_data(), temp_dir("partial_notification") / "savegame.ini");
    s.game().start_at("myroom_chapter_01");
    s.step();
    s.state().notification_message = "Gained Followers +7";
    s.world().create(std::make_unique<views::notification>(s.state()));
    // Up for a hundred ticks, then fading until it goes, some three hundred ticks in all.
    const int in_part = play_and_compare(s, 320, 11);
    EXPECT_GT(in_part, 120);
}

INSTANTIATE_TEST_SUITE_P(Windows, PartialRedraw,
                         ::testing::Values(window_size{1280, 768}, window_size{1000, 700},
                                           window_size{800, 480}, window_size{1917, 1083}),
                         [](const auto& info) {
                             return std::to_string(info.param.w) + "x" +
                                    std::to_string(info.param.h);
                         });

} // namespace
