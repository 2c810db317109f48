// The writer that takes a long file off the game's thread: the newest text wins, nothing
// handed over is lost when the game ends, and a place written that way is the one Continue
// finds.
#include "engine/background_writer.hpp"

#include "support.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

namespace {

using namespace testing_support;

std::string closed(std::string text) {
    return text + "!";
}

TEST(BackgroundWriter, TheNewestTextIsWrittenAndNothingHandedOverIsLost) {
    const auto dir = temp_dir("background-writer");
    const auto file = dir / "place.txt";
    for (const bool own_thread : {false, true}) {
        SCOPED_TRACE(own_thread ? "on its own thread" : "on the caller's");
        std::atomic<int> heard = 0;
        {
            engine::background_writer w(
                file, engine::file_writer([&](const std::filesystem::path&) { ++heard; }), closed);
            if (own_thread)
                w.use_own_thread();
            for (int i = 0; i < 300; ++i)
                w.write(std::string(10000, 'a') + std::to_string(i), engine::write_depth::to_cache);
            w.wait();
            EXPECT_EQ(read_text(file), std::string(10000, 'a') + "299!");
            EXPECT_GE(heard, 1);
            if (!own_thread) {
                EXPECT_EQ(heard, 300) << "each written at once";
            }
            w.write("the last line", engine::write_depth::to_disk);
        } // the game ends at once
        EXPECT_EQ(read_text(file), "the last line!");
    }
}

} // namespace
