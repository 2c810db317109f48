// SDL_ttf, opened at run time rather than linked: with FreeType and HarfBuzz behind it,
// mapping it at start would hold up the window's first frame. The game opens it with its
// fonts, right after that frame; the tools when they first measure or draw text. In the
// browser it is linked in and its functions are taken as they are.
#pragma once

#include <SDL_ttf.h>

#include <string>

namespace platform {

#define JADEKEY_FONT_FUNCTIONS(X)                                                                  \
    X(TTF_Init)                                                                                    \
    X(TTF_WasInit)                                                                                 \
    X(TTF_OpenFontDPI)                                                                             \
    X(TTF_CloseFont)                                                                               \
    X(TTF_FontHeight)                                                                              \
    X(TTF_SizeUTF8)                                                                                \
    X(TTF_MeasureUTF8)                                                                             \
    X(TTF_RenderUTF8_Blended)                                                                      \
    X(TTF_GlyphIsProvided32)                                                                       \
    X(TTF_SetFontOutline)                                                                          \
    X(TTF_SetFontHinting)

struct font_library {
#define JADEKEY_FONT_FUNCTION(name) decltype(&::name) name = nullptr;
    JADEKEY_FONT_FUNCTIONS(JADEKEY_FONT_FUNCTION)
#undef JADEKEY_FONT_FUNCTION
    // Why the library or one of its functions is not to be had; empty when all are there.
    std::string problem;
    bool loaded() const {
        return problem.empty();
    }

    // Opened on the first call and kept open while the program runs (fonts opened through
    // it may be closed at the very end).
    static const font_library& get();
};

} // namespace platform
