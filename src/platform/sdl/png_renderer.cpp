/*
 * Renders display lists into a surface in memory, which can then be saved as a PNG or read at a
 * point. The constructor makes the surface, the software renderer on it, the fonts and the scene
 * renderer in that order, as each step builds on earlier ones. Problems met there wait in errors_
 * for ready(). After draw(), write() and pixel() read the surface directly.
 */
#include "platform/sdl/png_renderer.hpp"

#include "platform/sdl/image_library.hpp"
#include "platform/sdl/scene_renderer.hpp"

#include <algorithm>

namespace platform {

png_renderer::png_renderer(const platform::asset_paths& assets,
                           const engine::sprite_catalogue& sprites, int scale)
    : assets_(assets), scale_(scale) {
    surface_ =
        SDL_CreateRGBSurfaceWithFormat(0, 800 * scale, 480 * scale, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_)
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
    // A surface that could not be made leaves the renderer null too, so one test covers both.
    if (!renderer_) {
        errors_.push_back(std::string("cannot make a software renderer: ") + SDL_GetError());
        return;
    }
    if (!image_library::get().loaded())
        errors_.push_back(image_library::get().problem);
    // SDL reads this hint when a texture is made, so it is set before the first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_RenderSetLogicalSize(renderer_, 800, 480);
    // The fonts open at twice the logical size whatever scale_ is, so text measures the same in
    // small and large pictures.
    fonts_.load(assets.fonts_dir(), 2.0, errors_);
    scene_ = std::make_unique<platform::scene_renderer>(renderer_, assets_, fonts_, sprites);
}

png_renderer::~png_renderer() {
    // The textures of the scene must go before the renderer they belong to, and the renderer
    // before the surface it draws into.
    scene_.reset();
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (surface_)
        SDL_FreeSurface(surface_);
}

bool png_renderer::ready(std::vector<std::string>& errors) const {
    errors.insert(errors.end(), errors_.begin(), errors_.end());
    return errors_.empty() && scene_;
}

void png_renderer::draw(const engine::display_list& frame) {
    if (!scene_)
        return;
    scene_->render(frame);
    SDL_RenderPresent(renderer_);
}

bool png_renderer::write(const std::filesystem::path& file) const {
    const image_library& img = image_library::get();
    return surface_ && img.loaded() && img.IMG_SavePNG(surface_, file.c_str()) == 0;
}

engine::colour png_renderer::pixel(double x, double y) const {
    if (!surface_)
        return {};
    // Points outside take the nearest edge pixel: at scale 2, x = 800 gives 1600, held to 1599.
    const int px = std::clamp(static_cast<int>(x * scale_), 0, surface_->w - 1);
    const int py = std::clamp(static_cast<int>(y * scale_), 0, surface_->h - 1);
    // The pitch is in bytes and may include padding, so the row is found before the pointer is
    // read as 32-bit pixels.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + py * surface_->pitch;
    const Uint32 value = reinterpret_cast<const Uint32*>(row)[px];
    Uint8 r, g, b;
    SDL_GetRGB(value, surface_->format, &r, &g, &b);
    return {r, g, b};
}

std::vector<std::string> png_renderer::take_problems() {
    return scene_ ? scene_->take_problems() : std::vector<std::string>{};
}

} // namespace platform
