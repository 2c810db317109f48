// What keeps the safe writer's promise when a program is stopped from outside: a write over
// the system's limit on file size fails as a write, and the temporary files a killed program
// left are cleaned away at the next start.
#pragma once

#include <filesystem>

namespace engine {

// A write beyond the system's limit on file size (ulimit -f) then fails as a write, with
// an error the writer reports, instead of ending the program by a signal. Programs call it
// first thing; the safe writer calls it too.
void keep_large_writes_from_ending_the_program();

// Removes the temporary files that the safe writer left in `folder` when a program was
// killed in the middle of a write: those of a process that is no longer running. Returns how
// many were removed.
int remove_left_temporary_files(const std::filesystem::path& folder);

} // namespace engine
