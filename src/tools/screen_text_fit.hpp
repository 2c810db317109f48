// Every text of the game's own screens fits where it stands, in a language: the settings'
// labels and every value they step through, the quick controls, the boxes' buttons and
// questions, the speakers' names, the main menu's words on their buttons. Measured in the real
// fonts; a text that does not fit is an error naming its screen, its English and the room it
// has (a warning for the pseudo-language, which only shows what a longer language would meet).
#pragma once

#include "engine/catalogue.hpp"
#include "engine/diagnostics.hpp"
#include "platform/sdl/font_set.hpp"

#include <string>
#include <vector>

namespace tools {

// `file`: where the problems point (the language's catalogue, "po/es.po").
std::vector<engine::diagnostic> check_screen_texts_fit(const engine::catalogue& words,
                                                       const platform::font_set& fonts,
                                                       const std::string& file, bool pseudo);

} // namespace tools
