// The golden transcripts: whole playthroughs from the title, as `jadekey --autoplay
// --from-title --new-game --transcript` prints them, compared line by line with the stored
// ones in tests/transcripts/. A writer's change to a line shows up there as a one-line diff;
// tools/update-transcripts.sh writes them anew.
#include "support.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using namespace testing_support;

TEST(Transcripts, EveryStoredPlaythroughPlaysTheSameToday) {
    const std::filesystem::path dir = JADEKEY_TRANSCRIPTS_DIR;
    int compared = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".args")
            continue;
        std::vector<std::string> args{"--autoplay", "--from-title",
                                      "--new-game", "--transcript",
                                      "--save-dir", temp_dir("transcript").string()};
        for (const auto& a : lines_of(read_text(entry.path())))
            args.push_back(a);
        const auto golden =
            entry.path().parent_path() / (entry.path().stem().string() + ".transcript");
        SCOPED_TRACE(golden.filename().string());
        ASSERT_TRUE(std::filesystem::exists(golden)) << "run tools/update-transcripts.sh";
        const program_run run = run_game_program(args);
        EXPECT_EQ(run.exit_code, 0);
        const auto now = lines_of(run.output), then = lines_of(read_text(golden));
        for (std::size_t i = 0; i < std::max(now.size(), then.size()); ++i) {
            const std::string a = i < then.size() ? then[i] : "(nothing)";
            const std::string b = i < now.size() ? now[i] : "(nothing)";
            ASSERT_EQ(a, b) << "line " << i + 1
                            << " differs; if the change is meant, run tools/update-transcripts.sh "
                               "and review the diff";
        }
        ++compared;
    }
    EXPECT_GE(compared, 5);
}

} // namespace
