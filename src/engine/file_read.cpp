/*
 * Reads regular files up to a size limit, either whole or only their two ends. Both readers open
 * without blocking and then check the open descriptor rather than the name, so the file that was
 * checked is the one that is read. Each returns an empty string on success; on failure it returns
 * the reason and leaves the text outputs empty.
 */
#include "engine/file_read.hpp"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// Why an opened file is not one to read whole (its size in `info`); empty when it is: it must
// be a regular file, of at most `max_bytes`.
std::string not_to_read(int fd, std::size_t max_bytes, struct stat& info) {
    if (::fstat(fd, &info) != 0)
        return "cannot be read";
    if (!S_ISREG(info.st_mode))
        return "not a regular file";
    if (static_cast<unsigned long long>(info.st_size) > max_bytes)
        return "larger than " + std::to_string(max_bytes) + " bytes";
    return {};
}

} // namespace

std::string read_regular_file(const std::filesystem::path& file, std::size_t max_bytes,
                              std::string& out, follow_links links) {
    out.clear();
    // O_NONBLOCK: opening a pipe must not wait for a writer; it is refused below.
    int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    if (links == follow_links::no)
        flags |= O_NOFOLLOW;
    const int fd = ::open(file.c_str(), flags);
    // ELOOP can also come from links that loop while being followed, so it is reported as a link
    // only when O_NOFOLLOW was set.
    if (fd < 0)
        return errno == ENOENT                               ? "missing"
               : errno == ELOOP && links == follow_links::no ? "a link, not a file"
                                                             : "cannot be read";
    struct stat info {};
    std::string why = not_to_read(fd, max_bytes, info);
    if (!why.empty()) {
        ::close(fd);
        return why;
    }
    // The reported size is only a starting guess; the loop goes on until read returns 0, so a file
    // that shrinks or grows meanwhile still ends with the right length.
    out.resize(static_cast<std::size_t>(info.st_size));
    std::size_t got = 0;
    for (;;) {
        // With a limit of 10 and a file that grew past it, the buffer goes from 10 to 11 bytes,
        // the extra byte fills it, and the loop stops with `got` at 11, which is refused below.
        // The buffer thus never exceeds the limit by more than one byte.
        if (got == out.size()) {
            // The file may have grown since: read one byte more to be sure it has not.
            if (out.size() > max_bytes)
                break;
            out.resize(out.size() + 1);
        }
        const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            why = "cannot be read";
            break;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // Cuts off the unused probe byte and anything a short read left unfilled.
    out.resize(got);
    if (why.empty() && got > max_bytes)
        why = "larger than " + std::to_string(max_bytes) + " bytes";
    if (!why.empty())
        out.clear();
    return why;
}

namespace {

// False when the file ends before `length` bytes; a length of 0 succeeds without reading.
bool read_at(int fd, std::size_t offset, std::size_t length, std::string& out) {
    out.assign(length, '\0');
    std::size_t got = 0;
    while (got < length) {
        const ssize_t n =
            ::pread(fd, out.data() + got, length - got, static_cast<off_t>(offset + got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    out.resize(got);
    return got == length;
}

} // namespace

std::string read_regular_file_ends(const std::filesystem::path& file, std::size_t max_bytes,
                                   std::size_t head_bytes, std::size_t tail_bytes,
                                   std::string& head, std::string& tail, std::size_t& size) {
    head.clear();
    tail.clear();
    size = 0;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return errno == ENOENT ? "missing" : "cannot be read";
    struct stat info {};
    std::string why = not_to_read(fd, max_bytes, info);
    if (why.empty()) {
        size = static_cast<std::size_t>(info.st_size);
        // The two parts may overlap: for 10 bytes with 8 asked at each end, the head is bytes 0 to
        // 7 and the tail 2 to 9.
        const std::size_t first = std::min(head_bytes, size);
        const std::size_t last = std::min(tail_bytes, size);
        if (!read_at(fd, 0, first, head) || !read_at(fd, size - last, last, tail))
            why = "cannot be read";
    }
    ::close(fd);
    if (!why.empty()) {
        head.clear();
        tail.clear();
    }
    return why;
}

// Asking for no bytes at either end leaves just the open and the checks.
std::string regular_file_problem(const std::filesystem::path& file, std::size_t max_bytes) {
    std::string head, tail;
    std::size_t size = 0;
    return read_regular_file_ends(file, max_bytes, 0, 0, head, tail, size);
}

} // namespace engine
