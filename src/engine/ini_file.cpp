#include "engine/ini_file.hpp"

#include "engine/file_written.hpp"

#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sstream>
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
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec || size > max_bytes)
        return false;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str());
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

bool write_file_atomically(const std::filesystem::path& file, const std::string& text) {
    const std::filesystem::path temp = file.string() + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0) {
            ::close(fd);
            ::unlink(temp.c_str());
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    const bool synced = ::fsync(fd) == 0;
    if (::close(fd) != 0 || !synced) {
        ::unlink(temp.c_str());
        return false;
    }
    if (std::rename(temp.c_str(), file.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable.
    const int dir = ::open(file.parent_path().empty() ? "." : file.parent_path().c_str(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    file_written(file);
    return true;
}

} // namespace engine
