// Line ids: read off the end of each line and kept out of its words, checked for one line
// each, and written by the writers' tool into the lines that have none, with every other
// byte of the file kept.
#include "story/chapter_loader.hpp"
#include "story/line_ids.hpp"
#include "support.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace testing_support;

const std::string head = "chapter 3\ntitle \"Three\"\nmusic bgm_possible\n";

// A copy of one text with its id, kept apart from the chapter. The defaulted comparison takes in
// text, id and line, so one EXPECT_EQ on two vectors checks content and order together.
struct seen {
    std::string text, id;
    int line;
    friend bool operator==(const seen&, const seen&) = default;
};

std::vector<seen> texts_of(const story::chapter& c) {
    std::vector<seen> out;
    story::each_written_text(c, [&](const story::written_text& t) {
        out.push_back({*t.text, *t.id, t.line});
    });
    return out;
}

TEST(LineIds, EveryKindOfTextCarriesItsOwnIdAndNoneInItsWords) {
    const story::chapter c = parse(head + "0  story  [backdrop 3] A line. [id 03-001]\n"
                                          "1  story  [choice] Pick one.  [id 03-002]\n"
                                          "      A  Left [id 03-003]\n"
                                          "      B  Right => popularity +1 \"Popularity +1\" "
                                          "[id 03-004]\n"
                                          "2  reply player\n"
                                          "      A  Left it is. [id 03-005]\n"
                                          "      B  [speaker Sophia] Right! [id 03-006]\n"
                                          "3  Sophia  A price tag[id 9]\n"
                                          "4  story  No id at all.\n"
                                          "5  end\n");
    const std::vector<seen> want = {
        {"A line.", "03-001", 4},      {"Pick one.", "03-002", 5},   {"Left", "03-003", 6},
        {"Right", "03-004", 7},        {"Left it is.", "03-005", 9}, {"Right!", "03-006", 10},
        {"A price tag[id 9]", "", 11}, // no blank before it: the writer's own words
        {"No id at all.", "", 12},
    };
    EXPECT_EQ(texts_of(c), want);
}

TEST(LineIds, AnIdOfOtherLettersIsToldWithItsLine) {
    std::vector<engine::diagnostic> problems;
    story::parse_chapter(head + "0  story  Hello. [id no spaces]\n1  end\n", "x.story",
                         fixture_names(), problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].line, 4);
    EXPECT_NE(problems[0].message.find("[id no spaces]"), std::string::npos);
}

TEST(LineIds, TwoLinesWithOneIdAreAnErrorAndLinesWithoutOneAWarning) {
    story::chapter one = parse(
        head + "0  story  A. [id same]\n1  story  B.\n2  story  C.\n3  end\n", "chapter_03.story");
    story::chapter two = parse("chapter 4\ntitle \"Four\"\nmusic bgm_possible\n"
                               "0  story  D. [id same]\n1  end\n",
                               "chapter_04.story");
    const auto problems = story::check_line_ids({one, two});
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].level, engine::severity::warning);
    EXPECT_EQ(problems[0].line, 5); // the first line without one, for both
    EXPECT_NE(problems[0].message.find("2 lines have no [id"), std::string::npos);
    EXPECT_EQ(problems[1].level, engine::severity::error);
    EXPECT_EQ(problems[1].file, "chapter_04.story");
    EXPECT_NE(problems[1].message.find("chapter_03.story:4"), std::string::npos);
}

TEST(LineIds, TheToolGivesIdsOnlyWhereNoneIsAndKeepsEveryOtherByte) {
    // Mixed line endings, blanks at a line's end and a last line without a newline: details that a
    // rewrite of the whole text could easily lose.
    const std::string text = head + "-- a writer's note\r\n"
                                    "0  story  Old line. [id 03-007]\r\n"
                                    "1  story  New line.   \r\n"
                                    "2  story  [choice] Which?\n"
                                    "      A  This\n"
                                    "      B  That => popularity +1 \"Popularity +1\"\n"
                                    "3  end";
    const story::chapter c = parse(text);
    const std::string written = story::with_line_ids(c, text);
    // Numbering goes on from 03-007, the id already there: 008 for the line, 009 for the choice,
    // 010 and 011 for its options. An id goes before the line ending and after an option's effect,
    // and the three blanks after "New line." give way to one. The note and "end" get none.
    EXPECT_EQ(written, head + "-- a writer's note\r\n"
                              "0  story  Old line. [id 03-007]\r\n"
                              "1  story  New line. [id 03-008]\r\n"
                              "2  story  [choice] Which? [id 03-009]\n"
                              "      A  This [id 03-010]\n"
                              "      B  That => popularity +1 \"Popularity +1\" [id 03-011]\n"
                              "3  end");
    // Read again, the words are the same and the file needs nothing more.
    const story::chapter again = parse(written);
    EXPECT_EQ(story::with_line_ids(again, written), written);
    const auto before = texts_of(c), after = texts_of(again);
    // Only the words are compared, as the second reading has ids the first had not. The sizes must
    // match first, or the loop could read past the end of after.
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(before[i].text, after[i].text);
}

} // namespace
