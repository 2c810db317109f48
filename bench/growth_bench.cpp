// How the costs that depend on a chapter's length grow with it: chapter 2 written out once,
// ten times and a hundred times in a row (frames renumbered, line ids made unique), and for
// each length the checker's walk, the --stats count, the start-up data check, one line back
// at the end, picking the chapter up again from its journal, the place written for
// Continue, and the block lookup of a tap. A table at the end gives each cost at each length
// and how it grows from 10x to 100x: 1.0 grows with the chapter, 2.0 with its square.
//
//     build/bench/growth_bench [--benchmark_filter=...]
//
// The chapters are written to a temporary folder, removed when the program ends (also when
// a benchmark fails, or the run is interrupted).
#include "bench_folder.hpp"
#include "game/game_data.hpp"
#include "story/chapter_checker.hpp"
#include "story/chapter_loader.hpp"
#include "story/empty_stage.hpp"
#include "story/line_ids.hpp"
#include "story/resume_file.hpp"
#include "story/runner.hpp"
#include "tools/chapter_stats.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string_view>

namespace {

namespace fs = std::filesystem;

constexpr int chapter_number = 2;
constexpr int lengths[] = {1, 10, 100};

// The temporary folder of this run (bench_folder.hpp removes it).
fs::path folder;

std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// The chapter's story `times` over: each copy's frames after the one before, its line ids
// with the copy's number, and one end after the last.
std::string lengthened(const std::string& text, int times) {
    std::vector<std::string> head, body;
    int end_frame = -1;
    const std::regex block(R"(^(\d+)(\s+)(.*)$)");
    const std::regex end(R"(^(\d+)\s+end\s*$)");
    std::istringstream in(text);
    std::string line;
    bool in_body = false;
    while (std::getline(in, line)) {
        std::smatch m;
        if (std::regex_match(line, m, end)) {
            end_frame = std::stoi(m[1]);
            continue;
        }
        in_body = in_body || std::regex_match(line, block);
        (in_body ? body : head).push_back(line);
    }
    std::string out;
    for (const std::string& l : head)
        out += l + "\n";
    const std::regex id(R"(\[id ([^\]]+)\])");
    for (int k = 0; k < times; ++k)
        for (const std::string& l : body) {
            if (l.rfind("--", 0) == 0) {
                if (k == 0)
                    out += l + "\n";
                continue;
            }
            std::string shifted = l;
            std::smatch m;
            if (std::regex_match(l, m, block))
                shifted = std::to_string(std::stoi(m[1]) + k * end_frame) + m[2].str() + m[3].str();
            if (k > 0)
                shifted = std::regex_replace(shifted, id, "[id $1-" + std::to_string(k) + "]");
            out += shifted + "\n";
        }
    out += std::to_string(times * end_frame) + "  end\n";
    return out;
}

// A chapter of one length, and a player who has read it to its last line.
struct played {
    explicit played(story::chapter c) : data(std::move(c)), story(data, state, stage) {
        story.start();
        // Option B at every choice, every reply waited for, up to the last line.
        while (story.frame() < data.end_frame) {
            if (!story.options().empty())
                story.choose(static_cast<int>(story.options().size()) > 1 ? 1 : 0);
            else if (story.look_picker_shown())
                story.confirm_look();
            else if (!story.reply_pending() && !story.tap())
                break;
            story.tick();
        }
    }
    story::chapter data;
    state::game_state state;
    story::empty_stage stage{4};
    story::runner story;
};

struct length {
    int times = 1;
    fs::path chapters; // a folder with the one chapter
    fs::path all;      // a folder with the game's chapters, this one lengthened
    std::unique_ptr<played> game;
};
std::map<int, length> lengths_made;

void fail(const std::string& why) {
    std::cerr << "growth_bench: " << why << "\n";
    bench::remove_folder();
    std::exit(1);
}

void make_lengths() {
    const fs::path data_dir = JADEKEY_DATA_DIR;
    const auto names = game::names_in(data_dir);
    char file[32];
    std::snprintf(file, sizeof file, "chapter_%02d.story", chapter_number);
    const std::string text = read(data_dir / "chapters" / file);
    for (const int times : lengths) {
        length& l = lengths_made[times];
        l.times = times;
        l.chapters = folder / ("x" + std::to_string(times));
        l.all = folder / ("all-x" + std::to_string(times));
        fs::create_directories(l.chapters);
        fs::create_directories(l.all);
        const std::string written = lengthened(text, times);
        write(l.chapters / file, written);
        for (const auto& entry : fs::directory_iterator(data_dir / "chapters"))
            if (entry.path().extension() == ".story")
                fs::copy_file(entry.path(), l.all / entry.path().filename());
        write(l.all / file, written);
        auto loaded = story::load_chapters(l.chapters, names);
        if (loaded.chapters.size() != 1 || !loaded.problems.empty())
            fail("chapter " + std::to_string(chapter_number) + " x" + std::to_string(times) +
                 " does not load: " +
                 (loaded.problems.empty() ? "" : loaded.problems.front().message));
        if (const auto found = story::check_chapter(loaded.chapters.front(), nullptr);
            !found.empty())
            fail("chapter x" + std::to_string(times) + " is not sound: " + found.front().message);
        l.game = std::make_unique<played>(std::move(loaded.chapters.front()));
        if (l.game->story.frame() != l.game->data.end_frame)
            fail("the player did not reach the end of chapter x" + std::to_string(times));
    }
}

const length& at(const benchmark::State& state) {
    return lengths_made.at(static_cast<int>(state.range(0)));
}

void BM_checker_walk(benchmark::State& state) {
    const story::chapter& c = at(state).game->data;
    for (auto _ : state)
        benchmark::DoNotOptimize(story::check_chapter(c, nullptr));
}

void BM_stats(benchmark::State& state) {
    const story::chapter& c = at(state).game->data;
    for (auto _ : state)
        benchmark::DoNotOptimize(tools::stats_of(c));
}

// What the game does to its chapters before the first picture: read, parse, prove every
// path, the line ids; on a folder of the one chapter, the part that grows with it.
void BM_startup_chapter_check(benchmark::State& state) {
    const auto names = game::names_in(JADEKEY_DATA_DIR);
    for (auto _ : state) {
        auto loaded = story::load_chapters(at(state).chapters, names);
        std::size_t found = loaded.problems.size();
        for (const auto& c : loaded.chapters)
            found += story::check_chapter(c, nullptr).size();
        found += story::check_line_ids(loaded.chapters).size();
        benchmark::DoNotOptimize(found);
    }
}

// The whole start-up data check of the game, the long chapter among the other eighteen.
void BM_startup_data_check(benchmark::State& state) {
    game::data_checks how;
    how.chapters_dir = at(state).all;
    for (auto _ : state) {
        std::vector<engine::diagnostic> problems;
        benchmark::DoNotOptimize(game::load_game_data(JADEKEY_DATA_DIR, problems, how));
        if (!problems.empty())
            state.SkipWithError(problems.front().message.c_str());
    }
}

// Going back one line from the chapter's last line; the tap that shows it again is not
// counted.
void BM_one_line_back_at_the_end(benchmark::State& state) {
    story::runner& r = at(state).game->story;
    for (auto _ : state) {
        const auto keep = r.one_line_back();
        const auto began = std::chrono::steady_clock::now();
        r.go_back(*keep);
        const auto took = std::chrono::steady_clock::now() - began;
        state.SetIterationTime(std::chrono::duration<double>(took).count());
        r.tap();
        r.tick();
    }
    if (r.frame() != at(state).game->data.end_frame)
        state.SkipWithError("going back lost the place");
}

// Continue: the chapter picked up from its journal, as read back from the resume file.
void BM_resume_replay(benchmark::State& state) {
    const played& p = *at(state).game;
    const story::journal kept = *story::parse_resume(story::resume_text(p.story.journal()));
    for (auto _ : state) {
        state::game_state s;
        story::empty_stage stage{4};
        story::runner r(p.data, s, stage);
        r.start();
        if (!r.resume(kept))
            state.SkipWithError("the journal was refused");
        benchmark::DoNotOptimize(r.frame());
    }
}

// Reading the resume file of the chapter's end (Continue, before the replay).
void BM_resume_file_read(benchmark::State& state) {
    const std::string text = story::resume_text(at(state).game->story.journal());
    for (auto _ : state)
        benchmark::DoNotOptimize(story::parse_resume(text));
}

// What the main thread spends writing the place for Continue after a line at the end of the
// chapter, and then keeping it on the disk (as when the window loses focus), with the file
// sealed and written on a thread of its own as the desktop game has it. Each write is let
// finish before the next line, outside the time.
void BM_resume_file_write(benchmark::State& state) {
    played& p = *at(state).game;
    story::resume_keeper keeper(folder / ("resume-x" + std::to_string(at(state).times) + ".ini"));
    keeper.write_in_background();
    keeper.follow(&p.story.journal());
    long long now = p.story.ticks();
    for (auto _ : state) {
        const auto keep = p.story.one_line_back();
        p.story.go_back(*keep);
        p.story.tap();
        keeper.changed(++now);
        const auto began = std::chrono::steady_clock::now();
        keeper.tick(now + story::resume_keeper::quiet_ticks);
        keeper.flush();
        const auto took = std::chrono::steady_clock::now() - began;
        state.SetIterationTime(std::chrono::duration<double>(took).count());
        keeper.settle();
    }
}

// The block a tap at the last line would run.
void BM_tap_block_lookup(benchmark::State& state) {
    const story::runner& r = at(state).game->story;
    for (auto _ : state)
        benchmark::DoNotOptimize(r.block_for_tap());
}

// Keeps each run's time for the table at the end: the fastest of the repetitions (on a shared
// machine others' load only ever adds time, so the fastest run is the least disturbed).
class table_reporter final : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Iteration) {
                const std::string name = run.benchmark_name();
                const std::size_t slash = name.find('/');
                const std::string row = name.substr(3, slash - 3);
                const int times = std::atoi(name.c_str() + slash + 1);
                const double seconds =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
                auto [kept, first] = times_[row].try_emplace(times, seconds);
                if (!first)
                    kept->second = std::min(kept->second, seconds);
                if (std::find(rows_.begin(), rows_.end(), row) == rows_.end())
                    rows_.push_back(row);
            }
        ConsoleReporter::ReportRuns(runs);
    }

    void add_row(const std::string& row) { rows_.push_back(row); }

    void print_table(std::ostream& out) const {
        out << "\n| cost | 1x | 10x | 100x | exponent 10x to 100x |\n|---|---|---|---|---|\n";
        for (const std::string& row : rows_) {
            if (!times_.count(row))
                continue; // filtered out
            const auto& t = times_.at(row);
            out << "| " << row;
            for (const int times : lengths)
                out << " | " << (t.count(times) ? shown(t.at(times)) : "-");
            out << " | ";
            if (t.count(10) && t.count(100) && t.at(10) > 0) {
                char e[16];
                std::snprintf(e, sizeof e, "%.2f", std::log10(t.at(100) / t.at(10)));
                out << e;
            } else {
                out << "-";
            }
            out << " |\n";
        }
    }

  private:
    static std::string shown(double seconds) {
        char text[32];
        if (seconds >= 1e-3)
            std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
        else if (seconds >= 1e-6)
            std::snprintf(text, sizeof text, "%.2f us", seconds * 1e6);
        else
            std::snprintf(text, sizeof text, "%.1f ns", seconds * 1e9);
        return text;
    }
    std::vector<std::string> rows_;
    std::map<std::string, std::map<int, double>> times_;
};

} // namespace

int main(int argc, char** argv) {
    try {
        const bench::folder made("growth-bench");
        folder = made.path();
        make_lengths();
        struct row {
            const char* name;
            void (*run)(benchmark::State&);
            bool manual_time;
        };
        const row rows[] = {
            {"BM_checker_walk", BM_checker_walk, false},
            {"BM_stats", BM_stats, false},
            {"BM_startup_chapter_check", BM_startup_chapter_check, false},
            {"BM_startup_data_check", BM_startup_data_check, false},
            {"BM_one_line_back_at_the_end", BM_one_line_back_at_the_end, true},
            {"BM_resume_replay", BM_resume_replay, false},
            {"BM_resume_file_read", BM_resume_file_read, false},
            {"BM_resume_file_write", BM_resume_file_write, true},
            {"BM_tap_block_lookup", BM_tap_block_lookup, false},
        };
        for (const row& r : rows) {
            auto* b = benchmark::RegisterBenchmark(r.name, r.run);
            for (const int times : lengths)
                b->Arg(times);
            b->Unit(benchmark::kMicrosecond);
            if (r.manual_time)
                b->UseManualTime();
        }
        // Five repetitions of each, in a shuffled order, unless told otherwise.
        std::vector<char*> args(argv, argv + argc);
        std::string repetitions = "--benchmark_repetitions=5",
                    shuffled = "--benchmark_enable_random_interleaving=true";
        if (std::none_of(args.begin(), args.end(), [](const char* a) {
                return std::string_view(a).starts_with("--benchmark_repetitions");
            })) {
            args.insert(args.begin() + 1, {repetitions.data(), shuffled.data()});
        }
        int count = static_cast<int>(args.size());
        args.push_back(nullptr);
        benchmark::Initialize(&count, args.data());
        table_reporter reporter;
        for (const row& r : rows)
            reporter.add_row(std::string(r.name).substr(3)); // in this order, however run
        benchmark::RunSpecifiedBenchmarks(&reporter);
        reporter.print_table(std::cout);
        benchmark::Shutdown();
    } catch (const std::exception& e) {
        std::cerr << "growth_bench: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
