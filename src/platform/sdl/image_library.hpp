// SDL_image, opened at run time rather than linked: with libpng, libjpeg, libtiff and libwebp
// behind it, mapping it at start would hold up the window's first frame. The game opens it
// right after that frame, before the first picture; the tools open it when they first draw.
// In the browser it is linked in and its functions are taken as they are.
#pragma once

#include <SDL_image.h>

#include <string>

namespace platform {

#define JADEKEY_IMAGE_FUNCTIONS(X)                                                                 \
    X(IMG_Init)                                                                                    \
    X(IMG_Quit)                                                                                    \
    X(IMG_Load)                                                                                    \
    X(IMG_SavePNG)

struct image_library {
#define JADEKEY_IMAGE_FUNCTION(name) decltype(&::name) name = nullptr;
    JADEKEY_IMAGE_FUNCTIONS(JADEKEY_IMAGE_FUNCTION)
#undef JADEKEY_IMAGE_FUNCTION
    // Why the library or one of its functions is not to be had; empty when all are there.
    std::string problem;
    bool loaded() const {
        return problem.empty();
    }

    // Opened on the first call and kept open while the program runs (textures and surfaces
    // it made may live until the end).
    static const image_library& get();
};

} // namespace platform
