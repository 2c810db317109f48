// Feeds arbitrary bytes to the save-file reader, then saves and reads back: the reader must
// never crash, and whatever it read must survive a round trip unchanged.
#include "state/save_file.hpp"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path dir = [] {
        auto d =
            std::filesystem::temp_directory_path() / ("jadekey-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    const auto file = dir / "savegame.ini";
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    state::game_state s;
    state::load_game(s, file);
    if (!state::save_game(s, file))
        return 0;
    state::game_state back;
    back.player_name = "-";
    state::load_game(back, file);
    if (back.player_name != s.player_name || back.followers != s.followers ||
        back.current_chapter != s.current_chapter || back.player_look != s.player_look)
        std::abort();
    return 0;
}
