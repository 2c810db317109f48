#include "shell/preferences.hpp"

#include "shell/setting_table.hpp"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace shell {

namespace {

constexpr const char* section = "[preferences]";
constexpr std::size_t largest_file = 64 * 1024;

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
    for (const setting& s : setting_table()) {
        if (s.number)
            out << s.key << " = " << p.*s.number << "\n";
        else if (s.word)
            out << s.key << " = " << ((p.*s.word).empty() ? "system" : p.*s.word) << "\n";
        else
            out << s.key << " = " << (p.*s.toggle ? "on" : "off") << "\n";
    }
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
        for (const setting& s : setting_table()) {
            if (key != s.key)
                continue;
            if (s.word) {
                if (value == "system") {
                    p.*s.word = {};
                    continue;
                }
                const bool well_formed =
                    !value.empty() && value.size() <= 32 &&
                    value.find_first_not_of("abcdefghijklmnopqrstuvwxyz"
                                            "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_@") ==
                        std::string::npos;
                if (!well_formed)
                    return damaged(key + " is '" + value + "', not a language's code");
                p.*s.word = value;
                continue;
            }
            if (s.toggle) {
                if (value != "on" && value != "off")
                    return damaged(key + " is '" + value + "', not on or off");
                p.*s.toggle = value == "on";
                continue;
            }
            int v = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), v);
            if (error != std::errc() || end != value.data() + value.size() || v < s.low ||
                v > s.high)
                return damaged(key + " is '" + value + "', not a whole number from " +
                               std::to_string(s.low) + " to " + std::to_string(s.high));
            p.*s.number = v;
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
