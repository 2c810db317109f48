// The cost of one tick (updates and the display list) on the busiest screens, and of one
// frame drawn by the software renderer at 800 x 480.
#include "bench_folder.hpp"
#include "platform/headless/session.hpp"
#include "platform/sdl/png_renderer.hpp"
#include "story/chapter_checker.hpp"
#include "story/chapter_loader.hpp"
#include "views/choice_buttons.hpp"

#include <benchmark/benchmark.h>

#include <iostream>

namespace {

game::game_data& data() {
    static game::game_data d = [] {
        std::vector<engine::diagnostic> problems;
        auto loaded = game::load_game_data(JADEKEY_DATA_DIR, problems);
        for (const auto& line : engine::text_lines(problems))
            std::cerr << line << "\n";
        return loaded;
    }();
    return d;
}

// The save, its lock and its resume file, in a folder removed when the benchmark ends.
const bench::folder folder("tick-bench");
const std::filesystem::path save = folder.path() / "savegame.ini";

// The main menu with its pulsing title and fading buttons.
void main_menu(headless::session& s) {
    s.game().start_at("myroom_mainmenu");
    s.step();
}

// Chapter 1 at its choice: three buttons and two notifications rising.
void busy_chapter(headless::session& s) {
    s.game().start_at("myroom_chapter_01");
    s.state().current_frame = 20;
    s.state().notification_message = "Gained Followers +7";
    for (int i = 0; i < 2; ++i)
        s.world().create(std::make_unique<views::notification>(s.state()));
    s.state().current_frame = 27;
    s.state().choice_a = "Summer anthems, loud";
    s.state().choice_b = "Sophia's indie playlist";
    s.state().choice_c = "Cory's old mixtape";
    for (int k = 0; k < 3; ++k)
        s.world().create(std::make_unique<views::choice_button>(*s.story(), k));
    s.step();
}

void BM_tick(benchmark::State& state, void (*setup)(headless::session&)) {
    headless::session s(data(), save);
    setup(s);
    for (auto _ : state) {
        s.world().step();
        benchmark::DoNotOptimize(s.world().frame());
        if (s.world().count("notification") == 0 && setup == busy_chapter)
            setup(s);
    }
}

void BM_render_frame(benchmark::State& state) {
    headless::session s(data(), save);
    busy_chapter(s);
    platform::asset_paths assets{JADEKEY_DATA_DIR};
    platform::png_renderer png(assets, data().sprites, 1);
    png.draw(s.world().frame()); // textures made once, as the game does
    for (auto _ : state)
        png.draw(s.world().frame());
}

} // namespace

BENCHMARK_CAPTURE(BM_tick, main_menu, main_menu);
BENCHMARK_CAPTURE(BM_tick, chapter_with_three_buttons_and_two_notifications, busy_chapter);
BENCHMARK(BM_render_frame)->Unit(benchmark::kMillisecond);

namespace {

// Loading and checking every chapter script, as `jadekey --check` does (the line-fit measure
// left out: it needs the font, and is measured by the command as a whole).
void BM_load_and_check_chapters(benchmark::State& state) {
    const auto names = game::names_in(JADEKEY_DATA_DIR);
    for (auto _ : state) {
        auto loaded =
            story::load_chapters(std::filesystem::path(JADEKEY_DATA_DIR) / "chapters", names);
        std::size_t found = loaded.problems.size();
        for (const auto& c : loaded.chapters)
            found += story::check_chapter(c, nullptr).size();
        benchmark::DoNotOptimize(found);
    }
}

} // namespace

BENCHMARK(BM_load_and_check_chapters)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
