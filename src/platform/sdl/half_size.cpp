/*
 * Halves a picture into a new surface by making one pixel of every two-by-two square. The checks
 * and the allocation come before either surface is locked, so the early returns have nothing to
 * unlock.
 */
#include "platform/sdl/half_size.hpp"

#include <algorithm>
#include <cstdint>

namespace platform {

SDL_Surface* half_size(SDL_Surface* picture) {
    // Each channel is averaged alike, so any order of the colours will do with alpha on top.
    if (!picture || picture->format->BytesPerPixel != 4 || picture->format->Amask != 0xFF000000u)
        return nullptr;
    // Rounded up, so 5 columns become 3; the last one reads column 4 twice, as x2 is held inside
    // the picture.
    const int w = std::max(1, (picture->w + 1) / 2), h = std::max(1, (picture->h + 1) / 2);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, picture->format->format);
    if (!out)
        return nullptr;
    SDL_LockSurface(picture);
    SDL_LockSurface(out);
    const auto* from = static_cast<const std::uint8_t*>(picture->pixels);
    auto* to = static_cast<std::uint8_t*>(out->pixels);
    for (int y = 0; y < h; ++y) {
        const int y1 = 2 * y, y2 = std::min(2 * y + 1, picture->h - 1);
        const std::uint32_t* rows[2] = {
            reinterpret_cast<const std::uint32_t*>(from + y1 * picture->pitch),
            reinterpret_cast<const std::uint32_t*>(from + y2 * picture->pitch)};
        auto* row = reinterpret_cast<std::uint32_t*>(to + y * out->pitch);
        for (int x = 0; x < w; ++x) {
            const int x1 = 2 * x, x2 = std::min(2 * x + 1, picture->w - 1);
            std::uint32_t alpha = 0, red = 0, green = 0, blue = 0;
            for (const std::uint32_t* r : rows)
                for (const std::uint32_t p : {r[x1], r[x2]}) {
                    const std::uint32_t a = p >> 24;
                    alpha += a;
                    red += ((p >> 16) & 0xFF) * a;
                    green += ((p >> 8) & 0xFF) * a;
                    blue += (p & 0xFF) * a;
                }
            // Four clear pixels have no colour to average, and dividing by their alpha would be a
            // division by zero.
            if (alpha == 0) {
                row[x] = 0;
                continue;
            }
            // Rounded to the nearest step.
            const std::uint32_t r8 = (red + alpha / 2) / alpha, g8 = (green + alpha / 2) / alpha,
                                b8 = (blue + alpha / 2) / alpha, a8 = (alpha + 2) / 4;
            // One opaque pixel of red 255 beside three clear ones sums to alpha 255 and red 65025:
            // red stays 255 while alpha becomes (255 + 2) / 4 = 64.
            row[x] = (a8 << 24) | (r8 << 16) | (g8 << 8) | b8;
        }
    }
    SDL_UnlockSurface(out);
    SDL_UnlockSurface(picture);
    return out;
}

} // namespace platform
