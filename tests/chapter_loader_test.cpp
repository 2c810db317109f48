// Broken chapter scripts: each problem is named with its file and line, all of a file at once.
#include "state/saved_numbers.hpp"
#include "story/chapter_checker.hpp"
#include "story/chapter_loader.hpp"
#include "support.hpp"

#include <gtest/gtest.h>

namespace {

using namespace testing_support;

const std::string head = "chapter 3\ntitle \"Fixture\"\nmusic bgm_calm_night\n";

// Two tests share this row type but compare differently: the first looks for `message` somewhere
// in the joined output, while the second requires it to equal the whole text of the only problem.
struct broken {
    const char* what;
    std::string body;    // after the three lines of the head
    const char* message; // a part of the expected message, with its line
};

TEST(Loader, NamesTheFileTheLineAndWhatWasExpected) {
    const std::vector<broken> cases{
        {"unknown speaker", "0  Bob  Hello.\n1  end\n", "x.story:4: unknown speaker `Bob`"},
        {"unknown step", "0  story  [dance] Hello.\n1  end\n", "x.story:4: unknown step [dance]"},
        {"unknown track", "0  story  [music bgm_jazz] Hello.\n1  end\n",
         "x.story:4: unknown track `bgm_jazz`"},
        {"unknown sound", "0  story  [sound sfx_boom] Hello.\n1  end\n",
         "x.story:4: unknown sound effect `sfx_boom`"},
        {"backdrop without a picture", "0  story  [backdrop 7] Hello.\n1  end\n",
         "x.story:4: there is no backdrop 7"},
        {"not a frame number", "0  story  Hi.\n1x  story  Hello.\n2  end\n",
         "x.story:5: a block starts with its story frame"},
        {"no end frame", "0  story  Hello.\n", "no end frame"},
        {"something after the end", "0  story  Hello.\n1  end\n2  story  More.\n",
         "x.story:6: nothing may follow the end frame"},
        {"else with no if", "0  story  Hello.\n0  else  story  Hi.\n1  end\n",
         "x.story:5: `else` must follow a block with `if`"},
        {"bad love gate", "0  if chris_love < 2  story  Hello.\n1  end\n",
         "x.story:4: a love gate reads"},
        {"friend score in a gate", "0  if chris_friend > 0  story  Hello.\n1  end\n",
         "x.story:4: a gate tests A, B, C or a love score"},
        {"one option", "0  story  [choice] Pick.\n      A  Only\n1  end\n",
         "x.story:4: a choice offers two or three options"},
        {"options out of order",
         "0  story  [choice] Pick.\n      B  Second\n      A  First\n1  end\n",
         "x.story:5: the options of a choice are written A, B and then C"},
        {"bad change",
         "0  story  [choice] Pick.\n      A  One  => charm +1\n      B  Two\n1  end\n",
         "x.story:5: expected changes such as"},
        {"notification without quotes",
         "0  story  [choice] Pick.\n      A  One  => popularity +1 \"Popularity\n      B  Two\n1  "
         "end\n",
         "x.story:5: the notification is written in double quotes"},
        {"variant letter", "0  story\n      D  Hello.\n1  end\n",
         "x.story:5: an indented line starts with the option"},
        {"line and variants", "0  story  Hello.\n      A  Hi.\n1  end\n",
         "x.story:5: the block at line 4 has its own line"},
        {"no line", "0  story\n1  end\n", "x.story:4: frame 0 has no line"},
        {"title without quotes", "", "x.story:2: expected the title in double quotes"},
    };
    for (const auto& c : cases) {
        std::string text = head + c.body;
        if (std::string(c.what) == "title without quotes")
            text = "chapter 3\ntitle Fixture\nmusic bgm_calm_night\n0  story  Hi.\n1  end\n";
        // The parser fills a list that the caller owns. A new list for each row keeps a message
        // from an earlier row from satisfying the search below.
        std::vector<engine::diagnostic> problems;
        const auto chapter = story::parse_chapter(text, "x.story", fixture_names(), problems);
        EXPECT_FALSE(chapter.has_value()) << c.what;
        std::string all;
        // One mistake may lead to more than one message, so they are joined and the row only asks
        // that its own be among them.
        for (const auto& line : engine::text_lines(problems))
            all += line + "\n";
        EXPECT_NE(all.find(c.message), std::string::npos) << c.what << ": got\n" << all;
    }
}

TEST(Loader, ListsTheNamesTheGameHasInItsMessages) {
    story::known_names names;
    // `story` is not in this set, yet the expected messages list it ahead of Ann and Bea: the
    // narrator is a speaker whatever names the game has.
    names.speakers = {"Ann", "Bea"};
    names.tracks = {"bgm_one", "bgm_two"};
    names.sounds = {"sfx_pop"};
    // The numbers leave a gap on purpose. 1, 2 and 3 are told as the range 1-3 and 7 stands alone,
    // while the 5 used below falls between them.
    names.backdrops = {1, 2, 3, 7};
    const std::string small_head = "chapter 3\ntitle \"Fixture\"\nmusic bgm_one\n";
    const std::vector<broken> cases{
        {"unknown track", "0  story  [music bgm_jazz] Hi.\n1  end\n",
         "x.story:4: unknown track `bgm_jazz`; the tracks are bgm_one, bgm_two"},
        {"unknown sound", "0  story  [sound sfx_boom] Hi.\n1  end\n",
         "x.story:4: unknown sound effect `sfx_boom`; the effects are sfx_pop"},
        {"unknown speaker", "0  Cy  Hi.\n1  end\n",
         "x.story:4: unknown speaker `Cy`; speakers are story, Ann, Bea"},
        {"unknown variant speaker", "0  story\n      A  [speaker Cy] Hi.\n1  end\n",
         "x.story:5: unknown speaker `Cy`; speakers are story, Ann, Bea"},
        {"backdrop without a picture", "0  story  [backdrop 5] Hi.\n1  end\n",
         "x.story:4: there is no backdrop 5 (no picture for it); the backdrops are 1-3, 7"},
    };
    for (const auto& c : cases) {
        std::vector<engine::diagnostic> problems;
        story::parse_chapter(small_head + c.body, "x.story", names, problems);
        // The count must be exactly one, and it is asserted because the next line reads the first
        // element.
        ASSERT_EQ(problems.size(), 1u) << c.what;
        EXPECT_EQ(engine::to_text(problems[0]), c.message) << c.what;
    }
}

TEST(Loader, NamesTheLoveScoresAGateMayTestFromTheTableOfSavedNumbers) {
    std::vector<engine::diagnostic> problems;
    story::parse_chapter(head + "0  if cory_love > 0  story  Hi.\n1  end\n", "x.story",
                         fixture_names(), problems);
    ASSERT_EQ(problems.size(), 1u);
    // The list of scores comes from the same function the state code offers, so a score added to
    // the table changes both sides together. Only `message` is compared here, without the file and
    // line.
    EXPECT_EQ(problems[0].message, "a gate tests A, B, C or a love score (" +
                                       state::gated_love_scores() + "), found `cory_love`");
}

TEST(Loader, ReportsEveryProblemOfAFileTogether) {
    std::vector<engine::diagnostic> problems;
    story::parse_chapter(
        head + "0  Bob  Hi.\n1  story  [dance] Hi.\n2  story  [music nope] Hi.\n3  end\n",
        "x.story", fixture_names(), problems);
    EXPECT_EQ(problems.size(), 3u);
}

TEST(Loader, KeepsTheTitlesBlanksAndImpliesTheFixedFrames) {
    const auto c =
        parse("chapter 5\ntitle \"  Land Ho\"\nmusic bgm_possible\n0  story  Hi.\n1  end\n");
    EXPECT_EQ(c.title, "  Land Ho");
    EXPECT_EQ(c.label, "Chapter 05");
    EXPECT_EQ(c.end_frame, 1);
    // The script writes one line and an end, yet there are three tap blocks. The last is added by
    // the parser and opens the screen of the next chapter, 5 + 1 written with two digits. The size
    // is asserted before `back()` is used.
    ASSERT_EQ(c.tap.size(), 3u);
    EXPECT_EQ(std::get<story::steps::open_screen>(c.tap.back().steps.at(0)).name,
              "myroom_chapter_06");
    // Chapter 19 is the exception to counting up: it leads to the closing screen instead of to a
    // chapter 20.
    const auto last =
        parse("chapter 19\ntitle \"End\"\nmusic bgm_possible\n0  story  Hi.\n1  end\n");
    EXPECT_EQ(std::get<story::steps::open_screen>(last.tap.back().steps.at(0)).name,
              "myroom_staytuned");
}

// Unlike the rows of `broken`, these scripts are well formed and must parse. What is wrong shows
// only when the paths through the frames are followed.
struct unsound {
    const char* what;
    std::string body;
    const char* message;
};

TEST(Checker, ProvesEveryPathThroughTheChapter) {
    const std::vector<unsound> cases{
        {"a missing frame", "0  story  One.\n2  story  Three.\n3  end\n",
         "x.story:4: no block can run at frame 1"},
        {"two blocks for a frame", "0  story  One.\n0  Sophia  Also one.\n1  end\n",
         "x.story:5: a second block can run at frame 0"},
        {"a choice with no reply",
         "0  story  [choice] Pick.\n      A  One\n      B  Two\n1  story  Next.\n2  end\n",
         "the choice at frame 0 has no reply at frame 1"},
        {"a reply missing an option",
         "0  story  [choice] Pick.\n      A  One\n      B  Two\n1  reply player\n      A  "
         "First.\n2  end\n",
         "x.story:7: no variant for option B, which the choice at frame 0 offers"},
        {"a gate for an option not offered",
         "0  story  [choice] Pick.\n      A  One\n      B  Two\n1  reply player\n      A  First.\n "
         "     B  Second.\n"
         "2  if A  story  A path.\n2  if B  story  B path.\n2  if C  story  C path.\n3  end\n",
         "x.story:12: this block never runs on any path"},
        {"a gate that misses an option",
         "0  story  [choice] Pick.\n      A  One\n      B  Two\n1  reply player\n      A  First.\n "
         "     B  Second.\n"
         "2  if A  story  A path.\n3  end\n",
         "x.story:10: no block can run at frame 2 when `if B` holds"},
        {"a love gate with one case", "0  if chris_love > 0  story  Hi.\n1  end\n",
         "x.story:4: no block can run at frame 0 when `if chris_love = 0` holds"},
        {"a reply nobody reaches", "0  story  One.\n1  reply story\n      A  Two.\n2  end\n",
         "x.story:5: no block can run at frame 1: a reply runs only right after a choice"},
    };
    for (const auto& c : cases) {
        std::vector<engine::diagnostic> problems;
        const auto chapter =
            story::parse_chapter(head + c.body, "x.story", fixture_names(), problems);
        // The checker needs a parsed chapter, so a row that fails to parse stops the test here
        // with its first problem, before the optional is dereferenced.
        ASSERT_TRUE(chapter.has_value())
            << c.what << ": " << (problems.empty() ? "" : engine::to_text(problems[0]));
        std::string all;
        // The null second argument leaves out the measuring of lines against the dialogue box, so
        // only the paths are checked.
        for (const auto& line : engine::text_lines(story::check_chapter(*chapter, nullptr)))
            all += line + "\n";
        EXPECT_NE(all.find(c.message), std::string::npos) << c.what << ": got\n" << all;
    }
}

// The line is compared apart from the text here, so `message` carries no file name or line, unlike
// in the two structs above.
struct one_fault {
    const char* what;
    std::string body;
    int line;
    const char* message; // the start of the one message
};

// However many paths run into a fault, and whatever follows it, the checker tells it once.
TEST(Checker, TellsEachFaultOnceOnTheLineToChange) {
    const std::string three_options = "1  story  [choice] Pick.\n" // line 5
                                      "      A  One  => chris_love +1\n"
                                      "      B  Two  => sophia_love +1\n"
                                      "      C  Three\n"
                                      "2  reply player\n" // line 9
                                      "      A  a\n      B  b\n      C  c\n"
                                      "3  if chris_love > 0  story  Chris.\n" // line 13
                                      "3  else  story  Not Chris.\n";
    const std::vector<one_fault> cases{
        {"a missing frame after a choice and love gates",
         "0  story  Start.\n" + three_options +
             "4  story  Four.\n5  story  Five.\n7  story  Seven.\n"
             "8  if sophia_love > 0  story  Eight.\n8  else  story  Eight too.\n9  end\n",
         16, "no block can run at frame 6: none is written for it; write `6  SPEAKER  TEXT`"},
        {"a frame number written twice",
         "0  story  Start.\n1  story  One.\n1  story  Two.\n2  story  Three.\n3  end\n", 6,
         "a second block can run at frame 1; the first is at line 5: if this one comes next, "
         "number it 2"},
        {"a choice with no reply",
         "0  story  Start.\n1  story  [choice] Pick.\n      A  One  => chris_love +1\n"
         "      B  Two\n      C  Three\n2  story  Two.\n"
         "3  if chris_love > 0  story  x.\n3  else  story  y.\n4  end\n",
         5,
         "the choice at frame 1 has no reply at frame 2: write `2  reply SPEAKER` with a "
         "variant for A, B and C"},
        {"a gate missing one option under every love case",
         "0  story  Start.\n" + three_options + "4  if A  story  A.\n4  if B  story  B.\n5  end\n",
         16, "no block can run at frame 4 when `if C` holds: add `4  if C  SPEAKER  TEXT`"},
        {"a reply missing a variant on every path",
         "0  story  [choice] Pick.\n      A  One  => chris_love +1\n      B  Two\n"
         "1  reply player\n      A  a\n2  if chris_love > 0  story  x.\n2  else  story  y.\n"
         "3  end\n",
         7, "no variant for option B, which the choice at frame 0 offers"},
    };
    for (const auto& c : cases) {
        const auto chapter = parse(head + c.body, "x.story");
        const auto problems = story::check_chapter(chapter, nullptr);
        std::string all;
        for (const auto& line : engine::text_lines(problems))
            all += line + "\n";
        ASSERT_EQ(problems.size(), 1u) << c.what << ": got\n" << all;
        EXPECT_EQ(problems[0].line, c.line) << c.what << ": got\n" << all;
        // Searching backwards from position 0 can match only at the very start, so this tests that
        // the message begins with the expected text.
        EXPECT_EQ(problems[0].message.rfind(c.message, 0), 0u) << c.what << ": got\n" << all;
    }
}

TEST(Checker, GoesOnPastAFaultAndFindsTheNextOne) {
    const auto c = parse(head + "0  story  One.\n"                    // line 4
                                "2  story  Three.\n3  story  Four.\n" // frame 1 is missing
                                "4  story  Five.\n4  story  Six.\n"   // frame 4 twice
                                "5  story  [choice] Pick.\n      A  One\n      B  Two\n"
                                "7  end\n"); // no reply at 6
    const auto problems = story::check_chapter(c, nullptr);
    std::vector<std::pair<int, std::string>> found;
    // Each message is cut at its first colon, which drops the advice on how to repair the script
    // and keeps the statement of the fault. A message without a colon would be kept whole.
    for (const auto& p : problems)
        found.emplace_back(p.line, p.message.substr(0, p.message.find(':')));
    const std::vector<std::pair<int, std::string>> expected{
        {4, "no block can run at frame 1"},
        {8, "a second block can run at frame 4; the first is at line 7"},
        {9, "the choice at frame 5 has no reply at frame 6"},
    };
    // Comparing the whole list checks the order and the number of problems as well as their text.
    EXPECT_EQ(found, expected);
}

TEST(Checker, KnowsEveryLoveScoreAGateMayTest) {
    for (const auto& row : state::saved_numbers) {
        if (!row.gated)
            continue;
        const std::string score(row.key);
        // No choice in this script changes the score, and still both blocks must count as
        // reachable: the checker has to consider a gated score as either zero or above zero from
        // the first frame on.
        const auto both = parse(head + "0  if " + score +
                                " > 0  story  Yes.\n0  else  story  No.\n" + "1  end\n");
        EXPECT_TRUE(story::check_chapter(both, nullptr).empty()) << score;
        // Without the `else` the case of a zero score has no block, which must give one problem
        // that names this very score.
        const auto one = parse(head + "0  if " + score + " > 0  story  Yes.\n1  end\n");
        const auto problems = story::check_chapter(one, nullptr);
        ASSERT_EQ(problems.size(), 1u) << score;
        EXPECT_NE(problems[0].message.find("when `if " + score + " = 0` holds"), std::string::npos)
            << problems[0].message;
    }
}

TEST(Checker, AcceptsNestedAndCompoundGatesAndTheDoubleFrame) {
    // Frame 1 holds a reply and a tap block, which must not count as two blocks for one frame. At
    // frame 2 each option splits on a different score, A on chris_love and B on chandra_love, so
    // exactly one of the four gates holds on any path.
    const auto c = parse(head + R"(0  story  [choice] Pick.
      A  One  => popularity +1 "Popularity +1"
      B  Two
1  reply player
      A  First.
      B  Second.
1  Sophia  A tap during the wait shows this instead.
2  if A and chris_love = 0  Chris  Path one.
2  if A and chris_love > 0  Chris  Path two.
2  if B and chandra_love = 0  Chris  Path three.
2  if B and chandra_love > 0  Chandra  Path four.
3  if chandra_love > 0 and isaac_love > 0  Chandra  Both.
3  else  Chandra  Otherwise.
4  end
)");
    const auto problems = story::check_chapter(c, nullptr);
    // The streamed text is evaluated only when the expectation fails, so `front()` is not called
    // on an empty list.
    EXPECT_TRUE(problems.empty()) << engine::to_text(problems.front());
}

TEST(Checker, MeasuresLinesAgainstTheBox) {
    const auto c =
        parse(head + "0  story  short\n1  story  " + std::string(400, 'w') + "\n2  end\n");
    story::box_fit fit;
    // Every character counts as 10 units, so the result depends on the length of the text and not
    // on a font. The 400 letters measure 4000 units and have no blank to break at.
    fit.width = [](std::string_view s) { return 10.0 * static_cast<double>(s.size()); };
    const auto problems = story::check_chapter(c, &fit);
    ASSERT_EQ(problems.size(), 1u);
    const std::string text = engine::to_text(problems[0]);
    EXPECT_NE(text.find("fixture.story:5: the line takes 6 text lines"), std::string::npos) << text;
}

TEST(Checker, MeasuresTheLineAsShownWithTheFollowerCountFilledIn) {
    // Thirty marks take five text lines as written, two once each is a four-digit count.
    std::string text;
    // As written, each mark with its blank has 12 characters, 360 in all or 3600 units. With a
    // four-digit count it has 5, which makes 150 characters or 1500 units.
    for (int i = 0; i < 30; ++i)
        text += "{followers} ";
    const auto c = parse(head + "0  story  " + text + "\n1  end\n");
    story::box_fit fit;
    fit.width = [](std::string_view s) { return 10.0 * static_cast<double>(s.size()); };
    EXPECT_TRUE(story::check_chapter(c, &fit).empty());
}

} // namespace

namespace {

// The box-fit check measures every kind of line the dialogue box shows: a plain line, each
// reply of a choice, each variant of a line, and the look picker's line. Each is written
// first as long as the box holds, then one word longer; only the longer one is told, on its
// own line of the file.
TEST(Checker, EveryKindOfLineIsMeasuredAgainstTheDialogueBox) {
    const auto width = [](std::string_view text) { return 10.0 * text.size(); };
    story::box_fit fit;
    fit.width = width;
    std::string longest = "word";
    // A plain line grown until the checker tells it: the last length it accepted.
    auto told = [&](const std::string& text) {
        const story::chapter c = parse("chapter 1\ntitle \"Fit\"\nmusic bgm_calm_night\n"
                                       "0  story  " +
                                       text + "\n1  end\n");
        return !story::check_lines_fit(c, fit).empty();
    };
    // `longest` is always a text the checker accepted, and each round adds five characters. The
    // loop ends at the first refusal, so the limit of the box is found by trying and need not be
    // written into the test.
    while (!told(longest + " word"))
        longest += " word";
    ASSERT_GT(longest.size(), 200u) << "the box holds more than one text line";
    // This is the same text the loop last saw refused, one word past the limit.
    const std::string too_long = longest + " word";
    struct kind {
        const char* what;
        // A plain function pointer can hold only lambdas that capture nothing, so the text under
        // test has to come in as the argument.
        std::string (*chapter)(const std::string& text);
        int line; // where the line stands in the file
    };
    const kind kinds[] = {
        {"a reply",
         [](const std::string& text) {
             return "chapter 1\ntitle \"Fit\"\nmusic bgm_calm_night\n"
                    "0  story  [choice] Pick.\n      A  Left\n      B  Right\n"
                    "1  reply player\n      A  Fine.\n      B  " +
                    text + "\n2  end\n";
         },
         9},
        {"a variant",
         [](const std::string& text) {
             return "chapter 1\ntitle \"Fit\"\nmusic bgm_calm_night\n"
                    "0  story  [choice] Pick.\n      A  Left\n      B  Right\n"
                    "1  reply player\n      A  Fine.\n      B  Fine.\n"
                    "2  Sophia\n      A  Left then.\n      B  " +
                    text + "\n3  end\n";
         },
         12},
        {"the look picker's line",
         [](const std::string& text) {
             return "chapter 1\ntitle \"Fit\"\nmusic bgm_calm_night\n"
                    "0  story  [look] " +
                    text + "\n1  end\n";
         },
         4},
    };
    for (const kind& k : kinds) {
        SCOPED_TRACE(k.what);
        // The limit was found with a plain line, and each other kind must accept exactly that
        // length. A kind measured against a different width would fail here or on the longer text
        // below.
        EXPECT_TRUE(story::check_lines_fit(parse(k.chapter(longest)), fit).empty());
        const auto problems = story::check_lines_fit(parse(k.chapter(too_long)), fit);
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].line, k.line);
    }
}

} // namespace

namespace {

// A chapter's blocks are found by frame from an index made when it is read: in the order
// the script writes them, the choice of a frame with its options, the next frame that has
// a block; and a script changed after it was read is searched rather than looked up in an
// index that no longer fits it.
TEST(Loader, FindsEachFramesBlocksInTheScriptsOrderAlsoAfterAChange) {
    story::chapter c = parse(R"(chapter 2
title " Index"
music bgm_possible_tropical
0  story  Start.
1  story  [choice] Pick one.
      A  First
      B  Second
2  reply story
      A  One.
      B  Two.
2  story  Tapped during the wait.
3  if A  story  First path.
3  else  story  Other path.
9  story  After a gap.
10 end
)");
    auto lines_at = [&](int frame) {
        std::vector<int> lines;
        // The callback notes each block and refuses it by returning false, so the search goes on
        // through all blocks of the frame. Line numbers serve as the identity of the blocks, in
        // the order they were visited.
        c.first_at(c.tap, frame, [&](const story::block& b) {
            lines.push_back(b.line);
            return false;
        });
        return lines;
    };
    ASSERT_TRUE(c.tap_index.holds(c.tap));
    EXPECT_EQ(lines_at(3), (std::vector<int>{12, 13}));
    EXPECT_EQ(lines_at(4), std::vector<int>{});
    ASSERT_NE(c.choice_at(1), nullptr);
    EXPECT_EQ(c.choice_at(1)->size(), 2u);
    // Frame 2 has a reply and a tap block but no choice, which must give null and not an empty
    // list of options.
    EXPECT_EQ(c.choice_at(2), nullptr);
    // The search starts after the given frame: 3 has blocks of its own, yet the answer is 9,
    // across the gap. Past the last block the answer is -1.
    EXPECT_EQ(c.next_tap_frame(3), 9);
    EXPECT_EQ(c.next_tap_frame(11), -1);
    // Replies are kept in a list apart from the tap blocks, so the tap block that shares frame 2
    // cannot be found here. Accepting everything returns the first match.
    const story::block* reply = c.first_at(c.reply, 2, [](const story::block&) { return true; });
    ASSERT_NE(reply, nullptr);
    EXPECT_TRUE(reply->reply);

    story::block extra;
    extra.frame = 3;
    // The script has only 15 lines, so 99 marks the added block clearly in the results below.
    extra.line = 99;
    extra.steps.emplace_back(story::steps::advance{});
    // Inserting at the front moves every other tap block one place along, so positions noted when
    // the script was read no longer fit. The index must notice this and not answer from them.
    c.tap.insert(c.tap.begin(), extra);
    EXPECT_FALSE(c.tap_index.holds(c.tap));
    EXPECT_EQ(lines_at(3), (std::vector<int>{99, 12, 13}));
    extra.frame = 5;
    // This block for frame 5 goes behind the end of the script, so the list is no longer sorted by
    // frame. The next frame after 3 must be the smallest one above it, 5, and not the 9 that
    // stands earlier in the list.
    c.tap.push_back(extra);
    EXPECT_EQ(c.next_tap_frame(3), 5);
    // Rebuilding the index must give the same answers as the search did, also for a list that is
    // out of order.
    c.index_frames();
    EXPECT_EQ(lines_at(3), (std::vector<int>{99, 12, 13}));
    EXPECT_EQ(c.next_tap_frame(3), 5);
}

} // namespace
