// How far a PNG picture is checked before the game relies on it: its size (no side above
// 4096 pixels, read from the header before anything is decoded) and its closing chunk in
// place (two small reads, before the window opens); every chunk
// whole with its checksum (once the first picture is up); and, for the writers' check, the
// picture data inflated to its full length.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

inline constexpr int largest_picture_side = 4096;
inline constexpr std::size_t largest_picture_bytes = 32u << 20;

enum class png_depth { layout, chunks, decoded };

// Empty when the picture passes; otherwise what is wrong with it, for a message.
std::string check_png(const std::filesystem::path& file, png_depth depth);

} // namespace engine
