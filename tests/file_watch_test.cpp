// The watch on the chapters and asset folders: a burst of changes is told once it has been
// quiet, each file once; files of other folders and hidden files are not told.
#include "platform/file_watch.hpp"
#include "support.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace testing_support;

TEST(FileWatch, TellsABurstOfChangesOnceItIsQuiet) {
    const auto dir = temp_dir("watched");
    const auto other = temp_dir("not-watched");
    platform::file_watch watch({dir, dir / "missing"});
    ASSERT_EQ(watch.watched(), std::vector<std::filesystem::path>{dir});

    EXPECT_TRUE(watch.changes(10.0).empty());
    std::ofstream(dir / "chapter_03.story") << "one";
    std::ofstream(dir / "chapter_03.story", std::ios::app) << "two";
    std::ofstream(dir / ".chapter_03.story.swp") << "editor";
    std::ofstream(other / "chapter_04.story") << "elsewhere";
    // An editor that saves by renaming a new file over the old one.
    std::ofstream(dir / "chapter_05.new") << "new";
    std::filesystem::rename(dir / "chapter_05.new", dir / "chapter_05.story");

    EXPECT_TRUE(watch.changes(20.0).empty()); // the burst has only just come
    const auto changed = watch.changes(20.0 + 2 * platform::file_watch::quiet_seconds);
    EXPECT_EQ(changed,
              (std::set<std::filesystem::path>{dir / "chapter_03.story", dir / "chapter_05.new",
                                               dir / "chapter_05.story"}));
    EXPECT_TRUE(watch.changes(30.0).empty());
}

} // namespace
