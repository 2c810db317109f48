// Reading a data file whole, with limits: only a regular file is read (never a pipe or a
// device that could hang or flood the game), and only up to a size given by the caller.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

enum class follow_links { yes, no };

// Reads `file` into `out`. Empty on success; otherwise what is wrong, for a message:
// "missing", "not a regular file", "larger than 1048576 bytes", "cannot be read".
// With follow_links::no a link at the name is refused rather than followed.
std::string read_regular_file(const std::filesystem::path& file, std::size_t max_bytes,
                              std::string& out, follow_links links = follow_links::yes);

// The first `head_bytes` and the last `tail_bytes` of `file` (fewer when it is shorter),
// with the same checks as read_regular_file: a picture's or a font's header is read this
// way without reading the whole file, and never from a pipe or a device. `size` is the
// file's length.
std::string read_regular_file_ends(const std::filesystem::path& file, std::size_t max_bytes,
                                   std::size_t head_bytes, std::size_t tail_bytes,
                                   std::string& head, std::string& tail, std::size_t& size);

// Empty when `file` is a regular file of at most `max_bytes`; otherwise what is wrong, as
// read_regular_file says it. For files that a library opens by name (fonts, music, sounds):
// a pipe or a device in their place is refused before the library could wait on it.
std::string regular_file_problem(const std::filesystem::path& file, std::size_t max_bytes);

} // namespace engine
