// The graphics card's path draws the same pictures as the software path: the same display
// lists through SDL's OpenGL renderer (Mesa's, on the offscreen video driver, when the
// machine has it) match SDL's software renderer within a small tolerance, since the two
// filter scaled pictures a little differently.
#include "platform/asset_paths.hpp"
#include "platform/sdl/font_set.hpp"
#include "platform/sdl/scene_renderer.hpp"
#include "views/choice_buttons.hpp"
#include "support.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

using namespace testing_support;

constexpr int width = 1280, height = 768;
// The two renderers filter a scaled-down picture a little differently, so the pixels along
// the edges of the pulsing titles and of texts differ (by up to 230 steps of 255 in a
// channel, measured here with Mesa's llvmpipe); everything else is the same. Allowed: a
// mean difference of at most four steps a channel (measured: under three), and at most one
// pixel in ten differing by more than four steps (measured: one in fourteen).
constexpr double mean_step = 4.0;
constexpr double share_beyond_a_few_steps = 0.10;

struct drawing {
    platform::asset_paths assets{game_data_dir()};
    platform::font_set fonts;
    std::unique_ptr<platform::scene_renderer> scene;
    SDL_Renderer* renderer = nullptr;

    void start(SDL_Renderer* r) {
        renderer = r;
        SDL_RenderSetLogicalSize(renderer, 800, 480);
        std::vector<std::string> errors;
        EXPECT_TRUE(fonts.load(assets.fonts_dir(), 2.0, errors));
        scene = std::make_unique<platform::scene_renderer>(renderer, assets, fonts,
                                                           real_data().sprites);
    }
    std::vector<Uint32> pixels(const engine::display_list& list) {
        scene->render(list);
        std::vector<Uint32> out(static_cast<std::size_t>(width) * height);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), width * 4);
        SDL_RenderPresent(renderer);
        return out;
    }
};

TEST(GpuPath, MatchesTheSoftwarePathWithinASmallTolerance) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "Mesa's OpenGL driver leaves allocations behind when it is unloaded, which "
                    "the leak checker would blame on the test";
#endif
    if (SDL_VideoInit("offscreen") != 0)
        GTEST_SKIP() << "no offscreen video driver: " << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_HIDDEN);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The tests ask for SDL's software renderer everywhere; this one wants OpenGL.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengl", SDL_HINT_OVERRIDE);
    SDL_Renderer* gl = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    SDL_RendererInfo info{};
    if (gl && (SDL_GetRendererInfo(gl, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE))) {
        SDL_DestroyRenderer(gl);
        gl = nullptr;
    }
    if (!gl) {
        if (window)
            SDL_DestroyWindow(window);
        SDL_VideoQuit();
        GTEST_SKIP() << "no OpenGL here: " << SDL_GetError();
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
    {
        drawing card, soft;
        card.start(gl);
        soft.start(software);
        struct moment {
            const char* screen;
            int ticks;
        };
        for (const moment m : {moment{"myroom_title", 30}, moment{"myroom_title", 150},
                               moment{"myroom_mainmenu", 20}, moment{"myroom_mainmenu", 90},
                               moment{"myroom_chapter_01", 1}}) {
            headless::session s(real_data(), temp_dir("gpu_path") / "savegame.ini");
            s.game().start_at(m.screen);
            if (std::string(m.screen) == "myroom_chapter_01") {
                s.step();
                s.state().notification_message = "Gained Followers +7";
                s.world().create(std::make_unique<views::notification>(s.state()));
                for (int i = 0; i < 60; ++i)
                    s.step();
            }
            for (int i = 0; i < m.ticks; ++i)
                s.step();
            const auto a = card.pixels(s.world().frame());
            const auto b = soft.pixels(s.world().frame());
            long beyond = 0;
            double total = 0;
            for (std::size_t i = 0; i < a.size(); ++i) {
                int worst = 0;
                for (int shift : {0, 8, 16}) {
                    const int step = std::abs(static_cast<int>((a[i] >> shift) & 0xFF) -
                                              static_cast<int>((b[i] >> shift) & 0xFF));
                    worst = std::max(worst, step);
                    total += step;
                }
                beyond += worst > 4;
            }
            EXPECT_LE(total / (3.0 * static_cast<double>(a.size())), mean_step)
                << m.screen << " after " << m.ticks << " ticks";
            EXPECT_LE(static_cast<double>(beyond) / static_cast<double>(a.size()),
                      share_beyond_a_few_steps)
                << m.screen << " after " << m.ticks << " ticks";
        }
    }
    SDL_DestroyRenderer(software);
    SDL_FreeSurface(surface);
    SDL_DestroyRenderer(gl);
    SDL_DestroyWindow(window);
    SDL_VideoQuit();
}

} // namespace
