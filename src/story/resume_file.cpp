#include "story/resume_file.hpp"

#include "engine/checksum.hpp"
#include "engine/file_read.hpp"
#include "engine/ini_file.hpp"
#include "state/save_file.hpp"
#include "state/saved_numbers.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace story {

namespace {

constexpr const char* head = "resume";
constexpr const char* start_section = "start";
// These limits bound the memory and time a damaged file can cost the reader.
constexpr std::size_t max_entries = 20000;
constexpr std::size_t max_draws = 64;
constexpr std::size_t max_bytes = 4 << 20;

// Pairs a key with a pointer to member, so writing and reading walk one table and cannot differ in
// their fields.
struct text_field {
    const char* key;
    std::string state::game_state::*field;
};
constexpr text_field text_fields[] = {
    {"player_name", &state::game_state::player_name},
    {"choice_a", &state::game_state::choice_a},
    {"choice_b", &state::game_state::choice_b},
    {"choice_c", &state::game_state::choice_c},
    {"notification_message", &state::game_state::notification_message},
};
struct number_field {
    const char* key;
    double state::game_state::*field;
};
// Start values a replay needs besides those in state::saved_numbers. starts_from_save does not
// compare them.
constexpr number_field unsaved_numbers[] = {
    {"current_frame", &state::game_state::current_frame},
    {"temp_choice", &state::game_state::temp_choice},
    {"master_volume", &state::game_state::master_volume},
};

// The words are part of the file format. A kind without a row here would be written without its
// "what", and the file would then be refused on reading.
constexpr std::array<std::pair<journal_entry::kind, const char*>, 5> kinds = {{
    {journal_entry::kind::tap, "tap"},
    {journal_entry::kind::reply, "reply"},
    {journal_entry::kind::choose, "choose"},
    {journal_entry::kind::look, "look"},
    {journal_entry::kind::confirm, "confirm"},
}};

std::string entry_section(std::size_t i) {
    return "entry " + std::to_string(i);
}

// The file's sections as its writer wrote them (`[name]`, then `key = value` lines), read in
// one pass and found by name in constant time, so a long chapter's file reads in time with
// its length. Blank lines and lines starting with `;` or `#` are passed over, blanks around
// names and values are not part of them, and a key given twice keeps its last value, as
// INI readers have it. Any other line makes the text unreadable.
class sealed_sections {
  public:
    bool parse(std::string_view text) {
        if (text.substr(0, 3) == "\xEF\xBB\xBF")
            text.remove_prefix(3);
        std::string_view* open = nullptr;
        for (std::string_view rest = text; !rest.empty();) {
            const std::string_view raw = next_line(rest);
            const std::string_view line = trimmed(raw);
            if (line.empty() || line.front() == ';' || line.front() == '#')
                continue;
            if (line.front() == '[') {
                if (line.back() != ']')
                    return false;
                const auto [it, added] =
                    sections_.try_emplace(trimmed(line.substr(1, line.size() - 2)));
                if (!added)
                    return false; // the writer never repeats a section
                open = &it->second;
                *open = rest.substr(0, 0);
                continue;
            }
            if (line.find('=') == std::string_view::npos || !open)
                return false;
            // The section's lines run on to the end of this one.
            *open = std::string_view(open->data(), raw.data() + raw.size() - open->data());
        }
        return true;
    }

    std::optional<std::string> get(const std::string& section, std::string_view key) const {
        const auto it = sections_.find(section);
        if (it == sections_.end())
            return std::nullopt;
        std::optional<std::string> found;
        for (std::string_view rest = it->second; !rest.empty();) {
            const std::string_view line = trimmed(next_line(rest));
            const std::size_t equals = line.find('=');
            if (line.empty() || line.front() == ';' || line.front() == '#' ||
                equals == std::string_view::npos)
                continue;
            if (trimmed(line.substr(0, equals)) == key)
                found = std::string(trimmed(line.substr(equals + 1)));
        }
        return found;
    }

  private:
    static std::string_view next_line(std::string_view& rest) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        return line;
    }
    static std::string_view trimmed(std::string_view s) {
        const std::size_t first = s.find_first_not_of(" \t\r");
        if (first == std::string_view::npos)
            return {};
        return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
    }
    // Each section's lines, by its name; both are views into the text read.
    std::unordered_map<std::string_view, std::string_view> sections_;
};

std::optional<long long> whole_number(const sealed_sections& ini, const std::string& section,
                                      const char* key, long long low, long long high) {
    const auto text = ini.get(section, key);
    if (!text)
        return std::nullopt;
    const auto value = state::parse_number(*text);
    if (!value || *value != std::round(*value) || *value < static_cast<double>(low) ||
        *value > static_cast<double>(high))
        return std::nullopt;
    return static_cast<long long>(*value);
}

std::string draws_text(const std::vector<double>& draws) {
    std::string out;
    for (double d : draws) {
        char number[40];
        std::snprintf(number, sizeof number, "%.17g", d);
        if (!out.empty())
            out += ' ';
        out += number;
    }
    return out;
}

std::optional<std::vector<double>> parse_draws(const std::string& text) {
    std::vector<double> out;
    std::size_t i = 0;
    while (i < text.size()) {
        // Without a further space find gives npos, and the min turns that into the end of the
        // text.
        const std::size_t end = std::min(text.find(' ', i), text.size());
        const auto value = state::parse_number(std::string_view(text).substr(i, end - i));
        // One bad number, or a 65th, refuses the whole list.
        if (!value || out.size() >= max_draws)
            return std::nullopt;
        out.push_back(*value);
        // Steps over the space. In "0.25 0.5" the pieces start at 0 and 5, and then i is 9, past
        // the 8 characters, which ends the loop.
        i = end + 1;
    }
    return out;
}

// The integrity line closes the file: a checksum over every byte before it, so a file that
// was cut short or changed by hand is not picked up.
constexpr std::string_view seal_head = "\n[resume_check]\nsum = ";

std::string checksum(std::string_view bytes) {
    return engine::fnv1a_hex(bytes);
}

std::string sealed(std::string body) {
    const std::string sum = checksum(body);
    body += seal_head;
    body += sum;
    body += '\n';
    return body;
}

// The text before a matching integrity line, or nothing.
std::optional<std::string_view> unsealed(const std::string& text) {
    const std::size_t at = text.rfind(seal_head);
    if (at == std::string::npos)
        return std::nullopt;
    const std::string_view body = std::string_view(text).substr(0, at);
    if (text.compare(at, std::string::npos, std::string(seal_head) + checksum(body) + "\n") != 0)
        return std::nullopt;
    return body;
}

} // namespace

namespace {

// The file's text is written as the INI reader reads it: sections in order, two blank
// lines between them, `key = value` lines.
constexpr std::string_view between_sections = "\n\n";

void open_section(std::string& out, std::string_view name) {
    out += '[';
    out += name;
    out += "]\n";
}

void put(std::string& out, std::string_view key, std::string_view value) {
    out += key;
    out += " = ";
    out += value;
    out += '\n';
}

std::string head_text(int chapter, std::size_t entries) {
    std::string out;
    open_section(out, head);
    put(out, "chapter", std::to_string(chapter));
    put(out, "entries", std::to_string(entries));
    return out;
}

// The start section, with the blank lines before it.
std::string start_text(const state::game_state& start) {
    std::string out(between_sections);
    open_section(out, start_section);
    for (const text_field& f : text_fields)
        put(out, f.key, state::escape_value(start.*f.field));
    for (const number_field& f : unsaved_numbers)
        put(out, f.key, state::format_number(start.*f.field));
    for (const state::saved_number& row : state::saved_numbers)
        put(out, row.key, state::format_number(start.*row.field));
    return out;
}

// Entry `i`'s section, with the blank lines before it, added to `out`.
void add_entry_text(std::string& out, std::size_t i, const journal_entry& e) {
    out += between_sections;
    open_section(out, entry_section(i));
    for (const auto& [what, word] : kinds)
        if (what == e.what)
            put(out, "what", word);
    put(out, "at", std::to_string(e.at));
    put(out, "frame", std::to_string(e.frame));
    put(out, "option", std::to_string(e.option));
    if (!e.draws.empty())
        put(out, "draws", draws_text(e.draws));
    if (e.name)
        put(out, "name", state::escape_value(*e.name));
}

} // namespace

std::string resume_text(const journal& j) {
    std::string body = head_text(j.chapter, j.entries.size()) + start_text(j.start);
    for (std::size_t i = 0; i < j.entries.size(); ++i)
        add_entry_text(body, i, j.entries[i]);
    return sealed(std::move(body));
}

std::optional<journal> parse_resume(const std::string& text) {
    if (text.size() > max_bytes)
        return std::nullopt;
    const std::optional<std::string_view> body = unsealed(text);
    if (!body)
        return std::nullopt;
    sealed_sections ini; // views into `text`, which outlives it
    if (!ini.parse(*body))
        return std::nullopt;
    journal j;
    const auto chapter = whole_number(ini, head, "chapter", 1, 1000);
    const auto count = whole_number(ini, head, "entries", 0, static_cast<long long>(max_entries));
    if (!chapter || !count)
        return std::nullopt;
    j.chapter = static_cast<int>(*chapter);
    for (const text_field& f : text_fields) {
        const auto value = ini.get(start_section, f.key);
        if (!value)
            return std::nullopt;
        j.start.*f.field = state::unescape_value(*value);
    }
    auto number = [&](const std::string& key, double& into) {
        const auto value = ini.get(start_section, key);
        const auto parsed = value ? state::parse_number(*value) : std::nullopt;
        if (parsed)
            into = *parsed;
        return parsed.has_value();
    };
    for (const number_field& f : unsaved_numbers)
        if (!number(f.key, j.start.*f.field))
            return std::nullopt;
    for (const state::saved_number& row : state::saved_numbers)
        if (!number(std::string(row.key), j.start.*row.field))
            return std::nullopt;
    for (long long i = 0; i < *count; ++i) {
        const std::string section = entry_section(static_cast<std::size_t>(i));
        journal_entry e;
        const auto word = ini.get(section, "what");
        bool known = false;
        for (const auto& [what, name] : kinds)
            if (word && *word == name) {
                e.what = what;
                known = true;
            }
        const auto at = whole_number(ini, section, "at", 0, 1LL << 50);
        const auto frame = whole_number(ini, section, "frame", 0, 1 << 20);
        const auto option = whole_number(ini, section, "option", -1, 1 << 20);
        if (!known || !at || !frame || !option)
            return std::nullopt;
        e.at = *at;
        e.frame = static_cast<int>(*frame);
        e.option = static_cast<int>(*option);
        if (const auto draws = ini.get(section, "draws")) {
            auto parsed = parse_draws(*draws);
            if (!parsed)
                return std::nullopt;
            e.draws = std::move(*parsed);
        }
        if (const auto name = ini.get(section, "name"))
            e.name = state::unescape_value(*name);
        j.entries.push_back(std::move(e));
    }
    return j;
}

// The journal can be replayed only onto the state it began from. The name and every saved number
// must be equal, with no tolerance, so a save that has moved on no longer matches.
bool starts_from_save(const journal& j, const state::game_state& saved) {
    if (j.start.player_name != saved.player_name)
        return false;
    for (const state::saved_number& row : state::saved_numbers)
        if (j.start.*row.field != saved.*row.field)
            return false;
    return true;
}

resume_keeper::resume_keeper(std::filesystem::path file, engine::file_writer writer)
    : writer_(std::move(file), std::move(writer), sealed) {}

// The journal is not owned and must outlive the following. A change still waiting for the previous
// journal is dropped, so flush first if it should be kept.
void resume_keeper::follow(const journal* j) {
    following_ = j;
    dirty_ = false;
}

// Each change restarts the wait, so a quick run of them ends in a single write.
void resume_keeper::changed(long long now) {
    dirty_ = true;
    changed_at_ = now;
}

void resume_keeper::tick(long long now) {
    if (dirty_ && now - changed_at_ >= quiet_ticks)
        write(engine::write_depth::to_cache);
}

void resume_keeper::write(engine::write_depth depth) {
    const bool waits = depth == engine::write_depth::to_disk;
    if (!(dirty_ || (waits && unsynced_)) || !following_ || file().empty() ||
        (lock_ && !lock_->held()) || old_place_kept_)
        return;
    dirty_ = false;
    unsynced_ = !waits;
    ++writes_;
    // Written as the save is, whole in place of the old (the rename). While the story plays
    // it is not waited for on its way to the disk: a power cut soon after may cost the file,
    // which its integrity line then tells, and Continue opens the chapter at its title card.
    // A failed write loses only the place in the chapter, never the save.
    writer_.write(kept_.body_of(*following_), depth);
}

bool resume_keeper::written_entry::same(const journal_entry& e) const {
    return what == e.what && at == e.at && frame == e.frame && option == e.option &&
           draws == e.draws && name == e.name;
}

std::string resume_keeper::text_cache::body_of(const journal& j) {
    // The text of the entries already written is kept; only those new since (or changed,
    // after going back) are written out again.
    std::size_t same = 0;
    while (same < entries.size() && same < j.entries.size() && entries[same].same(j.entries[same]))
        ++same;
    entries.resize(same);
    entries_text.resize(same == 0 ? 0 : entries.back().end);
    for (std::size_t i = same; i < j.entries.size(); ++i) {
        const journal_entry& e = j.entries[i];
        add_entry_text(entries_text, i, e);
        entries.push_back({e.what, e.at, e.frame, e.option, e.draws, e.name, entries_text.size()});
    }
    std::string body = head_text(j.chapter, j.entries.size());
    body.reserve(body.size() + 1024 + entries_text.size() + 64);
    body += start_text(j.start);
    body += entries_text;
    return body;
}

std::optional<journal> resume_keeper::read() {
    if (file().empty())
        return std::nullopt;
    settle(); // a write on its way is read as written
    std::string text;
    if (!engine::read_regular_file(file(), max_bytes, text).empty())
        return std::nullopt;
    return parse_resume(text);
}

bool resume_keeper::prepare(const state::game_state& loaded) {
    held_.reset();
    old_place_kept_ = false;
    std::optional<journal> j = read();
    if (!j || j->chapter != state::whole(loaded.current_chapter) || !starts_from_save(*j, loaded))
        return false;
    held_ = std::move(j);
    return true;
}

std::optional<journal> resume_keeper::take(int chapter) {
    std::optional<journal> out;
    if (held_ && held_->chapter == chapter)
        out = std::move(held_);
    // An optional that was moved from still counts as holding a value, so it has to be reset. A
    // journal of another chapter is dropped here too.
    held_.reset();
    return out;
}

bool resume_keeper::has_progress(const state::game_state& loaded) {
    const std::optional<journal> j = read();
    return j && !j->entries.empty() && j->chapter == state::whole(loaded.current_chapter) &&
           starts_from_save(*j, loaded);
}

} // namespace story
