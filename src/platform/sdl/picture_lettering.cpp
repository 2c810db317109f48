/*
 * Pixel work on layers of lettering: blurring, colouring by a vertical gradient, turning, and
 * laying one surface over another. All of it reads pixels directly as 32 bits with alpha in the
 * top byte and colour not multiplied by alpha, so layers must come in that form. Blurring and
 * turning return a new, larger surface that the caller frees; colouring and laying over change the
 * surface they are given.
 */
#include "platform/sdl/picture_lettering.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace platform {

// Source-over blending in place, with the layer's own alpha scaled by `opacity`.
void lay_over(SDL_Surface* onto, SDL_Surface* layer, int x, int y, double opacity) {
    if (!onto || !layer || opacity <= 0)
        return;
    SDL_LockSurface(onto);
    SDL_LockSurface(layer);
    // The layer may hang over any edge, with x or y negative; only the overlap is visited, so
    // neither surface is read or written outside its pixels.
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(onto->w, x + layer->w), y1 = std::min(onto->h, y + layer->h);
    for (int py = y0; py < y1; ++py) {
        auto* dst = static_cast<Uint32*>(onto->pixels) + py * (onto->pitch / 4);
        const auto* src = static_cast<const Uint32*>(layer->pixels) + (py - y) * (layer->pitch / 4);
        for (int px = x0; px < x1; ++px) {
            const Uint32 s = src[px - x];
            const double sa = static_cast<double>(s >> 24) / 255 * opacity;
            if (sa <= 0)
                continue;
            const Uint32 d = dst[px];
            const double da = static_cast<double>(d >> 24) / 255;
            // Above zero here, since sa is, so the division below holds. An opaque 200 at opacity
            // 0.5 over an opaque 100 gives 150; over a clear pixel it stays 200 and only the alpha
            // is halved.
            const double out = sa + da * (1 - sa);
            auto channel = [&](int shift) {
                const double sc = (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
                return static_cast<Uint32>(std::lround((sc * sa + dc * da * (1 - sa)) / out));
            };
            dst[px] = (static_cast<Uint32>(std::lround(out * 255)) << 24) | (channel(16) << 16) |
                      (channel(8) << 8) | channel(0);
        }
    }
    SDL_UnlockSurface(layer);
    SDL_UnlockSurface(onto);
}

// The clear border softened() adds on each side: a deviation of 1.5 gives 5 pixels. A softened
// copy has to be laid this much further left and up to stay centred on its original.
int softened_margin(double deviation) {
    return static_cast<int>(std::ceil(3 * deviation));
}

namespace {

// One pass of a running mean `2 * radius + 1` wide along a row or a column of `values`.
void box_pass(std::vector<float>& values, int w, int h, int radius, bool rows) {
    const int length = rows ? w : h, lines = rows ? h : w;
    std::vector<float> line(static_cast<std::size_t>(length));
    const float width = static_cast<float>(2 * radius + 1);
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> float& {
            return values[static_cast<std::size_t>(rows ? l * w + i : i * w + l)];
        };
        // The line is copied first because the results overwrite it while the running sum still
        // needs the old values.
        for (int i = 0; i < length; ++i)
            line[static_cast<std::size_t>(i)] = at(i);
        float sum = 0;
        for (int i = -radius; i <= radius; ++i)
            if (i >= 0 && i < length)
                sum += line[static_cast<std::size_t>(i)];
        for (int i = 0; i < length; ++i) {
            at(i) = sum / width;
            const int leaving = i - radius, coming = i + radius + 1;
            if (leaving >= 0)
                sum -= line[static_cast<std::size_t>(leaving)];
            if (coming < length)
                sum += line[static_cast<std::size_t>(coming)];
        }
    }
}

} // namespace

SDL_Surface* softened(SDL_Surface* layer, double deviation) {
    if (!layer)
        return nullptr;
    const int margin = softened_margin(deviation);
    const int w = layer->w + 2 * margin, h = layer->h + 2 * margin;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out)
        return nullptr;
    std::vector<float> alpha(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0.0f);
    Uint32 colour = 0;
    SDL_LockSurface(layer);
    for (int y = 0; y < layer->h; ++y) {
        const auto* row = static_cast<const Uint32*>(layer->pixels) + y * (layer->pitch / 4);
        for (int x = 0; x < layer->w; ++x) {
            const Uint32 p = row[x];
            // Only alpha is blurred; the whole result takes one colour, that of the first pixel
            // that is neither clear nor black, or black if there is none. The layer is therefore
            // expected to be of a single colour.
            if ((p >> 24) != 0 && colour == 0)
                colour = p & 0xFFFFFF;
            alpha[static_cast<std::size_t>((y + margin) * w + x + margin)] =
                static_cast<float>(p >> 24);
        }
    }
    SDL_UnlockSurface(layer);
    // Three running means in each direction come within a few per cent of a Gaussian; each
    // box is as wide as makes their spread the deviation asked for.
    const int radius = std::max(
        1, static_cast<int>(std::lround((std::sqrt(4 * deviation * deviation + 1) - 1) / 2)));
    // A deviation of 2 asks for a box about 4.1 wide, which gives radius 2 and a real width of 5.
    for (int pass = 0; pass < 3; ++pass) {
        box_pass(alpha, w, h, radius, true);
        box_pass(alpha, w, h, radius, false);
    }
    SDL_LockSurface(out);
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<Uint32*>(out->pixels) + y * (out->pitch / 4);
        for (int x = 0; x < w; ++x) {
            // Adding and subtracting floats can leave the sum a hair below 0 or above 255, which
            // would spoil the top byte.
            const float a = std::clamp(alpha[static_cast<std::size_t>(y * w + x)], 0.0f, 255.0f);
            row[x] = (static_cast<Uint32>(std::lround(a)) << 24) | colour;
        }
    }
    SDL_UnlockSurface(out);
    return out;
}

// Recolours each row and keeps its alpha. `top` is the layer's first row in pixels; dividing by
// `density` brings it to the units of the gradient's top and foot.
void tint_down(SDL_Surface* layer, int top, double density, const engine::word_layer& look) {
    if (!layer || look.gradient.empty())
        return;
    const auto& stops = look.gradient;
    // Kept above zero, so a gradient without height becomes a sharp step instead of a division by
    // zero.
    const double span = std::max(1e-9, look.gradient_foot - look.gradient_top);
    SDL_LockSurface(layer);
    for (int y = 0; y < layer->h; ++y) {
        // Where the row's middle stands on the gradient, and the colour there.
        const double at =
            std::clamp(((top + y + 0.5) / density - look.gradient_top) / span, 0.0, 1.0);
        // Finds the pair of stops around `at`, which must be in rising order. With stops at 0, 0.5
        // and 1, a row at 0.7 lies between the last two with t = 0.4. Past the last stop both are
        // the same one and t is 0.
        std::size_t k = 0;
        while (k + 1 < stops.size() && stops[k + 1].at < at)
            ++k;
        const engine::gradient_stop& a = stops[k];
        const engine::gradient_stop& b = stops[std::min(k + 1, stops.size() - 1)];
        const double t = b.at > a.at ? std::clamp((at - a.at) / (b.at - a.at), 0.0, 1.0) : 0;
        auto mix = [t](std::uint8_t p, std::uint8_t q) {
            return static_cast<Uint32>(std::lround(p + (q - p) * t));
        };
        const Uint32 colour = (mix(a.fill.r, b.fill.r) << 16) | (mix(a.fill.g, b.fill.g) << 8) |
                              mix(a.fill.b, b.fill.b);
        auto* row = static_cast<Uint32*>(layer->pixels) + y * (layer->pitch / 4);
        for (int x = 0; x < layer->w; ++x)
            row[x] = (row[x] & 0xFF000000u) | colour;
    }
    SDL_UnlockSurface(layer);
}

// Turns about the middle, clockwise for positive degrees as y runs downward.
SDL_Surface* turned(SDL_Surface* layer, double degrees) {
    if (!layer)
        return nullptr;
    const double a = degrees * M_PI / 180, c = std::cos(a), s = std::sin(a);
    // The box around the turned layer, with two pixels more for the blended edges: 100 by 20 at 30
    // degrees needs 99 by 70.
    const int w = static_cast<int>(std::ceil(std::abs(layer->w * c) + std::abs(layer->h * s))) + 2,
              h = static_cast<int>(std::ceil(std::abs(layer->w * s) + std::abs(layer->h * c))) + 2;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out)
        return nullptr;
    SDL_LockSurface(layer);
    SDL_LockSurface(out);
    const auto* src = static_cast<const Uint32*>(layer->pixels);
    const int pitch = layer->pitch / 4;
    // A pixel of the layer, clear outside it, with its colour weighted by its alpha so that
    // mixing four of them blends only what is there.
    auto texel = [&](int x, int y, double weight, double(&sum)[4]) {
        if (x < 0 || y < 0 || x >= layer->w || y >= layer->h || weight <= 0)
            return;
        const Uint32 p = src[y * pitch + x];
        const double alpha = static_cast<double>(p >> 24) * weight;
        sum[0] += alpha;
        sum[1] += ((p >> 16) & 0xFF) * alpha;
        sum[2] += ((p >> 8) & 0xFF) * alpha;
        sum[3] += (p & 0xFF) * alpha;
    };
    const double lx = layer->w / 2.0, ly = layer->h / 2.0, ox = w / 2.0, oy = h / 2.0;
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<Uint32*>(out->pixels) + y * (out->pitch / 4);
        for (int x = 0; x < w; ++x) {
            // Where this pixel's middle was before the turn.
            const double dx = x + 0.5 - ox, dy = y + 0.5 - oy;
            // The turn is undone for each pixel of the result, so none is left as a hole. The
            // halves move between a pixel's middle and its index.
            const double sx = c * dx + s * dy + lx - 0.5, sy = -s * dx + c * dy + ly - 0.5;
            const int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
            const double fx = sx - x0, fy = sy - y0;
            double sum[4] = {0, 0, 0, 0};
            // The four weights add up to 1, each larger the nearer its pixel lies.
            texel(x0, y0, (1 - fx) * (1 - fy), sum);
            texel(x0 + 1, y0, fx * (1 - fy), sum);
            texel(x0, y0 + 1, (1 - fx) * fy, sum);
            texel(x0 + 1, y0 + 1, fx * fy, sum);
            if (sum[0] <= 0) {
                row[x] = 0;
                continue;
            }
            // Dividing by the summed alpha takes the weighting out again: an opaque 200 with
            // weight 0.25 among clear pixels keeps its 200, and its alpha becomes 64.
            auto channel = [&](int i) {
                return static_cast<Uint32>(std::clamp(std::lround(sum[i] / sum[0]), 0L, 255L));
            };
            row[x] = (static_cast<Uint32>(std::clamp(std::lround(sum[0]), 0L, 255L)) << 24) |
                     (channel(1) << 16) | (channel(2) << 8) | channel(3);
        }
    }
    SDL_UnlockSurface(out);
    SDL_UnlockSurface(layer);
    return out;
}

} // namespace platform
