// The studio's settings, read from settings.ini in the game's data folder.
#pragma once

#include "engine/diagnostics.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace game {

struct settings {
    std::string ad_unit;
    std::string twitter_url;
    std::string facebook_url;
    bool house_ads = true;
};

// Problems (a missing file, a malformed ad unit, an address that is not https) are added to
// `problems`, about the file as a whole.
settings load_settings(const std::filesystem::path& file,
                       std::vector<engine::diagnostic>& problems);

// A web address the game may open: https:// and a host name (letters, digits, dots and
// hyphens), then an optional path; no blanks, control characters, user names or ports.
bool is_safe_link(const std::string& address);

} // namespace game
