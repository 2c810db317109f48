#include "state/save_file.hpp"

#include "engine/checksum.hpp"
#include "engine/file_read.hpp"
#include "state/saved_numbers.hpp"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sstream>
#include <unistd.h>

namespace state {

namespace {

constexpr double largest_whole = largest_saved_number;

// The save file as found on disk.
struct save_reading {
    enum class kind { missing, whole, damaged } what = kind::missing;
    std::string damage;
    std::string text;
    engine::ini_file ini;
};

save_reading read_save(const std::filesystem::path& file) {
    save_reading r;
    // A link at the save's name is never followed: it is not the game's own file.
    const std::string why =
        engine::read_regular_file(file, largest_save_bytes, r.text, engine::follow_links::no);
    if (why == "missing")
        return r;
    r.what = save_reading::kind::damaged;
    if (!why.empty()) {
        r.damage = why;
        return r;
    }
    if (!r.ini.parse(r.text)) {
        r.damage = "not INI text";
        return r;
    }
    r.damage = save_damage(r.text, r.ini);
    if (r.damage.empty())
        r.what = save_reading::kind::whole;
    return r;
}

void apply(game_state& s, const engine::ini_file& ini) {
    if (auto name = ini.get(save_section, std::string(name_key)))
        s.player_name = unescape_value(*name);
    for (int position = 2; position <= saved_key_count; ++position) {
        const saved_number& row = *saved_number_read_at(position);
        if (auto text = ini.get(save_section, std::string(row.key)))
            if (auto value = parse_number(*text))
                s.*row.field = saved_value(*value);
    }
}

// Moves a damaged save to the first free `savegame.damaged[-N].ini`, never over a file that
// is there (nor through a link: the rename moves the name itself). Empty when it could not.
std::filesystem::path put_aside(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return {};
    const std::string from = file.filename().string();
    std::filesystem::path kept;
    for (int n = 1; n <= 1000 && kept.empty(); ++n) {
        const std::filesystem::path to = damaged_file_for(file, n);
        const std::string name = to.filename().string();
#if defined(RENAME_NOREPLACE)
        int moved = ::renameat2(dir, from.c_str(), dir, name.c_str(), RENAME_NOREPLACE);
#else
        // No rename that refuses to replace (the browser's file system): the link below.
        int moved = -1;
        errno = EINVAL;
#endif
        if (moved != 0 && errno == EINVAL) {
            // A file system without RENAME_NOREPLACE: a hard link also refuses to replace.
            moved = ::linkat(dir, from.c_str(), dir, name.c_str(), 0);
            if (moved == 0)
                ::unlinkat(dir, from.c_str(), 0);
        }
        if (moved == 0)
            kept = to;
        else if (errno != EEXIST)
            break;
    }
    if (!kept.empty())
        ::fsync(dir);
    ::close(dir);
    return kept;
}

std::string with_suffix(const std::filesystem::path& save, const std::string& suffix) {
    std::filesystem::path out = save;
    out.replace_filename(save.stem().string() + suffix);
    return out;
}

} // namespace

std::filesystem::path lock_file_for(const std::filesystem::path& save) {
    return with_suffix(save, ".lock");
}

std::filesystem::path backup_file_for(const std::filesystem::path& save) {
    return with_suffix(save, ".backup.ini");
}

std::filesystem::path damaged_file_for(const std::filesystem::path& save, int n) {
    return with_suffix(save, n <= 1 ? ".damaged.ini" : ".damaged-" + std::to_string(n) + ".ini");
}

std::string save_checksum(const engine::ini_file& ini) {
    // Over "key=value" lines of the 17 keys in their written order.
    engine::fnv1a sum;
    auto add_key = [&](std::string_view key) {
        sum.add(key);
        sum.add("=");
        sum.add(ini.get(save_section, std::string(key)).value_or(""));
        sum.add("\n");
    };
    add_key(name_key);
    for (const saved_number& row : saved_numbers)
        add_key(row.key);
    return sum.hex();
}

std::string save_damage(const std::string& text, const engine::ini_file& ini) {
    if (text.empty())
        return "empty";
    if (text.find('\0') != std::string::npos)
        return "holds zero bytes";
    if (text.back() != '\n')
        return "cut off in its last line";
    // Every line is a section, a key with its value, a comment or blank: anything else is a
    // line cut short.
    // The INI reader ends a line at a carriage return as well as at a line feed.
    std::string unified = text;
    std::replace(unified.begin(), unified.end(), '\r', '\n');
    std::istringstream lines(unified);
    std::string line;
    for (int no = 1; std::getline(lines, line); ++no) {
        std::string_view body = line;
        while (!body.empty() && (body.front() == ' ' || body.front() == '\t'))
            body.remove_prefix(1);
        while (!body.empty() && (body.back() == ' ' || body.back() == '\t' || body.back() == '\r'))
            body.remove_suffix(1);
        if (no == 1 && body.starts_with("\xEF\xBB\xBF"))
            body.remove_prefix(3);
        // A second byte-order mark, or one further down, hides what the line really starts
        // with: written back, the reader would take it for something else.
        if (body.starts_with("\xEF\xBB\xBF"))
            return "line " + std::to_string(no) + " starts with a stray byte-order mark";
        // A section header is closed on its own line (the INI reader would run an open one on
        // into the next lines).
        const bool section = body.starts_with('[') && body.ends_with(']');
        const bool cut = body.starts_with('[')
                             ? !section
                             : !body.empty() && body.front() != ';' && body.front() != '#' &&
                                   body.find('=') == std::string_view::npos;
        if (cut)
            return "line " + std::to_string(no) + " is cut off";
    }
    for (const saved_number& row : saved_numbers)
        if (auto value = ini.get(save_section, std::string(row.key))) {
            const auto number = parse_number(*value);
            if (!number || *number != std::round(*number))
                return std::string(row.key) + " is not a whole number";
            // Every saved number only grows from where a game starts (the chapter from 1, the
            // rest from 0), and none reaches the bound the game keeps them under.
            const double lowest = row.field == &game_state::current_chapter ? 1 : 0;
            if (*number < lowest || *number > largest_whole)
                return std::string(row.key) + " is " + *value + ", which the game never saves";
        }
    const auto sections = ini.sections();
    const bool has_check =
        std::find(sections.begin(), sections.end(), check_section) != sections.end();
    if (auto sum = ini.get(check_section, check_key)) {
        if (!save_is_complete(ini) || *sum != save_checksum(ini))
            return "its values do not match its integrity line";
    } else if (has_check) {
        return "it is cut off in its integrity line";
    } else if (std::find(sections.begin(), sections.end(), save_section) != sections.end()) {
        // An older save, written before the integrity line, holds all 17 keys. The game writes
        // them in one order, so a file that holds the first few of that order and none after
        // them is such a save cut off at a line end. (A file made by hand with only some keys,
        // the chapter say, is read for what it holds.)
        int present = ini.get(save_section, std::string(name_key)) ? 1 : 0;
        bool prefix = true;
        for (const saved_number& row : saved_numbers) {
            const bool here = ini.get(save_section, std::string(row.key)).has_value();
            if (here && present + 1 != row.write_position)
                prefix = false;
            present += here ? 1 : 0;
        }
        if (prefix && present < saved_key_count)
            return present == 0
                       ? "its section holds none of the saved values"
                       : "it is cut off after its first " + std::to_string(present) + " values";
    }
    return {};
}

bool save_is_complete(const engine::ini_file& ini) {
    bool all = ini.get(save_section, std::string(name_key)).has_value();
    for (const saved_number& row : saved_numbers)
        all = all && ini.get(save_section, std::string(row.key)).has_value();
    return all;
}

double saved_value(double value) {
    if (std::isnan(value))
        return 0;
    return std::clamp(std::round(value), -largest_whole, largest_whole);
}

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
    return static_cast<long long>(saved_value(value));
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

save_result save_game(const game_state& s, const std::filesystem::path& file,
                      const engine::file_lock* held, const engine::file_writer& writer) {
    save_result result;
    if (file.empty()) {
        result.problem = "there is no folder for saved games on this system";
        return result;
    }
    std::error_code ec;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);
    engine::file_lock own;
    if (!held || !held->held()) {
        // A tool waits a moment for the game to finish writing; a copy of the game that
        // found the lock taken at start tries once, so its chapter ends never stall.
        own = engine::file_lock::take(lock_file_for(file), held ? 0 : 1000);
        if (!own) {
            result.problem = own.problem() == "taken by another copy of the game"
                                 ? "another copy of the game is using the same saved game"
                                 : "the save folder cannot be locked";
            return result;
        }
    }
    save_reading old = read_save(file);
    engine::ini_file ini;
    if (old.what == save_reading::kind::damaged) {
        // Kept aside rather than written over; if that cannot be done, nothing is written.
        result.put_aside = put_aside(file);
        if (result.put_aside.empty()) {
            result.problem = "a damaged saved game is in the way and could not be put aside";
            return result;
        }
    } else if (old.what == save_reading::kind::whole) {
        // The save being replaced is kept as the backup that Continue falls back to, when it
        // is a whole save: a file with only some of the values (made by hand) never takes
        // the place of a good backup.
        if (save_is_complete(old.ini))
            writer.write(backup_file_for(file), old.text);
        ini = std::move(old.ini);
    }
    ini.set(save_section, std::string(name_key), escape_value(s.player_name));
    for (const saved_number& row : saved_numbers)
        ini.set(save_section, std::string(row.key), format_number(saved_value(s.*row.field)));
    ini.set(check_section, check_key, save_checksum(ini));
    if (!writer.write(file, ini.text())) {
        result.problem = "the disk is full, or the save folder cannot be written";
        return result;
    }
    result.saved = true;
    return result;
}

load_result load_game(game_state& s, const std::filesystem::path& file,
                      const engine::file_lock* held) {
    load_result result;
    if (file.empty())
        return result;
    save_reading main = read_save(file);
    if (main.what == save_reading::kind::whole) {
        apply(s, main.ini);
        result.loaded = true;
        return result;
    }
    if (main.what == save_reading::kind::damaged) {
        result.damage = main.damage;
        // Only the copy of the game that may write moves files in the save folder.
        engine::file_lock own;
        if (!held || !held->held())
            own = engine::file_lock::take(lock_file_for(file));
        if ((held && held->held()) || own.held())
            result.put_aside = put_aside(file);
    }
    save_reading backup = read_save(backup_file_for(file));
    if (backup.what == save_reading::kind::whole) {
        apply(s, backup.ini);
        result.loaded = true;
        result.from_backup = true;
    }
    return result;
}

} // namespace state
