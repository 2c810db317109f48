/*
 * Turns one journal entry into a transcript line without changing the journal. A "-" fills an
 * empty speaker, sounds or notes column.
 */
#include "story/journal.hpp"

namespace story {

namespace {
// The glue goes in only once there is something before it, so one part stands alone.
std::string joined(const std::vector<std::string>& parts, const char* glue) {
    std::string out;
    for (const auto& p : parts)
        out += (out.empty() ? "" : glue) + p;
    return out.empty() ? "-" : out;
}
} // namespace

const char* transcript_word(journal_entry::kind what) {
    switch (what) {
    case journal_entry::kind::tap:
        return "tap";
    case journal_entry::kind::reply:
        return "reply";
    // Choosing an option, changing the look and confirming it all read as a press.
    default:
        return "press";
    }
}

std::string transcript_line(const journal& j, std::size_t index,
                            const std::vector<std::string>& heard_before) {
    // Throws std::out_of_range for an index past the last entry.
    const journal_entry& e = j.entries.at(index);
    std::vector<std::string> sounds = e.sounds;
    if (index == 0) {
        // Each insert goes to the front, so the order becomes heard_before, the chapter's start,
        // then the entry's own sounds.
        sounds.insert(sounds.begin(), j.sounds.begin(), j.sounds.end());
        sounds.insert(sounds.begin(), heard_before.begin(), heard_before.end());
    }
    return std::to_string(j.chapter) + "\t" + std::to_string(e.frame) + "\t" +
           transcript_word(e.what) + "\t" + (e.speaker.empty() ? "-" : e.speaker) + "\t" +
           std::to_string(e.backdrop) + "\t" + joined(sounds, " ") + "\t" + joined(e.notes, " | ") +
           "\t" + e.text;
}

} // namespace story
