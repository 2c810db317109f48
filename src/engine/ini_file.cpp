#include "engine/ini_file.hpp"

#include "engine/file_read.hpp"
#include "engine/left_writes.hpp"

#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

namespace engine {

struct ini_file::impl {
    CSimpleIniA ini{/*utf8=*/true, /*multi_key=*/false, /*multi_line=*/false};
};

ini_file::ini_file() : impl_(std::make_unique<impl>()) {}
ini_file::~ini_file() = default;
ini_file::ini_file(ini_file&&) noexcept = default;
ini_file& ini_file::operator=(ini_file&&) noexcept = default;

bool ini_file::load(const std::filesystem::path& file, std::size_t max_bytes) {
    impl_->ini.Reset();
    std::string text;
    if (!read_regular_file(file, max_bytes, text).empty())
        return false;
    return parse(text);
}

bool ini_file::parse(const std::string& text) {
    impl_->ini.Reset();
    if (impl_->ini.LoadData(text.data(), text.size()) < 0) {
        impl_->ini.Reset();
        return false;
    }
    return true;
}

std::vector<std::string> ini_file::sections() const {
    CSimpleIniA::TNamesDepend names;
    impl_->ini.GetAllSections(names);
    names.sort(CSimpleIniA::Entry::LoadOrder());
    std::vector<std::string> out;
    for (const auto& n : names)
        out.emplace_back(n.pItem);
    return out;
}

std::optional<std::string> ini_file::get(const std::string& section, const std::string& key) const {
    const char* value = impl_->ini.GetValue(section.c_str(), key.c_str(), nullptr);
    if (!value)
        return std::nullopt;
    return std::string(value);
}

void ini_file::set(const std::string& section, const std::string& key, const std::string& value) {
    impl_->ini.SetValue(section.c_str(), key.c_str(), value.c_str());
}

std::string ini_file::text() const {
    std::string out;
    impl_->ini.Save(out);
    return out;
}

namespace {

// A name no other writer picks: the target's name, the process and a random part.
std::string temporary_name(const std::string& target, unsigned attempt) {
    static_assert(sizeof(unsigned) >= 4);
    unsigned random = 0;
#if defined(__EMSCRIPTEN__)
    const bool drawn = false; // one page, one writer: the fallback below is unique enough
#else
    const bool drawn = ::getrandom(&random, sizeof random, GRND_NONBLOCK) == sizeof random;
#endif
    if (!drawn)
        random = static_cast<unsigned>(::getpid()) * 2654435761u + attempt;
    char suffix[40];
    std::snprintf(suffix, sizeof suffix, ".%d.%08x.tmp", static_cast<int>(::getpid()), random);
    return "." + target + suffix;
}

bool write_all(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

bool write_file_atomically(const std::filesystem::path& file, const std::string& text,
                           write_depth depth) {
    const bool flushed = depth == write_depth::to_disk;
    keep_large_writes_from_ending_the_program(); // too large a file fails here, as a write
    const std::string name = file.filename().string();
    if (name.empty() || name == "." || name == "..")
        return false;
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    // Everything below works inside this one open folder, so a folder swapped for a link
    // half-way through changes nothing.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return false;
    // The temporary file is new (O_EXCL) and never a link someone planted (O_NOFOLLOW).
    std::string temp;
    int fd = -1;
    for (unsigned attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = temporary_name(name, attempt);
        fd =
            ::openat(dir, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        ::close(dir);
        return false;
    }
    bool ok = write_all(fd, text) && (!flushed || ::fsync(fd) == 0);
    ok = ::close(fd) == 0 && ok;
    // The rename replaces whatever stands at the name (a link included) without following it.
    ok = ok && ::renameat(dir, temp.c_str(), dir, name.c_str()) == 0;
    if (!ok)
        ::unlinkat(dir, temp.c_str(), 0);
    // Makes the rename itself durable. Some file systems cannot sync a folder; the new file
    // is in place all the same, so that is not a failure.
    if (ok && flushed)
        ::fsync(dir);
    ::close(dir);
    return ok;
}

} // namespace engine
