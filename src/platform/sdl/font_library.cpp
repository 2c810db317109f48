/*
 * Fills one shared table of font functions, from the linked library in the browser and by name at
 * run time elsewhere.
 */
#include "platform/sdl/font_library.hpp"

#include "platform/sdl/run_time_library.hpp"

namespace platform {

namespace {

// Not used in the browser, where the library is linked in.
[[maybe_unused]] constexpr const char* font_library_file =
    library_file("SDL2_ttf.dll", "libSDL2_ttf-2.0.0.dylib", "libSDL2_ttf-2.0.so.0");

font_library open_font_library() {
    font_library lib;
#if defined(__EMSCRIPTEN__)
// Takes the linked function's address, so a name the headers lack fails the build.
#define JADEKEY_FONT_FUNCTION(fn) lib.fn = &::fn;
    JADEKEY_FONT_FUNCTIONS(JADEKEY_FONT_FUNCTION)
#undef JADEKEY_FONT_FUNCTION
#else
    run_time_library opened(font_library_file, "font", "; reinstall the game");
#define JADEKEY_FONT_FUNCTION(fn) opened.take(lib.fn, #fn);
    JADEKEY_FONT_FUNCTIONS(JADEKEY_FONT_FUNCTION)
#undef JADEKEY_FONT_FUNCTION
    lib.problem = opened.problem();
#endif
    return lib;
}

} // namespace

const font_library& font_library::get() {
    // Built on the first call, while C++ makes other threads wait; a failure is kept and not
    // retried.
    static const font_library lib = open_font_library();
    return lib;
}

} // namespace platform
