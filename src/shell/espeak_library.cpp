#include "shell/espeak_library.hpp"

#include <SDL.h>

namespace shell {

namespace {

#if defined(_WIN32)
constexpr const char* espeak_library_file = "libespeak-ng.dll";
#elif defined(__APPLE__)
constexpr const char* espeak_library_file = "libespeak-ng.1.dylib";
#else
constexpr const char* espeak_library_file = "libespeak-ng.so.1";
#endif

espeak_library open_espeak_library() {
    espeak_library lib;
    void* handle = SDL_LoadObject(espeak_library_file);
    if (!handle) {
        lib.problem = std::string("the voice library did not load (") + SDL_GetError() + ")";
        return lib;
    }
#define JADEKEY_ESPEAK_FUNCTION(fn)                                                                \
    lib.fn = reinterpret_cast<decltype(lib.fn)>(SDL_LoadFunction(handle, #fn));                    \
    if (!lib.fn && lib.loaded())                                                                   \
        lib.problem = std::string("the voice library is not the one the game needs (") +           \
                      SDL_GetError() + ")";
    JADEKEY_ESPEAK_FUNCTIONS(JADEKEY_ESPEAK_FUNCTION)
#undef JADEKEY_ESPEAK_FUNCTION
    return lib;
}

} // namespace

const espeak_library& espeak_library::get() {
    // A function-local static is initialised once, even when two threads ask at the same moment.
    static const espeak_library lib = open_espeak_library();
    return lib;
}

} // namespace shell
