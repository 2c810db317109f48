/*
 * Fills a table of SDL_image function pointers, from the linked functions in the browser and
 * elsewhere by name from the library file, and hands the same table to every caller.
 */
#include "platform/sdl/image_library.hpp"

#include "platform/sdl/run_time_library.hpp"

namespace platform {

namespace {

// Not used in the browser, where the library is linked in.
[[maybe_unused]] constexpr const char* image_library_file =
    library_file("SDL2_image.dll", "libSDL2_image-2.0.0.dylib", "libSDL2_image-2.0.so.0");

image_library open_image_library() {
    image_library lib;
#if defined(__EMSCRIPTEN__)
#define JADEKEY_IMAGE_FUNCTION(fn) lib.fn = &::fn;
    JADEKEY_IMAGE_FUNCTIONS(JADEKEY_IMAGE_FUNCTION)
#undef JADEKEY_IMAGE_FUNCTION
#else
    run_time_library opened(image_library_file, "picture", "; reinstall the game");
#define JADEKEY_IMAGE_FUNCTION(fn) opened.take(lib.fn, #fn);
    JADEKEY_IMAGE_FUNCTIONS(JADEKEY_IMAGE_FUNCTION)
#undef JADEKEY_IMAGE_FUNCTION
    lib.problem = opened.problem();
#endif
    return lib;
}

} // namespace

const image_library& image_library::get() {
    // Built by the first call alone, even if threads race for it; a failed opening is remembered
    // too, not tried again.
    static const image_library lib = open_image_library();
    return lib;
}

} // namespace platform
