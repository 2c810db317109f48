#include "game/settings.hpp"

#include "engine/ini_file.hpp"

#include <algorithm>

namespace game {

settings load_settings(const std::filesystem::path& file,
                       std::vector<engine::diagnostic>& problems) {
    settings s;
    engine::ini_file ini;
    auto problem = [&](const char* message) {
        problems.push_back(engine::error_at(file.string(), 0, message));
    };
    if (!ini.load(file)) {
        problem("missing or unreadable");
        return s;
    }
    s.ad_unit = ini.get("ads", "ad_unit").value_or("");
    s.house_ads = ini.get("ads", "house_ads").value_or("true") == "true";
    s.twitter_url = ini.get("links", "twitter").value_or("");
    s.facebook_url = ini.get("links", "facebook").value_or("");
    const bool hex32 =
        s.ad_unit.size() == 32 && std::all_of(s.ad_unit.begin(), s.ad_unit.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        });
    if (!hex32)
        problem("[ads] ad_unit must be 32 lower-case hexadecimal digits");
    for (const auto* url : {&s.twitter_url, &s.facebook_url})
        if (url->rfind("https://", 0) != 0)
            problem("[links] addresses must start with https://");
    return s;
}

} // namespace game
