#include "engine/left_writes.hpp"

#include <cctype>
#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

void keep_large_writes_from_ending_the_program() {
    static const bool kept = [] {
        struct sigaction now {};
        // A handler someone set on purpose is left alone.
        if (::sigaction(SIGXFSZ, nullptr, &now) == 0 && now.sa_handler == SIG_DFL)
            std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)kept;
}

namespace {

// The process that made a temporary file of the safe writer: ".NAME.PID.RANDOM.tmp" with
// eight hexadecimal digits of RANDOM; 0 for any other name.
long temporary_file_owner(std::string_view name) {
    if (name.size() < 16 || name.front() != '.' || !name.ends_with(".tmp"))
        return 0;
    name.remove_suffix(4);
    const std::size_t random_at = name.rfind('.');
    if (random_at == std::string_view::npos || name.size() - random_at != 9)
        return 0;
    for (const char c : name.substr(random_at + 1))
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return 0;
    name = name.substr(0, random_at);
    const std::size_t pid_at = name.rfind('.');
    if (pid_at == std::string_view::npos || pid_at == 0 || pid_at + 1 == name.size() ||
        name.size() - pid_at > 11)
        return 0;
    long pid = 0;
    for (const char c : name.substr(pid_at + 1)) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return 0;
        pid = pid * 10 + (c - '0');
    }
    return pid;
}

} // namespace

int remove_left_temporary_files(const std::filesystem::path& folder) {
    const int dir =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return 0;
    DIR* listing = ::fdopendir(dir);
    if (!listing) {
        ::close(dir);
        return 0;
    }
    int removed = 0;
    while (const dirent* entry = ::readdir(listing)) {
        const long pid = temporary_file_owner(entry->d_name);
        if (pid <= 0)
            continue;
        // This program writes nothing while it starts: a file of its own is left from an
        // earlier run that had the same number. Another program's is left only
        // when that program is gone.
        const bool gone = pid == static_cast<long>(::getpid()) ||
                          (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
        if (gone && ::unlinkat(dir, entry->d_name, 0) == 0)
            ++removed;
    }
    ::closedir(listing); // closes `dir` too
    return removed;
}

} // namespace engine
