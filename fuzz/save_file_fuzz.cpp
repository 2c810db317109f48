// Feeds arbitrary bytes to the save-file reader, then saves and reads back: the reader must
// never crash, a damaged file must be kept aside byte for byte, whatever it read must survive
// a round trip unchanged, and a value changed behind the integrity line must be caught.
#include "state/save_file.hpp"
#include "state/saved_numbers.hpp"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

std::string read_all(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path dir = [] {
        auto d =
            std::filesystem::temp_directory_path() / ("jadekey-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        // Removed when the fuzzer ends, so a run leaves the temporary folder as it found it.
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(std::filesystem::temp_directory_path(ec) /
                                            ("jadekey-fuzz-" + std::to_string(::getpid())),
                                        ec);
        });
        return d;
    }();
    const auto file = dir / "savegame.ini";
    std::error_code ec;
    std::filesystem::remove(state::backup_file_for(file), ec);
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << input;

    state::game_state s;
    const state::load_result found = state::load_game(s, file);
    if (!found.put_aside.empty()) {
        if (read_all(found.put_aside) != input)
            std::abort(); // a damaged save is kept as it was
        std::filesystem::remove(found.put_aside, ec);
    }
    if (!state::save_game(s, file))
        return 0;
    state::game_state back;
    back.player_name = "-";
    if (!state::load_game(back, file).loaded || back.player_name != s.player_name)
        std::abort();
    for (const auto& row : state::saved_numbers)
        if (back.*row.field != s.*row.field)
            std::abort();

    // The integrity line: the written file is whole; the same file with one value changed
    // behind the line's back is not.
    engine::ini_file ini;
    const std::string written = read_all(file);
    if (!ini.parse(written) || !state::save_damage(written, ini).empty())
        std::abort();
    const std::string followers = ini.get(state::save_section, "followers").value_or("0");
    ini.set(state::save_section, "followers", followers == "7" ? "8" : "7");
    if (state::save_damage(ini.text(), ini).empty())
        std::abort();
    return 0;
}
