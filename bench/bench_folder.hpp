// A temporary folder of the benchmark's own, named by its process, removed when the program
// ends: normally, by an exception out of main, or by Ctrl-C and a kill.
#pragma once

#include <csignal>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace bench {

inline std::filesystem::path& folder_path() {
    static std::filesystem::path path;
    return path;
}

inline void remove_folder() {
    std::error_code ec;
    if (!folder_path().empty())
        std::filesystem::remove_all(folder_path(), ec);
}

extern "C" inline void remove_folder_on_signal(int sig) {
    remove_folder();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// Made on first use; keep one for the program's life (a static, or a local of main).
class folder {
  public:
    explicit folder(const std::string& name) {
        folder_path() = std::filesystem::temp_directory_path() /
                        ("jadekey-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_path());
        std::signal(SIGINT, remove_folder_on_signal);
        std::signal(SIGTERM, remove_folder_on_signal);
    }
    ~folder() { remove_folder(); }
    folder(const folder&) = delete;
    folder& operator=(const folder&) = delete;
    const std::filesystem::path& path() const { return folder_path(); }
};

} // namespace bench
