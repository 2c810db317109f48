/*
 * Gathers the texts of a parsed chapter that a player reads, then uses that one walk both to
 * report missing or repeated ids and to write new ids into the chapter's source. The check covers
 * the chapters passed in together, while numbering looks at one chapter alone. Parsed line numbers
 * are the only link between the chapter and its raw text, so the text given must be the one the
 * chapter was parsed from.
 */
#include "story/line_ids.hpp"

#include "engine/every_kind.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <set>

namespace story {

namespace {

std::string two_digits(int n) {
    char out[8];
    std::snprintf(out, sizeof out, "%02d", n);
    return out;
}

} // namespace

void each_written_text(const chapter& c, const std::function<void(const written_text&)>& visit) {
    std::vector<written_text> found;
    for (const auto* list : {&c.tap, &c.reply})
        for (const block& b : *list) {
            // Starts empty for each block; a speaker step then holds for the steps after it in
            // that block.
            std::string speaker;
            for (const step& s : b.steps) {
                // Keeps pointers to the text and id, so both must be strings inside the chapter,
                // not temporaries. An empty text is dropped here and so never asks for an id.
                auto add = [&](written_text::kind what, const std::string& text,
                               const std::string& id, int line, std::string who) {
                    if (!text.empty())
                        found.push_back({what, b.frame, std::move(who), &text, &id, line});
                };
                std::visit(engine::every_kind{
                               [&](const steps::speaker& st) { speaker = st.key; },
                               [&](const steps::line& st) {
                                   add(written_text::kind::line, st.text, st.id, b.line, speaker);
                               },
                               [&](const steps::look_picker& st) {
                                   add(written_text::kind::look, st.text, st.id, b.line, speaker);
                               },
                               [&](const steps::offer_choices& st) {
                                   for (const option& o : st.options)
                                       add(written_text::kind::option, o.label, o.id, o.line, "");
                               },
                               [&](const steps::variants& st) {
                                   for (const variant& v : st.by_option)
                                       add(written_text::kind::variant, v.text, v.id, v.line,
                                           v.speaker.value_or(speaker));
                               },
                               [](const auto&) {}, // the other steps write nothing to read
                           },
                           s);
            }
        }
    // Stable, so texts that share a line number stay in the order of their steps.
    std::stable_sort(found.begin(), found.end(),
                     [](const written_text& a, const written_text& b) { return a.line < b.line; });
    for (const written_text& t : found)
        visit(t);
}

std::vector<engine::diagnostic> check_line_ids(const std::vector<chapter>& chapters) {
    std::vector<engine::diagnostic> problems;
    // Declared outside the chapter loop, so an id repeated in another chapter is caught too.
    std::map<std::string, std::string> first; // id -> file:line where it stands first
    for (const chapter& c : chapters) {
        int missing = 0, first_missing = 0;
        each_written_text(c, [&](const written_text& t) {
            if (t.id->empty()) {
                if (missing++ == 0)
                    first_missing = t.line;
                return;
            }
            const std::string here = c.file + ":" + std::to_string(t.line);
            // An id already present keeps its first place, so a third use also points to the
            // first.
            const auto [it, added] = first.try_emplace(*t.id, here);
            if (!added)
                problems.push_back(engine::error_at(
                    c.file, t.line,
                    "[id " + *t.id + "] is already the id of " + it->second +
                        "; every line needs an id of its own (delete this one and run "
                        "`jadekey --line-ids` for a new one)"));
        });
        // Told once a file, at its first line without an id.
        if (missing > 0)
            problems.push_back(engine::warning_at(
                c.file, first_missing,
                std::to_string(missing) + (missing == 1 ? " line has" : " lines have") +
                    " no [id ...] yet, the first here; run `jadekey --line-ids` to give every "
                    "line one"));
    }
    return problems;
}

// The first pass must finish before any number is given, since the highest may stand on a later
// line: with 07-003 and 07-012 present, the next is 07-013 and the gap stays unused.
std::string with_line_ids(const chapter& c, const std::string& file_text) {
    const std::string prefix = two_digits(c.number) + "-";
    int next = 1;
    std::set<int> needs; // file lines that get an id
    each_written_text(c, [&](const written_text& t) {
        if (t.id->empty()) {
            needs.insert(t.line);
            return;
        }
        // Ids with another chapter's prefix, or with anything but a number after the dash, don't
        // affect the count.
        if (t.id->rfind(prefix, 0) == 0) {
            int n = 0;
            const char* begin = t.id->data() + prefix.size();
            const auto [end, error] = std::from_chars(begin, t.id->data() + t.id->size(), n);
            if (error == std::errc() && end == t.id->data() + t.id->size())
                next = std::max(next, n + 1);
        }
    });
    std::string out;
    // An added id such as " [id 07-013]" takes 12 bytes.
    out.reserve(file_text.size() + needs.size() * 12);
    int line = 1;
    std::size_t at = 0;
    while (at < file_text.size()) {
        std::size_t end = file_text.find('\n', at);
        const bool last = end == std::string::npos;
        if (last)
            end = file_text.size();
        std::string_view text(file_text.data() + at, end - at);
        std::string_view ending;
        // The carriage return is set aside so the id lands before it and the line ending survives.
        if (text.ends_with('\r')) {
            ending = "\r";
            text.remove_suffix(1);
        }
        out.append(text);
        if (needs.count(line)) {
            while (!out.empty() && (out.back() == ' ' || out.back() == '\t'))
                out.pop_back();
            char number[16];
            std::snprintf(number, sizeof number, "%03d", next++);
            out += " [id " + prefix + number + "]";
        }
        out.append(ending);
        // A file without a final newline doesn't gain one.
        if (!last)
            out += '\n';
        at = end + 1;
        ++line;
    }
    return out;
}

} // namespace story
