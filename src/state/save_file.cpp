#include "state/save_file.hpp"

#include "engine/ini_file.hpp"
#include "state/saved_numbers.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace state {

namespace {

constexpr double largest_whole = 1e15;

} // namespace

std::string escape_value(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const bool at_edge = i == 0 || i + 1 == text.size();
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (c == ' ' && at_edge)
            out += "\\s";
        else if (c < 0x20 || c == 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else
            out += static_cast<char>(c);
    }
    return out;
}

std::string unescape_value(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[i + 1];
        switch (next) {
        case '\\':
            out += '\\';
            ++i;
            break;
        case 'n':
            out += '\n';
            ++i;
            break;
        case 'r':
            out += '\r';
            ++i;
            break;
        case 't':
            out += '\t';
            ++i;
            break;
        case 's':
            out += ' ';
            ++i;
            break;
        case 'x':
            if (i + 3 < text.size() + 0 && std::isxdigit(static_cast<unsigned char>(text[i + 2])) &&
                std::isxdigit(static_cast<unsigned char>(text[i + 3]))) {
                out += static_cast<char>(
                    std::strtol(std::string(text.substr(i + 2, 2)).c_str(), nullptr, 16));
                i += 3;
            } else {
                out += '\\';
            }
            break;
        default:
            out += '\\';
            break; // not one of ours: kept as written
        }
    }
    return out;
}

long long whole(double value) {
    if (!std::isfinite(value))
        return 0;
    return static_cast<long long>(std::clamp(std::round(value), -largest_whole, largest_whole));
}

int sub_image_index(double value) {
    return static_cast<int>(std::clamp(whole(value), -1000000LL, 1000000LL));
}

std::string format_number(double value) {
    if (std::isfinite(value) && value == std::round(value) && std::fabs(value) <= largest_whole)
        return std::to_string(static_cast<long long>(value));
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

std::optional<double> parse_number(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    // Plain decimal only: [+-]digits[.digits][e[+-]digits]. No hex, no "inf", no "nan".
    std::size_t i = 0, digits = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
        ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
            ++i, ++digits;
    }
    if (digits == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        std::size_t exp_digits = 0;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
            ++i, ++exp_digits;
        if (exp_digits == 0)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    const double value = std::strtod(std::string(text).c_str(), nullptr);
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

bool save_game(const game_state& s, const std::filesystem::path& file) {
    engine::ini_file ini;
    std::error_code ec;
    if (std::filesystem::exists(file, ec) && !ini.load(file)) {
        // Keep a damaged file aside rather than writing over what it held.
        std::filesystem::path aside = file;
        aside.replace_extension(".damaged.ini");
        std::filesystem::copy_file(file, aside, std::filesystem::copy_options::overwrite_existing,
                                   ec);
    }
    ini.set(save_section, std::string(name_key), escape_value(s.player_name));
    for (const saved_number& row : saved_numbers)
        ini.set(save_section, std::string(row.key), format_number(s.*row.field));
    if (!file.parent_path().empty())
        std::filesystem::create_directories(file.parent_path(), ec);
    return engine::write_file_atomically(file, ini.text());
}

void load_game(game_state& s, const std::filesystem::path& file) {
    engine::ini_file ini;
    if (!ini.load(file))
        return;
    if (auto name = ini.get(save_section, std::string(name_key)))
        s.player_name = unescape_value(*name);
    for (int position = 2; position <= saved_key_count; ++position) {
        const saved_number& row = *saved_number_read_at(position);
        if (auto text = ini.get(save_section, std::string(row.key)))
            if (auto value = parse_number(*text))
                s.*row.field = *value;
    }
}

} // namespace state
