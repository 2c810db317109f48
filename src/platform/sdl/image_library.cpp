#include "platform/sdl/image_library.hpp"

#include <SDL.h>

namespace platform {

namespace {

#if defined(_WIN32)
constexpr const char* image_library_file = "SDL2_image.dll";
#elif defined(__APPLE__)
constexpr const char* image_library_file = "libSDL2_image-2.0.0.dylib";
#else
constexpr const char* image_library_file = "libSDL2_image-2.0.so.0";
#endif

image_library open_image_library() {
    image_library lib;
#if defined(__EMSCRIPTEN__)
#define JADEKEY_IMAGE_FUNCTION(fn) lib.fn = &::fn;
    JADEKEY_IMAGE_FUNCTIONS(JADEKEY_IMAGE_FUNCTION)
#undef JADEKEY_IMAGE_FUNCTION
#else
    void* handle = SDL_LoadObject(image_library_file);
    if (!handle) {
        lib.problem = std::string("the picture library did not load (") + SDL_GetError() +
                      "); reinstall the game";
        return lib;
    }
#define JADEKEY_IMAGE_FUNCTION(fn)                                                                 \
    lib.fn = reinterpret_cast<decltype(lib.fn)>(SDL_LoadFunction(handle, #fn));                    \
    if (!lib.fn && lib.loaded())                                                                   \
        lib.problem = std::string("the picture library is not the one the game needs (") +         \
                      SDL_GetError() + "); reinstall the game";
    JADEKEY_IMAGE_FUNCTIONS(JADEKEY_IMAGE_FUNCTION)
#undef JADEKEY_IMAGE_FUNCTION
#endif
    return lib;
}

} // namespace

const image_library& image_library::get() {
    static const image_library lib = open_image_library();
    return lib;
}

} // namespace platform
