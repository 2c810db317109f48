/*
 * Works out the save folder from two environment values and, on request, creates it.
 * user_data_folder_from only computes a path from its arguments; user_data_folder_made feeds it
 * the real environment and then touches the disk.
 */
#include "platform/user_data_folder.hpp"

#include <cstdlib>
#include <sys/stat.h>

namespace platform {

std::optional<std::filesystem::path> user_data_folder_from(const char* xdg_data_home,
                                                           const char* home) {
    std::filesystem::path base;
    // The null test must come first, as a path cannot be built from a null pointer. An empty value
    // is not absolute, so it falls through to HOME.
    if (xdg_data_home && std::filesystem::path(xdg_data_home).is_absolute())
        base = xdg_data_home;
    else if (home && std::filesystem::path(home).is_absolute())
        base = std::filesystem::path(home) / ".local" / "share";
    else
        return std::nullopt;
    return base / "Morvessa" / "The Jade Key";
}

std::optional<std::filesystem::path> user_data_folder_made() {
    auto folder = user_data_folder_from(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (!folder)
        return folder;
    // Each missing folder on the way is made readable by the user alone.
    std::filesystem::path made;
    // mkdir makes one level at a time, so the path grows from the root. It fails on folders
    // already there and leaves their mode alone; the is_directory test below decides the outcome.
    for (const auto& part : *folder) {
        made /= part;
        ::mkdir(made.c_str(), 0700);
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(*folder, ec))
        return std::nullopt;
    return folder;
}

} // namespace platform
