/*
 * Reads the ini file into a settings value and checks what it read. A bad value does not stop the
 * loading: it adds a problem and is returned as read, so the caller has to look at the problems
 * before using the settings. The link check is a test of the text alone and looks nothing up.
 */
#include "game/settings.hpp"

#include "engine/ini_file.hpp"

#include <algorithm>
#include <cctype>
#include <string_view>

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
    // An absent key counts as on; a present one is on only when it is exactly `true`, so `True` or
    // `1` turns it off.
    s.house_ads = ini.get("ads", "house_ads").value_or("true") == "true";
    s.twitter_url = ini.get("links", "twitter").value_or("");
    s.facebook_url = ini.get("links", "facebook").value_or("");
    const bool hex32 =
        s.ad_unit.size() == 32 && std::all_of(s.ad_unit.begin(), s.ad_unit.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        });
    if (!hex32)
        problem("[ads] ad_unit must be 32 lower-case hexadecimal digits");
    // An absent address was read as empty, which fails the check as well. Two bad addresses give
    // the same message twice.
    for (const auto* url : {&s.twitter_url, &s.facebook_url})
        if (!is_safe_link(*url))
            problem("[links] addresses are written https://HOST/PATH, with a host name and no "
                    "blanks or control characters");
    return s;
}

bool is_safe_link(const std::string& address) {
    constexpr std::string_view scheme = "https://";
    if (!address.starts_with(scheme) || address.size() > 2000)
        return false;
    const std::string_view rest = std::string_view(address).substr(scheme.size());
    const std::size_t end = rest.find_first_of("/?#");
    // With no `/`, `?` or `#`, `end` is npos and the host is all that is left; `a.org?x` gives
    // `a.org`.
    const std::string_view host = rest.substr(0, end);
    if (host.empty() || host.front() == '.' || host.front() == '-' || host.back() == '.' ||
        host.find("..") != std::string_view::npos)
        return false;
    // Refusing `:` and `@` here is what rules out ports and user names.
    for (const char c : host)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-')
            return false;
    for (const char c : rest) {
        // A plain char may be negative, and bytes from 0x80 up would then count as control
        // characters below.
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F || c == '\\' || c == '"' || c == '<' || c == '>')
            return false;
    }
    return true;
}

} // namespace game
