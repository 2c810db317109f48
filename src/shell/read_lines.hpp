// Which lines the player has read, in any playthrough: a compact record in the user data
// folder (read_lines.txt, one short code per line read), so that skipping can pass what was
// read before and stop at the first line that is new. A line is known by its id, which stays
// with it when a writer rewrites its words and in every language; a line with no id (and any
// line read before lines had ids) by its chapter, its frame, its speaker and its words.
#pragma once

#include "engine/file_writer.hpp"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_set>

namespace shell {

inline constexpr const char* read_lines_file_name = "read_lines.txt";

class read_lines {
  public:
    explicit read_lines(std::filesystem::path file, engine::file_writer writer = {})
        : file_(std::move(file)), writer_(std::move(writer)) {}
    ~read_lines() { flush(); }
    read_lines(const read_lines&) = delete;
    read_lines& operator=(const read_lines&) = delete;

    static std::uint64_t key(int chapter, int frame, std::string_view speaker,
                             std::string_view written_line);
    static std::uint64_t key_of_id(std::string_view line_id);

    // Reads the record; a damaged file gives an empty record and `problem` says so.
    void load(std::string& problem);
    bool contains(std::uint64_t line) const { return read_.count(line) != 0; }
    // True when the line had not been read before.
    bool add(std::uint64_t line);
    std::size_t size() const { return read_.size(); }
    // Writes what was added since the last write, with the game's safe writer.
    void flush();
    bool unsaved() const { return dirty_; }

  private:
    std::filesystem::path file_;
    engine::file_writer writer_;
    std::unordered_set<std::uint64_t> read_;
    bool dirty_ = false;
};

} // namespace shell
