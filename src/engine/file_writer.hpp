// How the game writes the player's files: each one safely (write_file_atomically), then told
// to whoever must hear that it is in place (the browser copies the save folder into its
// storage then). A writer made with nothing to tell just writes.
#pragma once

#include "engine/ini_file.hpp"

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

namespace engine {

class file_writer {
  public:
    using listener = std::function<void(const std::filesystem::path& file)>;

    file_writer() = default;
    explicit file_writer(listener after_write) : after_write_(std::move(after_write)) {}

    // False when the new text is not in place; the old file is then untouched.
    bool write(const std::filesystem::path& file, const std::string& text,
               write_depth depth = write_depth::to_disk) const {
        const bool ok = write_file_atomically(file, text, depth);
        if (ok && after_write_)
            after_write_(file);
        return ok;
    }

  private:
    listener after_write_;
};

} // namespace engine
