/*
 * Opens and closes what the game draws with: SDL itself, PNG decoding, the window and its
 * renderer. An sdl_video must be started first and outlive the window and renderer, and the
 * renderer should go before its window. Failures come back as a flag, a text or a null pointer,
 * never as an exception thrown here.
 */
#include "platform/sdl/sdl_window.hpp"

#include "platform/sdl/image_library.hpp"

namespace platform {

sdl_video::sdl_video() : started_(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) {}

sdl_video::~sdl_video() {
    if (started_)
        SDL_Quit();
}

png_decoding::png_decoding() {
    const image_library& img = image_library::get();
    problem_ = img.problem;
    if (img.loaded())
        img.IMG_Init(IMG_INIT_PNG);
}

png_decoding::~png_decoding() {
    if (problem_.empty())
        image_library::get().IMG_Quit();
}

window_ptr open_window(bool windowed) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!windowed)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    return window_ptr(SDL_CreateWindow("The Jade Key", SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, 1280, 768, flags));
}

// The match is exact, so "GPU" is refused; on false, `out` keeps its earlier value.
bool parse_renderer_choice(const std::string& text, renderer_choice& out) {
    if (text == "auto")
        out = renderer_choice::automatic;
    else if (text == "gpu")
        out = renderer_choice::gpu;
    else if (text == "software")
        out = renderer_choice::software;
    else
        return false;
    return true;
}

// Only `gpu` tries the card; `automatic` passed here would go straight to software. The hint is
// set before the software renderer is made, because SDL reads it when it sets up the window's
// surface.
renderer_ptr open_renderer(SDL_Window* window, renderer_choice choice) {
    renderer_ptr renderer;
    if (choice == renderer_choice::gpu)
        renderer.reset(
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) {
        // The window's own pixels, never a texture of OpenGL's, for the software renderer to
        // draw into.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    }
    if (renderer)
        SDL_RenderSetLogicalSize(renderer.get(), static_cast<int>(engine::logical_width),
                                 static_cast<int>(engine::logical_height));
    return renderer;
}

// A failed query counts as false.
bool draws_into_window_surface(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void toggle_full_screen(SDL_Window* window) {
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

} // namespace platform
