// The integrity sum the game's own files close with (the save, the place in a chapter, the
// chapter starts): 64-bit FNV-1a over bytes, written as sixteen hex digits. It tells a file
// cut short or edited by hand; it is no defence against someone who means to forge one.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace engine {

class fnv1a {
  public:
    void add(std::string_view bytes) {
        for (const char c : bytes) {
            hash_ ^= static_cast<unsigned char>(c);
            hash_ *= 1099511628211ull;
        }
    }
    std::string hex() const {
        char text[24];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash_));
        return text;
    }

  private:
    std::uint64_t hash_ = 14695981039346656037ull;
};

inline std::string fnv1a_hex(std::string_view bytes) {
    fnv1a sum;
    sum.add(bytes);
    return sum.hex();
}

} // namespace engine
