/*
 * Holds an flock lock through an open descriptor: take opens the file, tries the lock without
 * blocking and hands the descriptor to the object it returns, whose destructor closes it. An fd_
 * of -1 means that nothing is held.
 */
#include "engine/file_lock.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace engine {

file_lock::~file_lock() {
    if (fd_ >= 0)
        ::close(fd_); // closing the file lets the lock go
}

// The source is left with -1, so its destructor cannot close the descriptor that now belongs here.
file_lock::file_lock(file_lock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), problem_(std::move(other.problem_)) {}

file_lock& file_lock::operator=(file_lock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        problem_ = std::move(other.problem_);
    }
    return *this;
}

file_lock file_lock::take(const std::filesystem::path& lock_file, int wait_ms) {
    file_lock out;
    const int fd =
        ::open(lock_file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0) {
        out.problem_ = errno == ELOOP ? lock_file.string() + " is a link, not a lock file"
                                      : lock_file.string() + ": " + std::strerror(errno);
        return out;
    }
    // Each failed try sleeps about a millisecond, so `waited` roughly counts milliseconds; a
    // wait_ms of 0 gives exactly one try.
    for (int waited = 0;; ++waited) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            out.fd_ = fd;
            return out;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            out.problem_ = lock_file.string() + ": " + std::strerror(errno);
            break;
        }
        if (waited >= wait_ms) {
            out.problem_ = "taken by another copy of the game";
            break;
        }
        ::usleep(1000);
    }
    ::close(fd);
    return out;
}

} // namespace engine
