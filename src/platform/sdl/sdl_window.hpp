// The SDL pieces the game plays in, each held by an owner that closes it when it goes, so no
// early return leaves a window, a renderer or SDL itself open.
#pragma once

#include "platform/sdl/sdl_events.hpp"

#include <SDL.h>

#include <memory>

namespace platform {

// SDL's video and events, running for as long as this lives. When SDL cannot start,
// started() is false and SDL_GetError() says why.
class sdl_video {
  public:
    sdl_video();
    ~sdl_video();
    sdl_video(const sdl_video&) = delete;
    sdl_video& operator=(const sdl_video&) = delete;
    bool started() const { return started_; }

  private:
    bool started_ = false;
};

// SDL_image's PNG decoding, running for as long as this lives.
class png_decoding {
  public:
    png_decoding();
    ~png_decoding();
    png_decoding(const png_decoding&) = delete;
    png_decoding& operator=(const png_decoding&) = delete;
};

struct window_closer {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct renderer_closer {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};
using window_ptr = std::unique_ptr<SDL_Window, window_closer>;
using renderer_ptr = std::unique_ptr<SDL_Renderer, renderer_closer>;

// The game's window: the whole desktop, or 1280 x 768 with `windowed`. Null when it cannot
// open (SDL_GetError() says why).
window_ptr open_window(bool windowed);

// Drawing in the window, in the game's logical units with the picture kept in shape: on the
// graphics card in step with the screen, or in software where that is not to be had. Null
// when neither works (SDL_GetError() says why).
renderer_ptr open_renderer(SDL_Window* window);

// Between the whole desktop and a window, whichever it is not now.
void toggle_full_screen(SDL_Window* window);

} // namespace platform
