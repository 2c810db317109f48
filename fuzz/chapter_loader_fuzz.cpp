// Feeds arbitrary text to the chapter loader and, when it loads, to the checker: neither may
// crash, hang or read out of bounds, whatever a writer types.
#include "story/chapter_checker.hpp"
#include "story/chapter_loader.hpp"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const story::known_names names = [] {
        story::known_names n;
        n.speakers = {"player", "Sophia", "Chris",    "Lily",   "Chandra",
                      "Isaac",  "Cory",   "oldwoman", "Crystal"};
        n.tracks = {"bgm_menu",       "bgm_possible",       "bgm_possible_tropical",
                    "bgm_calm_night", "bgm_party_tropical", "bgm_beautiful_mystery"};
        n.sounds = {"sfx_button", "sfx_thud"};
        n.backdrops = {0, 1, 2, 3, 4, 9};
        for (int i = 11; i <= 29; ++i)
            n.backdrops.insert(i);
        return n;
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<engine::diagnostic> problems;
    if (auto chapter = story::parse_chapter(text, "fuzz.story", names, problems)) {
        story::box_fit fit;
        fit.width = [](std::string_view s) { return 9.0 * static_cast<double>(s.size()); };
        story::check_chapter(*chapter, &fit);
    }
    return 0;
}
