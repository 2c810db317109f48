// Words lettered into a picture's own pixels, layer on layer, as the art's lettering was
// drawn: each layer laid over what is there (a true "over", so a faint layer on a clear part
// of the picture keeps its colour), a soft layer first spread like a Gaussian blur.
#pragma once

#include "engine/display_list.hpp"

#include <SDL.h>

namespace platform {

// Lays `layer` over `onto` with its top-left corner at (x, y), `opacity` times as opaque;
// both are 32-bit ARGB, and what falls outside `onto` is left out.
void lay_over(SDL_Surface* onto, SDL_Surface* layer, int x, int y, double opacity);

// A copy of `layer` (ARGB, one colour) with its edges spread as a Gaussian blur of deviation
// `deviation` pixels would spread them, on a canvas larger by `softened_margin(deviation)` on every
// side; null when it cannot be made. The caller frees it.
SDL_Surface* softened(SDL_Surface* layer, double deviation);
int softened_margin(double deviation);

// Colours `layer` (ARGB, its top-left corner `top` pixels down the picture) with `look`'s
// gradient down the picture, `density` pixels to its logical unit; its alpha stays.
void tint_down(SDL_Surface* layer, int top, double density, const engine::word_layer& look);

// A copy of `layer` (ARGB) turned `degrees` clockwise about its middle, each pixel read
// between its four neighbours, on a canvas that holds all of it and shares its middle; null
// when it cannot be made. The caller frees it.
SDL_Surface* turned(SDL_Surface* layer, double degrees);

} // namespace platform
