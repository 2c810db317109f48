/*
 * Keeps one hook for the whole program and hands it the path passed to file_written.
 */
#include "engine/file_written.hpp"

namespace engine {

namespace {
file_written_hook current_hook = nullptr;
}

void set_file_written_hook(file_written_hook hook) {
    current_hook = hook;
}

void file_written(const std::filesystem::path& file) {
    if (current_hook)
        current_hook(file);
}

} // namespace engine
