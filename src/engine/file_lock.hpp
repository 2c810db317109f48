// One writer at a time for the files in a folder: an exclusive lock (flock) on a lock file
// beside them, held for as long as this object lives. Another copy of the game that asks
// for the same lock is told it is taken instead of waiting.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class file_lock {
  public:
    file_lock() = default;
    ~file_lock();
    file_lock(file_lock&& other) noexcept;
    file_lock& operator=(file_lock&& other) noexcept;
    file_lock(const file_lock&) = delete;
    file_lock& operator=(const file_lock&) = delete;

    // Takes the lock on `lock_file` (made if there is none; never through a link), trying
    // again for up to `wait_ms` milliseconds while another holder has it.
    static file_lock take(const std::filesystem::path& lock_file, int wait_ms = 0);

    bool held() const { return fd_ >= 0; }
    explicit operator bool() const { return held(); }
    // Why the lock is not held: "taken by another copy of the game", or the system's reason.
    const std::string& problem() const { return problem_; }

  private:
    int fd_ = -1;
    std::string problem_;
};

} // namespace engine
