// Soak: the whole game from the logo under a long stream of random taps, keys (all but
// Escape) and typed names; the two ways to quit (Quit, Back on the title) are left out. It must
// never crash, never stall in a chapter, and end with about the memory it had after its first
// chapter.
//
//   jadekey_soak TICKS [SEED]
#include "engine/text_input_box.hpp"
#include "platform/headless/session.hpp"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <unistd.h>

namespace {

long resident_kb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4;
}

} // namespace

int main(int argc, char** argv) {
    const long long ticks = argc > 1 ? std::atoll(argv[1]) : 2'000'000;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1;
    std::vector<engine::diagnostic> problems;
    game::game_data data = game::load_game_data(JADEKEY_DATA_DIR, problems);
    for (const auto& line : engine::text_lines(problems))
        std::fprintf(stderr, "%s\n", line.c_str());
    if (!problems.empty())
        return 1;
    // A folder of this run's own (two runs at once, or another user's leftovers, share
    // nothing), removed however the run ends.
    std::string pattern = (std::filesystem::temp_directory_path() / "jadekey-soak-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        std::perror("jadekey_soak: cannot make a folder for the save");
        return 1;
    }
    const struct folder_removed {
        std::filesystem::path dir;
        ~folder_removed() {
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        }
    } scratch{pattern};
    const std::filesystem::path dir = scratch.dir;
    headless::session s(data, dir / "savegame.ini", seed, /*house_ads=*/true);
    s.game().start();

    std::mt19937 random(seed);
    auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };
    const char* names[] = {"Ana", "", "  ", "Zoë 星", "a=b;#[x]", "{followers}", "x\\ny"};
    std::string screen = s.world().screen();
    long long entered = 0, longest_stay = 0;
    // Memory is compared between the run's halfway tick and its end: by then every screen has
    // been met many times, so what the first visits fill (caches, the history, the record of
    // lines read) is in both figures, and only a leak makes the second half grow.
    long halfway_kb = 0;
    std::map<std::string, int> visits;
    for (long long t = 0; t < ticks; ++t) {
        if (chance(30)) {
            const int what = static_cast<int>(random() % 100);
            if (what < 80) {
                // Taps, half of them on the things a player would press.
                double x = random() % 800, y = random() % 480;
                if (chance(50)) {
                    const auto objects = s.world().live();
                    if (!objects.empty())
                        if (auto box = objects[random() % objects.size()]->hit_box()) {
                            x = (box->x1 + box->x2) / 2;
                            y = (box->y1 + box->y2) / 2;
                        }
                }
                // Quit ends the run, which a soak does not want: taps on it are skipped.
                const auto* quit = s.world().find("button_quit");
                const auto quit_box = quit ? quit->hit_box() : std::nullopt;
                if (!quit_box || !quit_box->contains({x, y}))
                    s.world().queue(engine::tap_at(x, y));
            } else if (what < 86) {
                s.world().queue(engine::typed(names[random() % std::size(names)]));
            } else if (what < 92) {
                s.world().queue(engine::key_press(engine::keys::enter));
            } else if (what < 96) {
                s.world().queue(engine::key_press(engine::keys::a));
            } else if (chance(10) && s.world().screen() != "myroom_title") {
                // Back restarts the game (on the title screen it quits, so not there).
                s.world().queue(engine::key_press(engine::keys::back));
            }
        }
        s.world().step();
        if (s.world().ended()) {
            std::fprintf(stderr, "the game ended at tick %lld (only Escape and Quit end it)\n", t);
            return 1;
        }
        s.world().take_problems();
        if (t % 1000 == 0) { // the recorders' own logs are not the game's memory
            s.audio.calls.clear();
            s.audio.calls.shrink_to_fit();
            s.ads.log.calls.clear();
            s.ads.log.calls.shrink_to_fit();
            s.links.opened.clear();
            s.links.opened.shrink_to_fit();
            s.voice.said.clear();
            s.voice.said.shrink_to_fit();
        }
        if (s.world().screen() != screen) {
            screen = s.world().screen();
            ++visits[screen];
            entered = t;
        }
        if (t == ticks / 2)
            halfway_kb = resident_kb();
        longest_stay = std::max(longest_stay, t - entered);
        // A player who taps keeps going: no screen holds them for long.
        if (t - entered > 400'000) {
            std::fprintf(stderr, "stalled on %s for %lld ticks\n", screen.c_str(), t - entered);
            return 1;
        }
    }
    const long end_kb = resident_kb();
    std::printf("%lld ticks, %zu screens visited, longest stay %lld ticks\n", ticks, visits.size(),
                longest_stay);
    for (const auto& [name, n] : visits)
        std::printf("  %s: %d\n", name.c_str(), n);
    if (halfway_kb > 0) {
        const double growth =
            static_cast<double>(end_kb - halfway_kb) / static_cast<double>(halfway_kb);
        std::printf("memory at the halfway tick %ld kB, at the end %ld kB (%+.1f %%)\n", halfway_kb,
                    end_kb, growth * 100);
#if defined(__SANITIZE_ADDRESS__)
        // AddressSanitizer holds freed memory back on purpose: the figure says nothing here.
        (void)growth;
#else
        if (growth > 0.05)
            return 1;
#endif
    }
    return 0;
}
