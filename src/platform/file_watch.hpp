// Tells which files in some folders changed, through Linux's inotify, without ever waiting:
// the game's loop asks once a turn. A save in an editor comes as a burst of events (write,
// rename, delete of a backup); the burst is told once, when it has been quiet for a moment.
#pragma once

#include <filesystem>
#include <set>
#include <vector>

namespace platform {

class file_watch {
  public:
    // A burst is over when no event has come for this long.
    static constexpr double quiet_seconds = 0.2;

    explicit file_watch(const std::vector<std::filesystem::path>& folders);
    ~file_watch();
    file_watch(const file_watch&) = delete;
    file_watch& operator=(const file_watch&) = delete;

    // The folders that could be watched (a missing folder is left out).
    const std::vector<std::filesystem::path>& watched() const { return watched_; }

    // The files changed in a burst that is over by `now` (seconds on any steady clock),
    // each once; empty while nothing changed or a burst is still going on.
    std::set<std::filesystem::path> changes(double now);

  private:
    void read_events(double now);

    int fd_ = -1;
    std::vector<std::pair<int, std::filesystem::path>> watches_; // descriptor, folder
    std::vector<std::filesystem::path> watched_;
    std::set<std::filesystem::path> pending_;
    double last_event_ = 0;
};

} // namespace platform
