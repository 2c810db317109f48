// A platform's chance to act after the game has written a file whole (the web build copies
// the save folder to the browser's storage then). Nothing happens until one is set.
#pragma once

#include <filesystem>

namespace engine {

using file_written_hook = void (*)(const std::filesystem::path& file);

// Replaces the hook; null sets none.
void set_file_written_hook(file_written_hook hook);

// Called once a file is in place: after the rename that made the write final.
void file_written(const std::filesystem::path& file);

} // namespace engine
