#include "shell/preferences.hpp"

#include "engine/ini_file.hpp"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace shell {

namespace {

constexpr const char* section = "[preferences]";
constexpr std::size_t largest_file = 64 * 1024;

// One setting as the file writes it: its key, what it may hold, where it lives.
struct number_key {
    const char* key;
    int low, high;
    int preferences::*field;
};
struct switch_key {
    const char* key;
    bool preferences::*field;
};

constexpr number_key numbers[] = {
    {"music_volume", 0, 100, &preferences::music_volume},
    {"effects_volume", 0, 100, &preferences::effects_volume},
    {"text_speed", 0, 200, &preferences::text_speed},
    {"auto_delay", 1, 10, &preferences::auto_delay},
    {"voice_rate", 80, 400, &preferences::voice_rate},
};
constexpr switch_key switches[] = {
    {"skip_all", &preferences::skip_all},       {"voice", &preferences::voice},
    {"readable", &preferences::readable},       {"controls_shown", &preferences::controls_shown},
    {"full_screen", &preferences::full_screen},
};

std::string trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r");
    return std::string(s.substr(first, last - first + 1));
}

} // namespace

std::string preferences_text(const preferences& p) {
    std::ostringstream out;
    out << "; The Jade Key's settings, written by the game.\n" << section << "\n";
    for (const number_key& n : numbers)
        out << n.key << " = " << p.*n.field << "\n";
    for (const switch_key& s : switches)
        out << s.key << " = " << (p.*s.field ? "on" : "off") << "\n";
    return out.str();
}

std::optional<preferences> parse_preferences(const std::string& text, const std::string& file_name,
                                             std::string& problem) {
    preferences p;
    std::istringstream in(text);
    std::string raw;
    int line_number = 0;
    bool in_section = false;
    auto damaged = [&](const std::string& what) {
        problem = file_name + ":" + std::to_string(line_number) + ": " + what +
                  "; the settings start from their defaults";
        return std::nullopt;
    };
    while (std::getline(in, raw)) {
        ++line_number;
        const std::string line = trimmed(raw);
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        if (line[0] == '[') {
            if (line != section)
                return damaged("unknown section " + line + " (expected " + section + ")");
            in_section = true;
            continue;
        }
        const auto equals = line.find('=');
        if (!in_section || equals == std::string::npos)
            return damaged("expected `name = value` under " + std::string(section));
        const std::string key = trimmed(std::string_view(line).substr(0, equals));
        const std::string value = trimmed(std::string_view(line).substr(equals + 1));
        for (const number_key& n : numbers) {
            if (key != n.key)
                continue;
            int v = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), v);
            if (error != std::errc() || end != value.data() + value.size() || v < n.low ||
                v > n.high)
                return damaged(key + " is '" + value + "', not a whole number from " +
                               std::to_string(n.low) + " to " + std::to_string(n.high));
            p.*n.field = v;
        }
        for (const switch_key& s : switches) {
            if (key != s.key)
                continue;
            if (value != "on" && value != "off")
                return damaged(key + " is '" + value + "', not on or off");
            p.*s.field = value == "on";
        }
        // A setting this version does not know (from a later one) is left alone.
    }
    return p;
}

preferences load_preferences(const std::filesystem::path& file, std::string& problem) {
    problem.clear();
    std::error_code ec;
    if (file.empty() || !std::filesystem::exists(file, ec))
        return {};
    const auto size = std::filesystem::file_size(file, ec);
    if (ec || size > largest_file) {
        problem = file.filename().string() + ": unreadable or too large; the settings start "
                                             "from their defaults";
        return {};
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in && !in.eof()) {
        problem = file.filename().string() + ": unreadable; the settings start from their defaults";
        return {};
    }
    if (std::optional<preferences> p =
            parse_preferences(text.str(), file.filename().string(), problem))
        return *p;
    return {};
}

bool save_preferences(const preferences& p, const std::filesystem::path& file,
                      const engine::file_writer& writer) {
    return !file.empty() && writer.write(file, preferences_text(p));
}

} // namespace shell
