// The floor the game is measured against: the least an SDL2 program does to show a first
// frame, and (with --pulse) to keep a pulsing picture of the game's size on screen.
//
//   bare_sdl_window [--windowed]            open, clear, present once, quit
//   bare_sdl_window --windowed --idle       the same, then wait for events until killed
//   bare_sdl_window --windowed --pulse      a full-window backdrop and a title-sized picture
//                                           that grows and shrinks, redrawn whole 30 times a
//                                           second with the default renderer, until killed
//   --software                              SDL's software renderer, no OpenGL at all
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

bool has(int argc, char** argv, const char* option) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], option) == 0)
            return true;
    return false;
}

// A texture of w x h pixels in two colours blended top to bottom, opaque or with a soft
// transparent edge.
SDL_Texture* painted(SDL_Renderer* renderer, int w, int h, Uint32 top, Uint32 bottom, bool edge) {
    SDL_Texture* tex =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    std::vector<Uint32> px(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double t = static_cast<double>(y) / h;
            auto mix = [&](int shift) {
                return static_cast<Uint32>(((top >> shift) & 0xFF) * (1 - t) +
                                           ((bottom >> shift) & 0xFF) * t);
            };
            const bool inside = !edge || ((x / 40 + y / 40) % 3 != 0);
            px[static_cast<std::size_t>(y) * w + x] =
                (inside ? 0xFF000000u : 0u) | mix(16) << 16 | mix(8) << 8 | mix(0);
        }
    SDL_UpdateTexture(tex, nullptr, px.data(), w * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    return tex;
}

void pulse(SDL_Renderer* renderer) {
    SDL_RenderSetLogicalSize(renderer, 800, 480);
    // The game's pictures are made at twice the logical size: the backdrop, and the title.
    SDL_Texture* backdrop = painted(renderer, 1600, 960, 0xFF8040, 0x402080, false);
    SDL_Texture* title = painted(renderer, 2800, 720, 0x40E0A0, 0x108060, true);
    double scale = 0.4, step = 0.001;
    for (;;) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT)
                return;
        for (int tick = 0; tick < 2; ++tick) { // the game's ticks run at 60 a second
            scale += step;
            if (scale > 0.6 || scale < 0.4)
                step = -step;
        }
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, backdrop, nullptr, nullptr);
        const SDL_FRect dst{static_cast<float>(400 - 700 * scale),
                            static_cast<float>(170 - 180 * scale), static_cast<float>(1400 * scale),
                            static_cast<float>(360 * scale)};
        SDL_RenderCopyF(renderer, title, nullptr, &dst);
        SDL_RenderPresent(renderer);
        SDL_Delay(33);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (has(argc, argv, "--help")) {
        std::puts("bare_sdl_window [--windowed] [--software] [--idle | --pulse]");
        return 0;
    }
    const bool windowed = has(argc, argv, "--windowed");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;
    SDL_Window* window =
        SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 768,
                         windowed ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // --software: SDL's software renderer drawing into the window's own pixels, with no
    // OpenGL at all (what the game draws with when no card draws).
    const bool software = has(argc, argv, "--software");
    if (software)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer =
        software ? nullptr
                 : SDL_CreateRenderer(window, -1,
                                      SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    SDL_SetRenderDrawColor(renderer, 27, 21, 48, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::puts("first frame presented");
    std::fflush(stdout);
    if (has(argc, argv, "--pulse")) {
        pulse(renderer);
    } else if (has(argc, argv, "--idle")) {
        SDL_Event event;
        while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
