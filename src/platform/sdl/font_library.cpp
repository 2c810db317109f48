#include "platform/sdl/font_library.hpp"

#include <SDL.h>

namespace platform {

namespace {

#if defined(_WIN32)
constexpr const char* font_library_file = "SDL2_ttf.dll";
#elif defined(__APPLE__)
constexpr const char* font_library_file = "libSDL2_ttf-2.0.0.dylib";
#else
constexpr const char* font_library_file = "libSDL2_ttf-2.0.so.0";
#endif

font_library open_font_library() {
    font_library lib;
#if defined(__EMSCRIPTEN__)
#define JADEKEY_FONT_FUNCTION(fn) lib.fn = &::fn;
    JADEKEY_FONT_FUNCTIONS(JADEKEY_FONT_FUNCTION)
#undef JADEKEY_FONT_FUNCTION
#else
    void* handle = SDL_LoadObject(font_library_file);
    if (!handle) {
        lib.problem = std::string("the font library did not load (") + SDL_GetError() +
                      "); reinstall the game";
        return lib;
    }
#define JADEKEY_FONT_FUNCTION(fn)                                                                  \
    lib.fn = reinterpret_cast<decltype(lib.fn)>(SDL_LoadFunction(handle, #fn));                    \
    if (!lib.fn && lib.loaded())                                                                   \
        lib.problem = std::string("the font library is not the one the game needs (") +            \
                      SDL_GetError() + "); reinstall the game";
    JADEKEY_FONT_FUNCTIONS(JADEKEY_FONT_FUNCTION)
#undef JADEKEY_FONT_FUNCTION
#endif
    return lib;
}

} // namespace

const font_library& font_library::get() {
    static const font_library lib = open_font_library();
    return lib;
}

} // namespace platform
