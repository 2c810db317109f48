// Where the player's files live: the user data folder of the XDG rules, the studio's and the
// game's folder inside it.
#pragma once

#include <filesystem>
#include <optional>

namespace platform {

// $XDG_DATA_HOME/Morvessa/The Jade Key, or $HOME/.local/share/... when XDG_DATA_HOME is
// unset, empty or not an absolute path (the rules say to ignore a relative one). Nothing
// when neither gives an absolute folder: the game then never saves into the working folder.
std::optional<std::filesystem::path> user_data_folder_from(const char* xdg_data_home,
                                                           const char* home);

// The same for this process's environment, with the folder made (private to the user) if
// it is not there yet.
std::optional<std::filesystem::path> user_data_folder_made();

} // namespace platform
