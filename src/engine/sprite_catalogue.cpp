/*
 * Builds a lookup table from section names in .ini files to picture size, origin and frame count,
 * reading only the first 24 and last 12 bytes of each PNG. The load step walks the .ini files in
 * sorted order, probes numbered pictures for each section and has read_png_size check them.
 * Failures are appended to the caller's list, so one bad file does not stop the others from
 * loading. Lookups by name then work on whatever was stored.
 */
#include "engine/sprite_catalogue.hpp"

#include "engine/ini_file.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>

namespace engine {

// The sizes count only when this returns true: they are written before the range and tail checks,
// so a rejected file can leave values behind.
bool read_png_size(const std::filesystem::path& file, int& width, int& height) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size()))
        return false;
    static constexpr std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', 13, 10, 26, 10};
    for (std::size_t i = 0; i < signature.size(); ++i)
        if (head[i] != signature[i])
            return false;
    // PNG stores numbers with the highest byte first: bytes 0, 0, 1, 44 give 256 + 44 = 300. A top
    // byte of 0x80 or more comes out negative and fails the range check below.
    auto be32 = [&](std::size_t at) {
        return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3];
    };
    width = be32(16);
    height = be32(20);
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096)
        return false; // a picture larger than the game ever draws is not decoded at all
    // A picture cut short loses its closing chunk: the file must end with IEND.
    static constexpr std::array<unsigned char, 8> iend{0, 0, 0, 0, 'I', 'E', 'N', 'D'};
    // The closing chunk is a zero length, the name IEND and a four-byte checksum; only the first
    // eight bytes are compared. Extra bytes after the chunk also make the file fail.
    std::array<unsigned char, 12> tail{};
    in.seekg(-12, std::ios::end);
    if (!in.read(reinterpret_cast<char*>(tail.data()), tail.size()))
        return false;
    return std::equal(iend.begin(), iend.end(), tail.begin());
}

// Pictures are rendered at twice the logical size, for sharp HiDPI screens.
static constexpr double pixels_per_unit = 2.0;

void sprite_catalogue::load(const std::filesystem::path& sprites_dir,
                            std::vector<diagnostic>& problems) {
    namespace fs = std::filesystem;
    auto problem = [&](const fs::path& file, const std::string& message) {
        problems.push_back(error_at(file.string(), 0, message));
    };
    std::error_code ec;
    if (!fs::is_directory(sprites_dir, ec)) {
        problem(sprites_dir, "the sprites folder is missing");
        return;
    }
    std::vector<fs::path> inis;
    for (const auto& entry : fs::directory_iterator(sprites_dir, ec))
        if (entry.path().extension() == ".ini")
            inis.push_back(entry.path());
    // Directory order is unspecified. A section name found in two files keeps the later one's
    // data, so sorting fixes which file wins.
    std::sort(inis.begin(), inis.end());
    for (const auto& path : inis) {
        ini_file ini;
        if (!ini.load(path)) {
            problem(path, "cannot be read");
            continue;
        }
        for (const auto& section : ini.sections()) {
            sprite_info info;
            info.source = ini.get(section, "source").value_or(section);
            const std::string origin = ini.get(section, "origin").value_or("0 0");
            if (std::sscanf(origin.c_str(), "%lf %lf", &info.origin.x, &info.origin.y) != 2)
                problem(path, "[" + section + "] origin must be two numbers");
            // Frames are counted up to the first gap or damaged picture: with _0, _1 and _3
            // present, the sprite has 2. The size kept is that of the last picture accepted.
            for (int k = 0;; ++k) {
                const fs::path png = sprites_dir / (info.source + "_" + std::to_string(k) + ".png");
                if (!fs::exists(png, ec))
                    break;
                int w = 0, h = 0;
                if (!read_png_size(png, w, h)) {
                    problem(png, "not a whole PNG picture (damaged or cut short)");
                    break;
                }
                info.frames = k + 1;
                // A picture 96 pixels wide is 48 logical units wide.
                info.width = w / pixels_per_unit;
                info.height = h / pixels_per_unit;
            }
            if (info.frames == 0)
                problem(path, "[" + section + "] has no picture " + info.source + "_0.png");
            // Stored even after a problem, so a sprite without pictures can still be found, with 0
            // frames and zero size.
            sprites_[section] = info;
        }
    }
}

// The pointer refers to the map's own entry. Adding other names does not move it, but storing the
// same name again changes what it shows.
const sprite_info* sprite_catalogue::find(const std::string& name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

} // namespace engine
