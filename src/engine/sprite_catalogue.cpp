/*
 * Builds the table of sprites from a folder's .ini files, one sprite a section, and measures
 * pictures from their PNG headers without decoding them. load() counts a sprite's pictures
 * NAME_0.png, NAME_1.png and so on up to the first gap. Sizes come from the late list where it
 * gives them, otherwise from read_png_size(). That list must be read before load() runs, or
 * pictures still to come would look like gaps. A bad file or section is reported and the rest
 * still loads.
 */
#include "engine/sprite_catalogue.hpp"

#include "engine/file_read.hpp"
#include "engine/ini_file.hpp"
#include "engine/png_check.hpp"

#include <algorithm>
#include <array>
#include <cstdio>

namespace engine {

// Width and height may be overwritten even when the result is false, so use them only after true.
bool read_png_size(const std::filesystem::path& file, int& width, int& height) {
    // Only a regular file's two ends are read: a pipe in its place never holds the game up.
    std::string head, tail;
    std::size_t size = 0;
    // 24 bytes reach just past the height, which sits at 20 to 23 in the header.
    if (!read_regular_file_ends(file, largest_picture_bytes, 24, 12, head, tail, size).empty() ||
        head.size() < 24 || tail.size() < 12)
        return false;
    static constexpr std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', 13, 10, 26, 10};
    for (std::size_t i = 0; i < signature.size(); ++i)
        if (static_cast<unsigned char>(head[i]) != signature[i])
            return false;
    auto be32 = [&](std::size_t at) {
        auto b = [&](std::size_t i) { return static_cast<unsigned char>(head[at + i]); };
        // A first byte of 0x80 or more makes the result negative, which the test for zero or less
        // then refuses.
        return (b(0) << 24) | (b(1) << 16) | (b(2) << 8) | b(3);
    };
    width = be32(16);
    height = be32(20);
    if (width <= 0 || height <= 0 || width > largest_picture_side || height > largest_picture_side)
        return false; // a picture larger than the game ever draws is not decoded at all
    // A picture cut short loses its closing chunk: the file must end with IEND.
    static constexpr std::array<unsigned char, 8> iend{0, 0, 0, 0, 'I', 'E', 'N', 'D'};
    return std::equal(iend.begin(), iend.end(), tail.begin(),
                      [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); });
}

// Pictures are rendered at twice the logical size, for sharp HiDPI screens.
static constexpr double pixels_per_unit = 2.0;

void sprite_catalogue::load(const std::filesystem::path& sprites_dir,
                            std::vector<diagnostic>& problems, const late_files* late) {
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
    // A directory is listed in no fixed order. Sorting keeps the order of the problems steady, and
    // also which file wins when two name the same section.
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
            // A bad origin is reported, but the sprite is still entered.
            if (std::sscanf(origin.c_str(), "%lf %lf", &info.origin.x, &info.origin.y) != 2)
                problem(path, "[" + section + "] origin must be two numbers");
            for (int k = 0;; ++k) {
                const fs::path png = sprites_dir / (info.source + "_" + std::to_string(k) + ".png");
                int w = 0, h = 0;
                // A listed size is used whether or not the file is there yet, so layout does not
                // wait for the download. An entry without a size is looked for on disk like any
                // other file.
                if (const late_file* coming = late ? late->find(png) : nullptr;
                    coming && coming->width > 0 && coming->height > 0) {
                    w = coming->width;
                    h = coming->height;
                } else if (!fs::exists(png, ec)) {
                    break;
                } else if (!read_png_size(png, w, h)) {
                    problem(png, "not a whole PNG picture (damaged or cut short)");
                    break;
                }
                // Each picture overwrites the size, so the last one read sets it: 200 pixels wide
                // gives 100 units.
                info.frames = k + 1;
                info.width = w / pixels_per_unit;
                info.height = h / pixels_per_unit;
            }
            if (info.frames == 0)
                problem(path, "[" + section + "] has no picture " + info.source + "_0.png");
            sprites_[section] = info;
        }
    }
}

// Null when no section has this name. A sprite whose pictures were not found is still in the
// table, with frames at 0.
const sprite_info* sprite_catalogue::find(const std::string& name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

} // namespace engine
