// The small chapter the writers' tools are tested on, from tests/fixtures/writer_tools/.
#pragma once

#include "support.hpp"

#include <filesystem>
#include <string>

namespace testing_support {

inline std::filesystem::path writer_fixture_dir() {
    return std::filesystem::path(JADEKEY_FIXTURES_DIR) / "writer_tools";
}

inline std::string read_fixture(const std::string& name) {
    return read_text(std::filesystem::path(JADEKEY_FIXTURES_DIR) / name);
}

} // namespace testing_support
