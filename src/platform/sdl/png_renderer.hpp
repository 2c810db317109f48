// Draws frames of the game into pictures with SDL's software renderer: no display needed,
// and the layout is the windowed game's, pixel for pixel.
#pragma once

#include "engine/display_list.hpp"
#include "engine/sprite_catalogue.hpp"
#include "platform/asset_paths.hpp"
#include "platform/sdl/font_set.hpp"

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class scene_renderer;

class png_renderer {
  public:
    // `scale` 1 draws 800 x 480 pixels, 2 draws 1600 x 960.
    png_renderer(const platform::asset_paths& assets, const engine::sprite_catalogue& sprites,
                 int scale = 1);
    ~png_renderer();

    bool ready(std::vector<std::string>& errors) const;
    // Draws the frame; the pixels stay readable until the next draw.
    void draw(const engine::display_list& frame);
    bool write(const std::filesystem::path& file) const;
    // The colour at a logical point of the last frame drawn.
    engine::colour pixel(double x, double y) const;
    SDL_Surface* surface() const { return surface_; }
    std::vector<std::string> take_problems();

  private:
    const asset_paths& assets_;
    int scale_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    platform::font_set fonts_;
    std::unique_ptr<platform::scene_renderer> scene_;
    std::vector<std::string> errors_;
};

} // namespace platform
