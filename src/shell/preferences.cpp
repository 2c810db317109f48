/*
 * Turns a preferences value into text and back, both ways led by the rows of setting_table(),
 * whose member pointers say which field a key reads or writes. Loading goes from the file through
 * engine::read_regular_file to parse_preferences, which fills a fresh value and gives it up whole
 * at the first bad line, so a half-read file never mixes with defaults. Saving builds the text
 * with preferences_text and hands it to the writer. Failures while loading come back as words in
 * `problem` beside default settings, not as exceptions.
 */
#include "shell/preferences.hpp"

#include "engine/file_read.hpp"
#include "shell/setting_table.hpp"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <set>
#include <sstream>

namespace shell {

namespace {

constexpr const char* section = "[preferences]";
constexpr std::size_t largest_file = 64 * 1024;

// Gives back its own copy, cut at both ends. The "\r" is in the list because std::getline splits
// at "\n" only and leaves it at the end of each line of a CRLF file.
std::string trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    // A blank input has no first character to keep, and substr would throw if it were given npos.
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r");
    // Both positions are inclusive, hence the + 1: "  ab " has first 2 and last 3, so two
    // characters are kept.
    return std::string(s.substr(first, last - first + 1));
}

} // namespace

std::string preferences_text(const preferences& p) {
    std::ostringstream out;
    out << "; The Jade Key's settings, written by the game.\n" << section << "\n";
    // The last branch follows s.toggle untested, so a row with neither number nor word must have a
    // toggle. An empty word is written as "system", which parse_preferences turns back into the
    // empty word.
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
                                             std::string& problem,
                                             std::vector<std::string>* notes) {
    // Starts from the defaults, so a setting the text leaves out keeps its default.
    preferences p;
    // An editor's byte-order mark before the first line is no part of it.
    std::istringstream in(text.rfind("\xEF\xBB\xBF", 0) == 0 ? text.substr(3) : text);
    std::set<std::string> seen;
    std::string raw;
    int line_number = 0;
    bool in_section = false;
    // Captures by reference, so the message carries the number of the line being read when it is
    // called. The nullopt it returns becomes the caller's empty result.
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
        // Just one section name is accepted. Meeting it a second time changes nothing.
        if (line[0] == '[') {
            if (line != section)
                return damaged("unknown section " + line + " (expected " + section + ")");
            in_section = true;
            continue;
        }
        // Splits at the first equals sign, so "a = b = c" has the key "a" and the value "b = c".
        const auto equals = line.find('=');
        if (!in_section || equals == std::string::npos)
            return damaged("expected `name = value` under " + std::string(section));
        const std::string key = trimmed(std::string_view(line).substr(0, equals));
        const std::string value = trimmed(std::string_view(line).substr(equals + 1));
        const bool known = std::any_of(setting_table().begin(), setting_table().end(),
                                       [&](const setting& s) { return key == s.key; });
        if (notes && !known)
            notes->push_back(file_name + ":" + std::to_string(line_number) + ": `" + key +
                             "` is no setting of this game; it is left alone");
        // The order of the tests matters: a key goes into `seen` only when notes are wanted and
        // the key is known, and insert reports false from its second appearance on.
        if (notes && known && !seen.insert(key).second)
            notes->push_back(file_name + ":" + std::to_string(line_number) + ": `" + key +
                             "` is set twice; the later one counts");
        for (const setting& s : setting_table()) {
            if (key != s.key)
                continue;
            if (s.word) {
                if (value == "system") {
                    p.*s.word = {};
                    continue;
                }
                // An empty value is refused here, since the system's language is spelt "system" in
                // the file. "pt_BR" passes, while "pt-BR" is damage because the hyphen is not in
                // the set.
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
                // The match is exact, so "On", "yes" and "1" all count as damage.
                if (value != "on" && value != "off")
                    return damaged(key + " is '" + value + "', not on or off");
                p.*s.toggle = value == "on";
                continue;
            }
            int v = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), v);
            // Comparing `end` with the value's end refuses trailing characters: "80%" parses as 80
            // but stops at the percent sign. An empty value or one too big for an int sets
            // `error`. A number between two steps, such as a volume of 75, is accepted, as only
            // low and high bound it.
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

preferences load_preferences(const std::filesystem::path& file, std::string& problem,
                             std::vector<std::string>* notes) {
    problem.clear();
    std::error_code ec;
    // A file that does not exist is no problem: the defaults come back and `problem` stays empty,
    // as on a first run.
    if (file.empty() || !std::filesystem::exists(file, ec))
        return {};
    // Read as every data file is: only a regular file, never a pipe that could hang the game.
    std::string text;
    // The reader answers with what went wrong, and an empty answer means `text` holds the
    // contents.
    if (const std::string wrong = engine::read_regular_file(file, largest_file, text);
        !wrong.empty()) {
        problem =
            file.filename().string() + ": " + wrong + "; the settings start from their defaults";
        return {};
    }
    // When parsing fails it has already filled `problem`, so control just falls through to the
    // defaults.
    if (std::optional<preferences> p =
            parse_preferences(text, file.filename().string(), problem, notes))
        return *p;
    return {};
}

bool save_preferences(const preferences& p, const std::filesystem::path& file,
                      const engine::file_writer& writer) {
    // An empty path gives false before the writer is called.
    return !file.empty() && writer.write(file, preferences_text(p));
}

} // namespace shell
