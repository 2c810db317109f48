// Times process start to the first presented frame, and the peak memory, of two programs run
// in turns: the game and the bare SDL2 window. Prints the medians and their ratio.
//
//   startup_bench RUNS -- GAME_COMMAND... -- FLOOR_COMMAND...
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct sample {
    double ms = 0;        // to the first line the program writes: its first frame
    double second_ms = 0; // to the second line, if any (the game: its first picture)
    long peak_kb = 0;
};

// Runs `argv` and returns the time until it writes its first line, and its peak memory.
bool run_once(std::vector<char*> argv, sample& out) {
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0)
        return false;
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipe_fds[1], STDOUT_FILENO);
        close(pipe_fds[0]);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(pipe_fds[1]);
    char c = 0;
    int lines = 0;
    while (read(pipe_fds[0], &c, 1) == 1) {
        if (c != '\n')
            continue;
        const auto now = std::chrono::steady_clock::now();
        const double ms = std::chrono::duration<double, std::milli>(now - start).count();
        if (lines == 0)
            out.ms = ms;
        else if (lines == 1)
            out.second_ms = ms;
        ++lines;
    }
    const bool got = lines > 0;
    close(pipe_fds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    out.peak_kb = usage.ru_maxrss;
    return got && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s RUNS -- GAME... -- FLOOR...\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<char*> game, floor;
    std::vector<char*>* into = nullptr;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) {
            into = into == nullptr ? &game : &floor;
            continue;
        }
        if (into)
            into->push_back(argv[i]);
    }
    std::vector<double> game_ms, game_picture_ms, floor_ms, game_kb, floor_kb;
    for (int i = 0; i < runs; ++i) {
        sample g, f;
        if (!run_once(game, g) || !run_once(floor, f)) {
            std::fprintf(stderr, "a run failed\n");
            return 1;
        }
        game_ms.push_back(g.ms);
        game_picture_ms.push_back(g.second_ms);
        floor_ms.push_back(f.ms);
        game_kb.push_back(static_cast<double>(g.peak_kb));
        floor_kb.push_back(static_cast<double>(f.peak_kb));
    }
    const double gm = median(game_ms), fm = median(floor_ms);
    std::printf("first frame: game %.1f ms, bare SDL2 %.1f ms, ratio %.2f (median of %d)\n", gm, fm,
                gm / fm, runs);
    if (median(game_picture_ms) > 0)
        std::printf("first picture: game %.1f ms, ratio %.2f to the bare first frame\n",
                    median(game_picture_ms), median(game_picture_ms) / fm);
    std::printf("peak memory: game %.1f MB, bare SDL2 %.1f MB, difference %.1f MB\n",
                median(game_kb) / 1024, median(floor_kb) / 1024,
                (median(game_kb) - median(floor_kb)) / 1024);
    return 0;
}
