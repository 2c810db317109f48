// A small INI document: read from a file, edited, written back atomically.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class ini_file {
  public:
    ini_file();
    ~ini_file();
    ini_file(ini_file&&) noexcept;
    ini_file& operator=(ini_file&&) noexcept;

    // False when the file is missing, unreadable, not a regular file, larger than
    // `max_bytes` or not INI text;
    // the document is then empty.
    bool load(const std::filesystem::path& file, std::size_t max_bytes = 1 << 20);
    bool parse(const std::string& text);

    std::vector<std::string> sections() const;
    std::optional<std::string> get(const std::string& section, const std::string& key) const;
    void set(const std::string& section, const std::string& key, const std::string& value);
    std::string text() const;

  private:
    struct impl;
    std::unique_ptr<impl> impl_;
};

// How far a write goes before it returns: to the disk, or only to the system's cache (the
// file is still replaced whole by the rename, but a power cut soon after may leave it empty
// or old: for a file that proves itself when read, and costs little to lose).
enum class write_depth { to_disk, to_cache };

// Writes `text` to a temporary file beside `file`, flushes it to disk and renames it over
// `file`, so a crash at any moment leaves either the old file or the new one. The temporary
// file has a name of its own (two writers never share one), is created new and never
// through a link, and the folder is flushed after the rename. False when the new text is
// not in place; the old file is then untouched. With `to_cache` nothing is flushed.
bool write_file_atomically(const std::filesystem::path& file, const std::string& text,
                           write_depth depth = write_depth::to_disk);

} // namespace engine
