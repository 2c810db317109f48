// The statistics of a small chapter, counted by hand: lines, words, speakers, choices, the
// fewest and most taps over its paths and the words each path shows; and the command that
// prints them for people and as JSON.
#include "support.hpp"
#include "tools/chapter_stats.hpp"
#include "writer_fixture.hpp"

#include <gtest/gtest.h>

#include <pthread.h>

namespace {

using namespace testing_support;

TEST(ChapterStats, CountsTheFixtureAsAWriterWould) {
    const story::chapter c =
        parse(read_fixture("writer_tools/chapter_03.story"), "chapters/chapter_03.story");
    const tools::chapter_stats s = tools::stats_of(c);
    // Four lines, the question, two reply variants, the tap at the wait, four branch lines,
    // the love gate's two, three at the end; the end frame's empty line is not one.
    EXPECT_EQ(s.lines, 17);
    // "Hi#{name}." is two words: the # breaks the line and the name is one word.
    EXPECT_EQ(s.words, 31);
    EXPECT_EQ(s.choices, 1);
    EXPECT_EQ(s.speakers,
              (std::vector<std::pair<std::string, int>>{
                  {"Chris", 5}, {"story", 5}, {"Lily", 3}, {"Sophia", 2}, {"player", 2}}));
    // Frames 0-3, the choice and its press, 6 to 11, the end and the final tap: 14. A tap
    // during the wait at frame 5 takes one more; the reply comes by itself.
    EXPECT_EQ(s.taps.shortest, 14);
    EXPECT_EQ(s.taps.longest, 15);
    // One path reads a three-word reply at frame 5, the other the five-word tap line.
    EXPECT_EQ(s.words_read.shortest, 18);
    EXPECT_EQ(s.words_read.longest, 20);

    const tools::chapter_stats total = tools::total_of({s, s});
    EXPECT_EQ(total.lines, 34);
    EXPECT_EQ(total.taps.longest, 30);
    EXPECT_EQ(total.speakers.front(), (std::pair<std::string, int>{"Chris", 10}));
}

TEST(ChapterStats, EveryChapterOfTheGameHasATapForEachFrameOnEachPath) {
    for (const story::chapter& c : real_data().chapters) {
        SCOPED_TRACE(c.file);
        const tools::chapter_stats s = tools::stats_of(c);
        // At least one tap a frame from the title card to the final frame, less the replies
        // that come by themselves, plus a press for each choice.
        EXPECT_GE(s.taps.shortest, c.end_frame + 2);
        EXPECT_LE(s.taps.longest, c.end_frame + 2 + 2 * s.choices + 2);
        EXPECT_GT(s.words_read.shortest, 0);
        EXPECT_LE(s.words_read.longest, s.words);
    }
}

// A very long plain chapter is counted like a short one: the walk does not grow the stack
// with the chapter's length (here with the 1 MB stack a small device's thread may have).
TEST(ChapterStats, AVeryLongChapterIsCountedInASmallStack) {
    constexpr int frames = 30000;
    std::string text =
        "chapter 3\ntitle \"Long\"\nmusic bgm_calm_night\n0  story  [backdrop 12] One.\n";
    for (int f = 1; f < frames; ++f)
        text += std::to_string(f) + "  Sophia  More.\n";
    text += std::to_string(frames) + "  end\n";
    const story::chapter c = parse(text, "chapters/chapter_03.story");
    tools::chapter_stats s;
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, 1 << 20);
    pthread_t thread;
    struct job {
        const story::chapter* c;
        tools::chapter_stats* s;
    } work{&c, &s};
    ASSERT_EQ(pthread_create(
                  &thread, &attr,
                  [](void* p) -> void* {
                      auto* w = static_cast<job*>(p);
                      *w->s = tools::stats_of(*w->c);
                      return nullptr;
                  },
                  &work),
              0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
    EXPECT_EQ(s.lines, frames);
    EXPECT_EQ(s.taps.shortest, frames + 2); // each frame, the end and the final tap
    EXPECT_EQ(s.taps.longest, frames + 2);
    EXPECT_EQ(s.words_read.longest, frames);
}

TEST(ChapterStats, TheCommandPrintsTheFiguresAndTheirJson) {
    const std::string dir = writer_fixture_dir().string();
    const program_run text = run_game_program({"--stats", dir});
    EXPECT_EQ(text.exit_code, 0) << text.output;
    EXPECT_NE(text.output.find("Chapter 03  Map  (" + dir + "/chapter_03.story)"),
              std::string::npos)
        << text.output;
    EXPECT_NE(text.output.find("taps from the title card to the next chapter: 14 to 15"),
              std::string::npos);
    EXPECT_NE(text.output.find("200 words a minute"), std::string::npos);

    const program_run json = run_game_program({"--stats", "--json", dir});
    EXPECT_EQ(json.exit_code, 0);
    for (const char* part :
         {"\"words_per_minute\": 200", "\"chapter\": 3",
          "\"taps\": {\"shortest\": 14, \"longest\": 15}",
          "\"words_read\": {\"shortest\": 18, \"longest\": 20}",
          "\"lines_per_speaker\": {\"Chris\": 5, \"story\": 5", "\"total\": {\"lines\": 17"})
        EXPECT_NE(json.output.find(part), std::string::npos) << part << "\n" << json.output;
}

} // namespace
