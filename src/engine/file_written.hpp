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

// A write beyond the system's limit on file size (ulimit -f) then fails as a write, with
// an error the writer reports, instead of ending the program by a signal. Programs call it
// first thing; the safe writer calls it too.
void keep_large_writes_from_ending_the_program();

// Removes the temporary files that the safe writer left in `folder` when a program was
// killed in the middle of a write: those of a process that is no longer running. Returns how
// many were removed.
int remove_left_temporary_files(const std::filesystem::path& folder);

} // namespace engine
