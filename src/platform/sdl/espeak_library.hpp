// espeak-ng, opened at run time rather than linked: with its sound libraries behind it,
// mapping it at start would hold up the window's first frame for a voice that is off
// unless the player turns it on. The voice opens it with the first line it says.
#pragma once

#include <espeak-ng/speak_lib.h>

#include <string>

namespace platform {

#define JADEKEY_ESPEAK_FUNCTIONS(X)                                                                \
    X(espeak_Initialize)                                                                           \
    X(espeak_SetVoiceByName)                                                                       \
    X(espeak_SetSynthCallback)                                                                     \
    X(espeak_SetParameter)                                                                         \
    X(espeak_Synth)                                                                                \
    X(espeak_Terminate)

struct espeak_library {
#define JADEKEY_ESPEAK_FUNCTION(name) decltype(&::name) name = nullptr;
    JADEKEY_ESPEAK_FUNCTIONS(JADEKEY_ESPEAK_FUNCTION)
#undef JADEKEY_ESPEAK_FUNCTION
    // Why the library or one of its functions is not to be had; empty when all are there.
    std::string problem;
    bool loaded() const {
        return problem.empty();
    }

    // Opened on the first call and kept open while the program runs.
    static const espeak_library& get();
};

} // namespace platform
