// jadekey --story-map: hands over to jadekey-story-map beside the running program, which
// links Graphviz so that the game need not.
#include "tools/commands.hpp"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <unistd.h>
#include <vector>

namespace tools {

namespace {

std::filesystem::path story_map_program(const char* argv0) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path exe = fs::canonical("/proc/self/exe", ec);
    if (ec)
        exe = fs::absolute(argv0 ? argv0 : "jadekey", ec);
    return exe.parent_path() / "jadekey-story-map";
}

} // namespace

int start_story_maps(const char* argv0, const run_options& options, const std::string& out_dir) {
    const std::string program = story_map_program(argv0).string();
    // The data folder goes over as this program found it, so both read the same chapters.
    std::vector<std::string> args{"jadekey-story-map", "--out", out_dir, "--data",
                                  options.assets.root.string()};
    if (!options.chapters_dir.empty()) {
        args.push_back("--chapters");
        args.push_back(options.chapters_dir);
    }
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::cout.flush();
    execv(program.c_str(), argv.data()); // the same process goes on as the map program
    std::cerr << "jadekey: cannot start " << program
              << " for the story maps: " << std::strerror(errno)
              << "; it is built and installed beside jadekey\n";
    return 1;
}

} // namespace tools
