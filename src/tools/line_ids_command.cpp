// jadekey --line-ids DIR: gives every line of the chapters in DIR that has no id one of its
// own, written last on its line, and leaves every other byte of the files as it was.
#include "engine/file_read.hpp"
#include "engine/file_writer.hpp"
#include "story/line_ids.hpp"
#include "tools/commands.hpp"
#include "tools/writer_chapters.hpp"

#include <iostream>

namespace tools {

// Stops at the first problem with status 1. A chapter set that does not load cleanly is refused
// before any file is opened for writing, since the ids are worked out from the loaded chapters.
int give_line_ids(const platform::asset_paths& assets, const std::string& dir) {
    writer_chapters chapters = load_writer_chapters(assets, dir);
    if (!chapters.loaded.problems.empty()) {
        for (const auto& line : engine::text_lines(chapters.loaded.problems))
            std::cerr << line << "\n";
        std::cerr << "jadekey: the chapters must load before their lines get ids; run `jadekey "
                     "--check "
                  << chapters.shown << "`\n";
        return 1;
    }
    const engine::file_writer writer;
    int given = 0;
    for (const story::chapter& c : chapters.loaded.chapters) {
        // Only the last part of the chapter's recorded path is kept and looked up in the directory
        // that was loaded, so a folder in `c.file` is not added twice.
        const std::filesystem::path file = chapters.dir / std::filesystem::path(c.file).filename();
        std::string text;
        if (const std::string problem =
                engine::read_regular_file(file, story::largest_chapter_bytes, text);
            !problem.empty()) {
            std::cerr << "jadekey: " << file.string() << ": " << problem << "\n";
            return 1;
        }
        // Each text adds 0 or 1, so three texts of which two have an empty id give 2. At 0 the
        // file is skipped and never rewritten.
        int missing = 0;
        story::each_written_text(c,
                                 [&](const story::written_text& t) { missing += t.id->empty(); });
        if (missing == 0)
            continue;
        if (!writer.write(file, story::with_line_ids(c, text))) {
            std::cerr << "jadekey: " << file.string() << " cannot be written; nothing changed\n";
            return 1;
        }
        std::cout << c.file << ": " << missing << (missing == 1 ? " line" : " lines")
                  << " given an id\n";
        // Added after the write succeeded, so the closing total counts ids that reached a file.
        given += missing;
    }
    std::cout << given << (given == 1 ? " line" : " lines") << " given an id in "
              << chapters.loaded.chapters.size() << " chapters\n";
    return 0;
}

} // namespace tools
