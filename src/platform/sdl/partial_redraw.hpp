// Draws the game's pictures into the pixels of a software renderer's surface (the window's
// own, or a picture's) redrawing only what changed. The commands at the bottom of the list
// that stay the same from picture to picture (the backdrop, still sprites, still texts) are
// kept composed in one cached copy of the surface; a new picture puts back the cached pixels
// where something changed and draws only the commands that touch that rectangle, so the
// pixels come out exactly as a full redraw makes them. The rectangles that changed are given
// back, for the window to send only those to the screen.
#pragma once

#include "engine/display_list.hpp"
#include "platform/sdl/scene_renderer.hpp"

#include <SDL.h>

#include <optional>
#include <vector>

namespace platform {

class partial_redraw {
  public:
    // `renderer` draws into the surface given to draw(); `scene` draws with it.
    partial_redraw(scene_renderer& scene, SDL_Renderer* renderer);
    ~partial_redraw();
    partial_redraw(const partial_redraw&) = delete;
    partial_redraw& operator=(const partial_redraw&) = delete;

    // Draws `list` into `target` and returns the pixel rectangles that changed: none when
    // the picture is the one drawn last, the whole surface when it was drawn in full.
    std::vector<SDL_Rect> draw(const engine::display_list& list, SDL_Surface* target);

    // The target's pixels can no longer be trusted to hold the last picture (a window
    // uncovered or resized): the next picture is drawn in full.
    void forget() { shown_.reset(); }

  private:
    std::vector<SDL_Rect> draw_in_full(const engine::display_list& list, SDL_Surface* target,
                                       std::size_t keep);
    // The pixels a command can touch, widened by a margin for filtering and rounding.
    std::optional<SDL_Rect> pixels_of(const engine::draw_command& command, SDL_Surface* target);
    bool keep_copy(SDL_Surface* target);

    scene_renderer& scene_;
    SDL_Renderer* renderer_;
    std::optional<engine::display_list> shown_;
    SDL_Surface* shown_on_ = nullptr;
    int shown_w_ = 0, shown_h_ = 0;
    SDL_Surface* cache_ = nullptr; // the first `cached_` commands of shown_, drawn alone
    std::size_t cached_ = 0;
};

} // namespace platform
