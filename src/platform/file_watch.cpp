#include "platform/file_watch.hpp"

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cstring>

namespace platform {

file_watch::file_watch(const std::vector<std::filesystem::path>& folders) {
    fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ < 0)
        return;
    // Editors write in place, or write a new file and rename it over the old one.
    constexpr std::uint32_t events = IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE | IN_DELETE;
    for (const auto& folder : folders) {
        const int wd = inotify_add_watch(fd_, folder.c_str(), events | IN_ONLYDIR);
        if (wd < 0)
            continue;
        watches_.emplace_back(wd, folder);
        watched_.push_back(folder);
    }
}

file_watch::~file_watch() {
    if (fd_ >= 0)
        ::close(fd_);
}

void file_watch::read_events(double now) {
    if (fd_ < 0)
        return;
    alignas(inotify_event) std::array<char, 8192> buffer;
    for (;;) {
        const ssize_t got = ::read(fd_, buffer.data(), buffer.size());
        if (got <= 0)
            return; // nothing more for now (EAGAIN), or the watch is gone
        for (ssize_t at = 0; at < got;) {
            inotify_event event;
            std::memcpy(&event, buffer.data() + at, sizeof event);
            const char* name = buffer.data() + at + sizeof event;
            at += static_cast<ssize_t>(sizeof event + event.len);
            if (event.len == 0 || name[0] == '.')
                continue; // an editor's hidden swap or backup file
            for (const auto& [wd, folder] : watches_)
                if (wd == event.wd)
                    pending_.insert(folder / name);
            last_event_ = now;
        }
    }
}

std::set<std::filesystem::path> file_watch::changes(double now) {
    read_events(now);
    if (pending_.empty() || now - last_event_ < quiet_seconds)
        return {};
    std::set<std::filesystem::path> out;
    out.swap(pending_);
    return out;
}

} // namespace platform
