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

} // namespace engine
