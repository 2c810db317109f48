// The SDL pieces the game plays in, each held by an owner that closes it when it goes, so no
// early return leaves a window, a renderer or SDL itself open.
#pragma once

#include "platform/sdl/sdl_events.hpp"

#include <SDL.h>

#include <memory>
#include <string>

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

// SDL_image's PNG decoding, running for as long as this lives; the library is opened with
// the first of these. When it cannot be had, problem() says why.
class png_decoding {
  public:
    png_decoding();
    ~png_decoding();
    png_decoding(const png_decoding&) = delete;
    png_decoding& operator=(const png_decoding&) = delete;
    const std::string& problem() const { return problem_; }

  private:
    std::string problem_;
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

// How the window is drawn: `gpu` through the graphics card (OpenGL and the like), in step
// with the screen; `software` by SDL's own renderer into the window's pixels, with no
// OpenGL at all; `automatic` the card unless its driver turns out to draw in software too
// (Mesa's llvmpipe, softpipe or swrast, as on virtual machines and remote desktops), where
// SDL's software renderer costs a fraction of the CPU and memory.
enum class renderer_choice { automatic, gpu, software };

// Reads "auto", "gpu" or "software"; false for anything else.
bool parse_renderer_choice(const std::string& text, renderer_choice& out);

// Drawing in the window, in the game's logical units with the picture kept in shape. With
// `gpu`, in software where the card cannot be had. Null when neither works (SDL_GetError()
// says why). `automatic` must have been settled first (software or gpu).
renderer_ptr open_renderer(SDL_Window* window, renderer_choice choice);

// The renderer draws into the window's own pixels (SDL's software renderer): only the
// rectangles that changed need to be sent to the screen.
bool draws_into_window_surface(SDL_Renderer* renderer);

// Between the whole desktop and a window, whichever it is not now.
void toggle_full_screen(SDL_Window* window);

} // namespace platform
