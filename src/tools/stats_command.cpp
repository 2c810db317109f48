// jadekey --stats [--json] [DIR]: how long each chapter is and reads, and the whole story.
#include "engine/diagnostics.hpp"
#include "story/screen_names.hpp"
#include "story/translated.hpp"
#include "tools/chapter_stats.hpp"
#include "tools/commands.hpp"
#include "tools/writer_chapters.hpp"

#include <algorithm>
#include <cstdio>
#include <iostream>

namespace tools {

namespace {

// Minutes with one decimal, for both the printed report and the JSON. The result goes into the
// JSON unquoted, as a number, so it must stay free of units or words.
std::string minutes_text(long long words) {
    const double m = reading_minutes(words);
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", m);
    return text;
}

// Equal ends collapse to one number: 40 and 40 give "40", while 40 and 52 give "40 to 52".
std::string range_text(const path_range& r) {
    return r.shortest == r.longest
               ? std::to_string(r.shortest)
               : std::to_string(r.shortest) + " to " + std::to_string(r.longest);
}

void print_text(const chapter_stats& s, const std::string& head) {
    std::cout << head << "\n";
    std::cout << "  lines " << s.lines << ", words " << s.words << ", choices " << s.choices
              << "\n";
    std::cout << "  taps from the title card to the next chapter: " << range_text(s.taps) << "\n";
    // The rounded texts are compared below, not the word counts. Two paths a few words apart can
    // round to the same tenth, and then the minutes show once while the words still show as a
    // range.
    const std::string low = minutes_text(s.words_read.shortest);
    const std::string high = minutes_text(s.words_read.longest);
    std::cout << "  reading: " << range_text(s.words_read) << " words, about "
              << (low == high ? low : low + " to " + high) << " minutes\n";
    std::cout << "  lines per speaker:";
    for (std::size_t i = 0; i < s.speakers.size(); ++i)
        std::cout << (i == 0 ? " " : ", ") << s.speakers[i].first << " " << s.speakers[i].second;
    std::cout << "\n";
}

// Both keys are written even when the ends are equal, so a reader of the JSON meets one shape,
// unlike the collapsed form of range_text.
std::string range_json(const path_range& r) {
    return "{\"shortest\": " + std::to_string(r.shortest) +
           ", \"longest\": " + std::to_string(r.longest) + "}";
}

// Builds one object for a chapter or for the total. `indent` follows each line break inside it, so
// the caller decides how deep the continuation lines stand.
std::string json_of(const chapter_stats& s, const char* indent) {
    std::string out = "{";
    // A record without a positive chapter number leaves out number, title and file. json_string
    // brings its own quotes, so none are added around it.
    if (s.chapter > 0)
        out += "\"chapter\": " + std::to_string(s.chapter) +
               ", \"title\": " + engine::json_string(s.title) +
               ", \"file\": " + engine::json_string(s.file) + ", ";
    out += "\"lines\": " + std::to_string(s.lines) + ", \"words\": " + std::to_string(s.words) +
           ", \"choices\": " + std::to_string(s.choices) + ",\n" + indent +
           "\"taps\": " + range_json(s.taps) + ", \"words_read\": " + range_json(s.words_read) +
           ", \"reading_minutes\": {\"shortest\": " + minutes_text(s.words_read.shortest) +
           ", \"longest\": " + minutes_text(s.words_read.longest) + "},\n" + indent +
           "\"lines_per_speaker\": {";
    for (std::size_t i = 0; i < s.speakers.size(); ++i)
        out += (i == 0 ? "" : ", ") + engine::json_string(s.speakers[i].first) + ": " +
               std::to_string(s.speakers[i].second);
    // Two braces: the first closes lines_per_speaker, the second the record itself.
    return out + "}}";
}

} // namespace

// Problems go to stderr, so stdout holds only the figures and the JSON stays parseable. Chapters
// that did load are still counted when others had problems, but the exit code is then 1.
int chapter_statistics(const run_options& options, const std::string& dir, bool json) {
    // A folder given with the command wins over the one in the options.
    const writer_chapters source =
        load_writer_chapters(options.assets, dir.empty() ? options.chapters_dir : dir);
    for (const auto& line : engine::text_lines(source.loaded.problems))
        std::cerr << "jadekey: " << line << "\n";
    if (source.loaded.chapters.empty()) {
        std::cerr << "jadekey: no chapter to count in " << source.shown << "\n";
        return 1;
    }
    // With --lang, the words counted are the language's.
    engine::catalogue words;
    // For English or no language the catalogue stays empty, and the chapters still pass through
    // story::translated below, so both cases share one path.
    if (!options.language.empty() && options.language != "en") {
        std::string problem;
        if (!words.load(options.assets.root / "locale" / (options.language + ".mo"), problem)) {
            std::cerr << "jadekey: " << problem << "\n";
            return 1;
        }
    }
    std::vector<chapter_stats> all;
    for (const story::chapter& c : source.loaded.chapters)
        all.push_back(stats_of(story::translated(c, words)));
    const chapter_stats total = total_of(all);

    if (json) {
        std::cout << "{\n  \"words_per_minute\": " << words_per_minute << ",\n  \"chapters\": [";
        for (std::size_t i = 0; i < all.size(); ++i)
            std::cout << (i == 0 ? "\n    " : ",\n    ") << json_of(all[i], "     ");
        std::cout << "\n  ],\n  \"total\": " << json_of(total, "    ") << "\n}\n";
    } else {
        for (const chapter_stats& s : all) {
            // A title that is empty or all blanks makes find_first_not_of return npos, which
            // substr would answer with an exception; the min turns that into the title's size and
            // so an empty text. "  Dawn" starts at 2 and gives "Dawn".
            const std::string title =
                s.title.substr(std::min(s.title.find_first_not_of(' '), s.title.size()));
            print_text(s, story::chapter_label(s.chapter) + "  " + title + "  (" + s.file + ")");
        }
        print_text(total, "All " + std::to_string(all.size()) + " chapters");
        std::cout << "Reading times assume " << words_per_minute
                  << " words a minute, over the words one path shows.\n";
    }
    return source.loaded.problems.empty() ? 0 : 1;
}

} // namespace tools
