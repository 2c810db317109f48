#include "platform/sdl/sdl_window.hpp"

#include <SDL_image.h>

namespace platform {

sdl_video::sdl_video() : started_(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) {}

sdl_video::~sdl_video() {
    if (started_)
        SDL_Quit();
}

png_decoding::png_decoding() {
    IMG_Init(IMG_INIT_PNG);
}

png_decoding::~png_decoding() {
    IMG_Quit();
}

window_ptr open_window(bool windowed) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!windowed)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    return window_ptr(SDL_CreateWindow("The Jade Key", SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, 1280, 768, flags));
}

renderer_ptr open_renderer(SDL_Window* window) {
    renderer_ptr renderer(
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer)
        renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    if (renderer)
        SDL_RenderSetLogicalSize(renderer.get(), static_cast<int>(engine::logical_width),
                                 static_cast<int>(engine::logical_height));
    return renderer;
}

void toggle_full_screen(SDL_Window* window) {
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

} // namespace platform
