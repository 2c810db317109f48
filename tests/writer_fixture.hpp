// The small chapter the writers' tools are tested on, from tests/fixtures/writer_tools/.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace testing_support {

inline std::filesystem::path writer_fixture_dir() {
    return std::filesystem::path(JADEKEY_FIXTURES_DIR) / "writer_tools";
}

inline std::string read_text(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string read_fixture(const std::string& name) {
    return read_text(std::filesystem::path(JADEKEY_FIXTURES_DIR) / name);
}

} // namespace testing_support
