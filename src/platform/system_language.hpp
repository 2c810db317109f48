// The language the player's system asks for, as a catalogue's name: LC_ALL, LC_MESSAGES or
// LANG (the first that is set), "es_ES.UTF-8" read as "es_ES" and then "es". Empty for
// English, the C locale, or a language the game has no catalogue for in `locale_dir`.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

std::string system_language(const std::filesystem::path& locale_dir);

// The same from a locale's name and a test of which catalogues there are (for tests).
std::string language_for(const std::string& locale, const std::filesystem::path& locale_dir);

} // namespace platform
