/*
 * Checks a PNG file to one of three depths and returns an empty string or the reason it is
 * refused. Layout depth compares just the two ends of the file. The deeper ones load it whole and
 * walk its chunks from the signature to IEND, testing a chunk's length before the checksum that
 * relies on it. Decoded depth also gathers the IDAT bytes on the way, then inflates them and
 * compares their length with what the header implies. Sides are held to one limit at every depth,
 * through size_problem().
 */
#include "engine/png_check.hpp"

#include "engine/file_read.hpp"

#include <array>
#include <cstdint>
#include <zlib.h>

namespace engine {

namespace {

// Reads four bytes, highest first: 00 00 03 20 gives 800. The step through unsigned char keeps
// bytes from 0x80 up from turning negative. Callers make sure that at + 4 is within the string.
std::uint32_t be32(const std::string& s, std::size_t at) {
    auto b = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + i]));
    };
    return (b(0) << 24) | (b(1) << 16) | (b(2) << 8) | b(3);
}

// Bytes of one decoded row (before its filter byte), by colour type and bit depth.
std::uint64_t row_bytes(std::uint32_t width, int colour, int depth) {
    const int channels = colour == 0 ? 1 : colour == 2 ? 3 : colour == 3 ? 1 : colour == 4 ? 2 : 4;
    // Adding 7 rounds up to whole bytes: 10 pixels of one channel at depth 1 take (10 + 7) / 8 =
    // 2.
    return (static_cast<std::uint64_t>(width) * channels * depth + 7) / 8;
}

// Inflates the picture data and checks it is exactly as long as the header says.
std::string check_data(const std::string& idat, std::uint64_t expected) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return "cannot be decoded";
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(idat.data()));
    z.avail_in = static_cast<uInt>(idat.size());
    // Reused for each round, since only the count of bytes matters and not the pixels.
    std::array<unsigned char, 1 << 16> out{};
    std::uint64_t total = 0;
    int result = Z_OK;
    while (result == Z_OK) {
        z.next_out = out.data();
        z.avail_out = static_cast<uInt>(out.size());
        result = inflate(&z, Z_NO_FLUSH);
        total += out.size() - z.avail_out;
        // Stops at the first excess, so a small file that inflates to far more than its header
        // says is not followed to its end.
        if (total > expected)
            break;
        if (result == Z_BUF_ERROR && z.avail_in == 0)
            break;
    }
    inflateEnd(&z);
    // Both tests are needed: the stream must reach its own end, and the rows must add up.
    if (result != Z_STREAM_END || total != expected)
        return "its picture data is damaged or cut short";
    return {};
}

const std::string signature("\x89PNG\r\n\x1a\n", 8);

std::string size_problem(std::uint32_t width, std::uint32_t height) {
    if (width == 0 || height == 0 || width > largest_picture_side || height > largest_picture_side)
        return "is " + std::to_string(width) + " x " + std::to_string(height) +
               " pixels; pictures are at most " + std::to_string(largest_picture_side) + " x " +
               std::to_string(largest_picture_side);
    return {};
}

// The header and the closing chunk only: two small reads, however large the picture. A file
// cut short ends anywhere but in its closing chunk; damage inside is found by the checksums.
std::string check_layout(const std::filesystem::path& file) {
    std::string head, tail;
    std::size_t size = 0;
    // 33 bytes are the signature (8) and the whole IHDR chunk (25); 12 are an IEND chunk, which
    // carries no data.
    if (const std::string why =
            read_regular_file_ends(file, largest_picture_bytes, 33, 12, head, tail, size);
        !why.empty())
        return why;
    if (head.size() < 33 || head.compare(0, 8, signature) != 0 || head.compare(12, 4, "IHDR") != 0)
        return "not a PNG picture";
    if (std::string why = size_problem(be32(head, 16), be32(head, 20)); !why.empty())
        return why;
    // The length is given because the text starts with zero bytes, which would otherwise end it at
    // once.
    static const std::string closing("\0\0\0\0IEND\xae\x42\x60\x82", 12);
    if (size < 33 + 12 || tail != closing)
        return "not a whole PNG picture (damaged or cut short)";
    return {};
}

} // namespace

std::string check_png(const std::filesystem::path& file, png_depth depth) {
    if (depth == png_depth::layout)
        return check_layout(file);
    std::string bytes;
    if (const std::string why = read_regular_file(file, largest_picture_bytes, bytes); !why.empty())
        return why;
    if (bytes.size() < 8 + 25 || bytes.compare(0, 8, signature) != 0 ||
        bytes.compare(12, 4, "IHDR") != 0)
        return "not a PNG picture";
    const std::uint32_t width = be32(bytes, 16), height = be32(bytes, 20);
    if (std::string why = size_problem(width, height); !why.empty())
        return why;
    // Read before the walk has tested IHDR's checksum, but used only after it has passed.
    const int bit_depth = static_cast<unsigned char>(bytes[24]);
    const int colour = static_cast<unsigned char>(bytes[25]);
    const int interlace = static_cast<unsigned char>(bytes[28]);
    std::string idat;
    bool ended = false;
    for (std::size_t at = 8; at < bytes.size();) {
        if (bytes.size() - at < 12)
            return "not a whole PNG picture (damaged or cut short)";
        const std::uint32_t length = be32(bytes, at);
        // At least 12 bytes remain here, so the subtraction cannot wrap. With 30 left, a length of
        // 18 passes and 19 is refused.
        if (length > bytes.size() - at - 12)
            return "not a whole PNG picture (damaged or cut short)";
        const std::string type = bytes.substr(at + 4, 4);
        const auto* start = reinterpret_cast<const Bytef*>(bytes.data() + at + 4);
        // The checksum covers the chunk's type and data but not its length field, hence the start
        // at + 4 and length + 4 bytes.
        if (crc32(0, start, length + 4) != be32(bytes, at + 8 + length))
            return "its " + type + " chunk is damaged (checksum)";
        if (type == "IDAT" && depth == png_depth::decoded)
            idat.append(bytes, at + 8, length);
        at += 12 + length;
        if (type == "IEND") {
            ended = true;
            break;
        }
    }
    if (!ended)
        return "not a whole PNG picture (damaged or cut short)";
    // Each row has one filter byte before it: 800 x 600 at colour type 6 and depth 8 expects (1 +
    // 3200) * 600 = 1920600 bytes. Interlaced pictures are stored in several passes, which this
    // sum does not fit, so they rest on the checksums alone.
    if (depth == png_depth::decoded && interlace == 0)
        return check_data(idat, (1 + row_bytes(width, colour, bit_depth)) * height);
    return {};
}

} // namespace engine
