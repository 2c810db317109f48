// A picture at half its size, for one drawn at half its size or less: scaling a picture down
// further than that reads only some of its pixels (each drawn pixel is read between four
// neighbours), which both looks rougher and costs the software renderer dearly in memory
// reads, every frame a picture pulses.
#pragma once

#include <SDL.h>

namespace platform {

// Each pixel the mean of a square of four (weighted by their alpha, so clear pixels lend no
// colour to an edge); a picture of an odd size keeps its last row or column as it is halved.
// `picture` has 32 bits a pixel with alpha in the top eight (ARGB or ABGR), and so has the
// copy; null when it cannot be made. The caller frees it.
SDL_Surface* half_size(SDL_Surface* picture);

} // namespace platform
