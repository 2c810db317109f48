/*
 * Keeps the saved fields as each chapter found them, in an INI text closed by a checksum. load()
 * reads the file into record_, sets a damaged one aside and writes back what could be read;
 * reached() and finish() load first if nothing has, change record_ and write the whole of it
 * again. blocked_ stops writing over a file that could not be read or kept aside. start_of() looks
 * only in record_, so it finds nothing until a load or a reached() has filled it.
 */
#include "state/chapter_starts.hpp"

#include "engine/checksum.hpp"
#include "engine/file_read.hpp"
#include "engine/ini_file.hpp"
#include "state/save_file.hpp"
#include "state/saved_numbers.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string_view>

namespace state {

namespace {

constexpr const char* story_section = "story";
constexpr std::string_view chapter_prefix = "chapter ";
constexpr int highest_chapter = 1000;
constexpr std::size_t largest_file_bytes = 1 << 20;
// Writing and reading share this text exactly; if it changes, files already written read as having
// no check line.
constexpr std::string_view seal_head = "\n[chapter_starts_check]\nsum = ";

std::string checksum(std::string_view bytes) {
    return engine::fnv1a_hex(bytes);
}

// Chapter 3 becomes "chapter 03". chapter_of() reads the number by value, so "chapter 3" means the
// same chapter.
std::string section_of(int chapter) {
    char name[32];
    std::snprintf(name, sizeof name, "chapter %02d", chapter);
    return name;
}

// The chapter a section is named for, or 0.
int chapter_of(const std::string& section) {
    if (section.rfind(chapter_prefix, 0) != 0)
        return 0;
    // 8 is the length of chapter_prefix; the two must change together, along with the format in
    // section_of().
    const std::optional<double> n = parse_number(std::string_view(section).substr(8));
    // Names such as "chapter 2.5", "chapter 0" and "chapter 1001" are refused here.
    if (!n || *n != std::round(*n) || *n < 1 || *n > highest_chapter)
        return 0;
    return static_cast<int>(*n);
}

chapter_start start_from(const game_state& s) {
    chapter_start out;
    out.player_name = s.player_name;
    for (const saved_number& row : saved_numbers)
        out.numbers[std::string(row.key)] = s.*row.field;
    return out;
}

} // namespace

std::string chapter_starts_text(const chapter_starts_record& r) {
    engine::ini_file ini;
    ini.set(story_section, "finished", r.finished ? "1" : "0");
    for (const auto& [chapter, start] : r.starts) {
        const std::string section = section_of(chapter);
        ini.set(section, std::string(name_key), escape_value(start.player_name));
        for (const saved_number& row : saved_numbers) {
            // A number the record lacks is written as 0, since the parser drops a whole chapter
            // when one key is absent.
            const auto at = start.numbers.find(row.key);
            ini.set(section, std::string(row.key),
                    format_number(at == start.numbers.end() ? 0 : at->second));
        }
    }
    // The seal is added to the finished text, not set in `ini`, so the sum covers exactly the
    // bytes before it.
    const std::string body = ini.text();
    return body + std::string(seal_head) + checksum(body) + "\n";
}

chapter_starts_record parse_chapter_starts(const std::string& text, std::string& damage) {
    damage.clear();
    chapter_starts_record r;
    // Without a seal the whole text is still parsed, so its good chapters can be recovered.
    std::string body = text;
    const std::size_t at = text.rfind(seal_head);
    if (at == std::string::npos) {
        damage = "its check line is missing";
    } else {
        body = text.substr(0, at);
        // Compares through to the end of the text, so anything added after the sum counts as
        // damage too.
        if (text.compare(at, std::string::npos, std::string(seal_head) + checksum(body) + "\n") !=
            0)
            damage = "its check line does not match what it holds";
    }
    engine::ini_file ini;
    if (!ini.parse(body)) {
        damage = "it is not INI text";
        return r;
    }
    // Anything but exactly "1", or no entry, means not finished.
    r.finished = ini.get(story_section, "finished").value_or("") == "1";
    for (const std::string& section : ini.sections()) {
        const int chapter = chapter_of(section);
        if (chapter == 0)
            continue;
        chapter_start start;
        bool whole_section = true;
        if (const auto name = ini.get(section, std::string(name_key)))
            start.player_name = unescape_value(*name);
        else
            whole_section = false;
        for (const saved_number& row : saved_numbers) {
            const auto value = ini.get(section, std::string(row.key));
            const auto number = value ? parse_number(*value) : std::nullopt;
            if (!number || *number != std::round(*number) || *number < 0 ||
                *number > largest_saved_number) {
                // One missing, fractional, negative or too large number drops the whole chapter,
                // so a replay never starts from half a record.
                whole_section = false;
                break;
            }
            start.numbers[std::string(row.key)] = *number;
        }
        // Only the first damage found is reported; a failed seal is not replaced by the name of a
        // section.
        if (whole_section)
            r.starts[chapter] = std::move(start);
        else if (damage.empty())
            damage = "the values of " + section + " are not whole";
    }
    return r;
}

chapter_starts::reading chapter_starts::load() {
    reading out = read_file();
    // Damage that was kept aside is noted for the player each time; damage that was not, only the
    // first time. The caller gets the result either way.
    if (!out.damage.empty() && (!out.kept_as.empty() || !unreadable_told_)) {
        untold_ = out;
        unreadable_told_ = unreadable_told_ || out.kept_as.empty();
    }
    return out;
}

chapter_starts::reading chapter_starts::read_file() {
    reading out;
    // Set even if the read then fails, so reached() and finish() do not try again. The record is
    // emptied as well, so nothing from an earlier read remains.
    loaded_ = true;
    blocked_ = false;
    record_ = {};
    if (file_.empty())
        return out;
    std::string text;
    const std::string why =
        engine::read_regular_file(file_, largest_file_bytes, text, engine::follow_links::no);
    // No file yet is an ordinary start, not damage, and writing stays allowed.
    if (why == "missing")
        return out;
    if (!why.empty()) {
        out.damage = why;
        blocked_ = true; // not the game's own file: left where it is, never written over
        return out;
    }
    record_ = parse_chapter_starts(text, out.damage);
    if (out.damage.empty() || !may_write())
        return out;
    // The damaged bytes are kept whole under a free name before anything is written.
    for (int n = 1; n <= 1000 && out.kept_as.empty(); ++n) {
        const std::filesystem::path aside = damaged_file_for(file_, n);
        std::error_code ec;
        // Looks at the link itself, so a link that leads nowhere also counts as a name in use.
        if (std::filesystem::exists(std::filesystem::symlink_status(aside, ec)))
            continue;
        // A failed write ends the search with kept_as empty, which blocks writing below.
        if (!writer_.write(aside, text))
            break;
        out.kept_as = aside;
    }
    if (out.kept_as.empty())
        blocked_ = true; // what could not be kept aside is not written over either
    else
        write();
    return out;
}

void chapter_starts::reached(int chapter, const game_state& s) {
    // Without the load, the write below would replace the file with this chapter alone.
    if (!loaded_)
        load();
    chapter_start now = start_from(s);
    now.numbers["current_chapter"] = chapter; // what the chapter sets as it opens
    const auto at = record_.starts.find(chapter);
    // Reaching a chapter again with the same values costs no write.
    if (at != record_.starts.end() && at->second == now)
        return;
    record_.starts[chapter] = std::move(now);
    write();
}

void chapter_starts::finish() {
    if (!loaded_)
        load();
    if (record_.finished)
        return;
    record_.finished = true;
    write();
}

bool chapter_starts::start_of(int chapter, game_state& into) const {
    const auto at = record_.starts.find(chapter);
    if (at == record_.starts.end())
        return false;
    // Only the saved fields are set; a number the record lacks leaves that field of `into` as it
    // was.
    into.player_name = at->second.player_name;
    for (const saved_number& row : saved_numbers)
        if (const auto n = at->second.numbers.find(row.key); n != at->second.numbers.end())
            into.*row.field = n->second;
    return true;
}

void chapter_starts::write() {
    // A refused write is silent, but the change stays in record_ and goes out with the next write
    // that is allowed.
    if (!may_write())
        return;
    // Counted before the attempt, so a write that fails is counted too.
    ++writes_;
    // Written as the save is: a crash leaves the old file or the new one. A failed write
    // loses only a chapter's start, never the save.
    writer_.write(file_, chapter_starts_text(record_));
}

} // namespace state
