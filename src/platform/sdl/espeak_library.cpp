/*
 * Fills a table of function pointers from the library by name, once for the whole program.
 */
#include "platform/sdl/espeak_library.hpp"

#include "platform/sdl/run_time_library.hpp"

namespace platform {

namespace {

constexpr const char* espeak_library_file =
    platform::library_file("libespeak-ng.dll", "libespeak-ng.1.dylib", "libespeak-ng.so.1");

espeak_library open_espeak_library() {
    espeak_library lib;
    platform::run_time_library opened(espeak_library_file, "voice");
// The header's one list drives both declaration and lookup: espeak_Synth becomes
// opened.take(lib.espeak_Synth, "espeak_Synth").
#define JADEKEY_ESPEAK_FUNCTION(fn) opened.take(lib.fn, #fn);
    JADEKEY_ESPEAK_FUNCTIONS(JADEKEY_ESPEAK_FUNCTION)
#undef JADEKEY_ESPEAK_FUNCTION
    lib.problem = opened.problem();
    return lib;
}

} // namespace

const espeak_library& espeak_library::get() {
    // A failed opening is kept too: later calls get the same problem back without another try.
    static const espeak_library lib = open_espeak_library();
    return lib;
}

} // namespace platform
