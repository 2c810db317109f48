/*
 * Turns the environment's locale into a catalogue name by trying ever shorter names against the
 * files in a folder. An empty result means the text as written.
 */
#include "platform/system_language.hpp"

#include <cstdlib>
#include <system_error>

namespace platform {

std::string language_for(const std::string& locale, const std::filesystem::path& locale_dir) {
    std::string name = locale.substr(0, locale.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX")
        return {};
    // With an error code, a folder that can't be read counts as no catalogue instead of throwing.
    std::error_code ec;
    for (;;) {
        if (name == "en" || name.rfind("en_", 0) == 0)
            return {}; // the story as written
        if (std::filesystem::is_regular_file(locale_dir / (name + ".mo"), ec))
            return name;
        const std::size_t cut = name.find('_');
        if (cut == std::string::npos)
            return {};
        name.resize(cut);
    }
}

std::string system_language(const std::filesystem::path& locale_dir) {
    // The first non-empty variable decides, even when it leads to no catalogue.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return language_for(value, locale_dir);
    return {};
}

} // namespace platform
