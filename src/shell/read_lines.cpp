/*
 * Keeps a set of 64-bit codes, one per line read, and stores it as a header followed by one
 * hexadecimal code a line. Callers make a code with key or key_of_id, and add marks the set as
 * changed only when the code is new. flush then writes the whole set afresh, not just the
 * additions. load empties the set and the changed mark first, so it belongs before any add.
 */
#include "shell/read_lines.hpp"

#include "engine/ini_file.hpp"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <vector>

namespace shell {

namespace {
constexpr std::string_view header = "the jade key: lines read, 1";
constexpr std::uintmax_t largest_file = 8 * 1024 * 1024;

// FNV-1a, 64 bits: stable from one run and one machine to the next.
void mix(std::uint64_t& h, std::string_view bytes) {
    // Bytes are taken as unsigned because a negative char would spread its sign into the high bits
    // and change the code for accented letters.
    for (const unsigned char c : bytes) {
        h ^= c;
        h *= 0x100000001b3ULL;
    }
    h ^= 0xff; // a separator, so "ab"+"c" differs from "a"+"bc"
    h *= 0x100000001b3ULL;
}
} // namespace

// The order of the parts and the way they are mixed are in effect part of the file's format:
// change either and the codes already saved match nothing.
std::uint64_t read_lines::key(int chapter, int frame, std::string_view speaker,
                              std::string_view written_line) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    mix(h, std::to_string(chapter));
    mix(h, std::to_string(frame));
    mix(h, speaker);
    mix(h, written_line);
    return h;
}

std::uint64_t read_lines::key_of_id(std::string_view line_id) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    mix(h, "id"); // never the same as a key made of a chapter's number
    mix(h, line_id);
    return h;
}

void read_lines::load(std::string& problem) {
    problem.clear();
    read_.clear();
    dirty_ = false;
    std::error_code ec;
    if (file_.empty() || !std::filesystem::exists(file_, ec))
        return;
    const std::string name = file_.filename().string();
    // The call on the left sets `ec` before it is tested on the right.
    if (std::filesystem::file_size(file_, ec) > largest_file || ec) {
        problem = name + ": unreadable or too large; skipping starts as if nothing was read";
        return;
    }
    std::ifstream in(file_, std::ios::binary);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (number == 1) {
            if (line != header) {
                problem = name + ":1: not a record of lines read; skipping starts as if "
                                 "nothing was read";
                read_.clear();
                return;
            }
            continue;
        }
        std::uint64_t code = 0;
        // Reads bare hexadecimal with no prefix, so "1f" is 31. A blank line, a stray character or
        // more than 64 bits makes the whole record damaged.
        const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), code, 16);
        if (line.empty() || error != std::errc() || end != line.data() + line.size()) {
            problem = name + ":" + std::to_string(number) +
                      ": not a line's code; skipping starts as if nothing was read";
            // Drops the codes gathered from the lines before the bad one too.
            read_.clear();
            return;
        }
        read_.insert(code);
    }
}

bool read_lines::add(std::uint64_t line) {
    const bool added = read_.insert(line).second;
    // Keeps an earlier unsaved change marked when this line turns out to be known already.
    dirty_ = dirty_ || added;
    return added;
}

void read_lines::flush() {
    if (!dirty_ || file_.empty())
        return;
    std::vector<std::uint64_t> sorted(read_.begin(), read_.end());
    // The set has no fixed order; sorting makes equal records give equal files.
    std::sort(sorted.begin(), sorted.end());
    std::string text(header);
    text += '\n';
    // 64 bits need at most 16 hexadecimal digits, so to_chars cannot run out of room. It writes no
    // terminator, which is why the append stops at `end`.
    char buffer[17];
    for (const std::uint64_t code : sorted) {
        const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, code, 16);
        text.append(buffer, end);
        text += '\n';
    }
    // After a failed write the mark stays, so the next flush, at the latest the destructor's,
    // tries again.
    if (writer_.write(file_, text))
        dirty_ = false;
}

} // namespace shell
