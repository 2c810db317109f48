// Choices and what they do: the consequence rows, notifications, follower gains, and the
// look and name of chapter 1, played headless on the game's own chapter.
#include "engine/text_input_box.hpp"
#include "state/save_file.hpp"
#include "views/choice_buttons.hpp"
#include "support.hpp"
#include "tools/player_bot.hpp"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace testing_support;

// One option of one choice. A choice has as many rows as options, which the second test below
// relies on. changes lists the scores that move; those left out must stay as they were.
struct row {
    int chapter, frame;
    const char* option; // A, B, C
    std::map<std::string, int> changes;
    const char* notification; // "" for none
};

// What every option of the story changes, and the words it shows.
const std::vector<row> consequence_rows{
    {1, 27, "A", {{"popularity", 2}}, "Popularity +2"},
    {1, 27, "B", {{"popularity", 1}}, "Popularity +1"},
    {1, 27, "C", {{"popularity", 1}}, "Popularity +1"},
    {2, 23, "A", {{"sophia_friend", 1}}, "Sophia Friend +1"},
    {2, 23, "B", {{"sophia_love", 1}}, "Sophia Love +1"},
    {2, 30, "A", {}, ""},
    {2, 30, "B", {}, ""},
    {2, 30, "C", {}, ""},
    {3, 3, "A", {{"popularity", 1}}, "Popularity +1"},
    {3, 3, "B", {{"popularity", 2}}, "Popularity +2"},
    {3, 3, "C", {{"popularity", 1}}, "Popularity +1"},
    {3, 14, "A", {}, ""},
    {3, 14, "B", {}, ""},
    {3, 26, "A", {}, ""},
    {3, 26, "B", {}, ""},
    {3, 26, "C", {}, ""},
    {4, 15, "A", {{"chris_friend", 1}}, "Chris Friend +1"},
    {4, 15, "B", {{"chris_love", 1}}, "Chris Love +1"},
    {4, 53, "A", {{"popularity", 1}}, "popularity +1"},
    {4, 53, "B", {}, ""},
    {7, 5, "A", {}, ""},
    {7, 5, "B", {}, ""},
    {7, 5, "C", {}, ""},
    {8, 12, "A", {}, ""},
    {8, 12, "B", {}, ""},
    {8, 12, "C", {}, ""},
    {8, 43, "A", {{"sophia_friend", 1}}, "Sophia Friend +1"},
    {8, 43, "B", {{"sophia_love", 1}}, "Sophia Love +1"},
    {8, 52, "A", {{"chris_friend", 1}}, "Chris Friend +1"},
    {8, 52, "B", {{"chris_love", 1}}, "Chris love +1"},
    {9, 27, "A", {{"chandra_friend", 1}}, "Chandra Friend +1"},
    {9, 27, "B", {{"chandra_love", 1}}, "Chandra Love +1"},
    {10, 24, "A", {{"popularity", 3}}, ""},
    {10, 24, "B", {{"popularity", 1}}, ""},
    {10, 33, "A", {{"popularity", 2}}, "popularity +2"},
    {10, 33, "B", {}, ""},
    {11, 9, "A", {{"popularity", 1}}, "popularity +1"},
    {11, 9, "B", {}, ""},
    {11, 35, "A", {{"popularity", 1}}, "popularity +1"},
    {11, 35, "B", {}, ""},
    {12, 55, "A", {}, ""},
    {12, 55, "B", {}, ""},
    {13, 17, "A", {{"chris_friend", 1}}, "Chris Friend +1"},
    {13, 17, "B", {}, ""},
    {14, 12, "A", {{"popularity", 2}, {"lily_friend", 1}}, "Lily Friend +1"},
    {14, 12, "B", {{"popularity", 1}, {"sophia_friend", 1}}, "Sophia Friend +1"},
    {14, 60, "A", {}, ""},
    {14, 60, "B", {{"isaac_love", 1}}, "Isaac Love +1"},
    {15, 26, "A", {}, ""},
    {15, 26, "B", {}, ""},
    {16, 44, "A", {}, ""},
    {16, 44, "B", {}, ""},
    {17, 42, "A", {}, ""},
    {17, 42, "B", {}, ""},
    {19, 10, "A", {}, ""},
    {19, 10, "B", {}, ""},
};

// Presses each option of each row in a fresh game and compares the scores it leaves.
TEST(Consequences, EveryRowOfTheWrittenChaptersDoesWhatItSays) {
    game::game_data& data = real_data();
    int checked = 0;
    for (const row& r : consequence_rows) {
        headless::session s(data, temp_dir("rows") / "savegame.ini");
        const std::string screen = story::chapter_screen_name(r.chapter);
        if (!s.world().has_screen(screen))
            continue; // a chapter not written yet
        s.game().start_at(screen);
        const story::chapter* c = s.game().chapter(r.chapter);
        const auto* options = c->choice_at(r.frame);
        ASSERT_NE(options, nullptr)
            << "chapter " << r.chapter << " has no choice at frame " << r.frame;
        const int k = r.option[0] - 'A';
        ASSERT_LT(k, static_cast<int>(options->size()));
        const state::game_state before = s.state();
        // The chapter is not played up to the choice: the frame is set and the button put up by
        // hand, and the press then answers for that frame. The old message is cleared so that a
        // row without one can be told apart.
        s.state().current_frame = r.frame;
        s.state().notification_message.clear();
        s.world().create(std::make_unique<views::choice_button>(*story_on_screen(s), k));
        press(s, std::string("button_choice_") + static_cast<char>('a' + k));
        // All thirteen scores are compared, so an option that also moves one its row does not list
        // fails. For chapter 14, frame 12, A, popularity must rise by 2, lily_friend by 1 and the
        // other eleven by 0.
        const char* scores[] = {"popularity", "sophia_friend",  "sophia_love",  "chris_friend",
                                "chris_love", "chandra_friend", "chandra_love", "isaac_friend",
                                "isaac_love", "lily_friend",    "lily_love",    "cory_friend",
                                "cory_love"};
        for (const char* name : scores) {
            const double was = *state::score_by_name(before, name);
            const double now = *state::score_by_name(s.state(), name);
            const int expected = r.changes.count(name) ? r.changes.at(name) : 0;
            EXPECT_EQ(now - was, expected) << "chapter " << r.chapter << " frame " << r.frame << " "
                                           << r.option << " " << name;
        }
        EXPECT_EQ(s.state().temp_choice, k);
        // *r.notification is the first character, zero for an empty text. The scores do not decide
        // this: chapter 10, frame 24, A adds 3 to popularity and shows nothing.
        EXPECT_EQ(s.world().count("notification"), *r.notification ? 1 : 0);
        EXPECT_EQ(s.state().notification_message, r.notification)
            << "chapter " << r.chapter << " frame " << r.frame;
        ++checked;
    }
    // Since unwritten chapters are skipped, this keeps the test from passing with no row tried.
    EXPECT_GT(checked, 0);
}

TEST(Consequences, EveryChoiceOfTheWrittenChaptersHasItsRow) {
    // Goes the other way, from the chapters to the table, and so finds a choice without rows; a
    // row without a choice is found by the test above. Chapter 1, frame 27 counts 3 here.
    std::map<std::pair<int, int>, int> options_by_frame;
    for (const row& r : consequence_rows)
        ++options_by_frame[{r.chapter, r.frame}];
    for (const auto& c : real_data().chapters)
        for (const auto& b : c.tap)
            for (const auto& st : b.steps)
                if (const auto* offer = std::get_if<story::steps::offer_choices>(&st)) {
                    const auto it = options_by_frame.find({c.number, b.frame});
                    ASSERT_NE(it, options_by_frame.end())
                        << "chapter " << c.number << " offers a choice at frame " << b.frame;
                    EXPECT_EQ(static_cast<int>(offer->options.size()), it->second)
                        << "chapter " << c.number;
                }
}

TEST(Followers, AGainIsThreeToEightPlusThePopularity) {
    // The fixed seed makes the draws the same on each run, so the shares below cannot fail by
    // chance from time to time.
    headless::session s(real_data(), temp_dir("gain") / "savegame.ini", 2024);
    s.game().start_at(story::chapter_screen_name(1));
    story::runner& story = *story_on_screen(s);
    std::map<int, int> seen;
    const int draws = 60000;
    for (int i = 0; i < draws; ++i) {
        // Starting from 0, the followers after the call are the gain itself. Popularity, 5 on odd
        // draws and 1 on even ones, is then taken off, and both must leave the same 3 to 8.
        s.state().followers = 0;
        s.state().popularity = i % 2 ? 5 : 1;
        story.gain_random_followers();
        const int gain =
            static_cast<int>(s.state().followers) - static_cast<int>(s.state().popularity);
        ++seen[gain];
        ASSERT_EQ(s.state().notification_message,
                  "Gained Followers +" + std::to_string(static_cast<int>(s.state().followers)));
    }
    ASSERT_EQ(seen.begin()->first, 3);
    ASSERT_EQ(seen.rbegin()->first, 8);
    for (const auto& [n, count] : seen) {
        const double share = static_cast<double>(count) / draws;
        // The outer gains come half as often as the inner ones, as when a number drawn evenly from
        // 3 to 8 is rounded: 3 to 3.5 is a tenth of the range, 3.5 to 4.5 a fifth. Over 60000
        // draws a share strays by about 0.0016, well inside 0.01.
        EXPECT_NEAR(share, n == 3 || n == 8 ? 0.1 : 0.2, 0.01) << n;
    }
}

struct chapter_one {
    headless::session s{real_data(), temp_dir("chapter1") / "savegame.ini", 9};
    chapter_one() { s.game().start_at("myroom_chapter_01"); }
    const story::runner& c() { return *story_on_screen(s); }
    void tap() { s.tap(790, 470); }
    // Answers whatever waits before it taps: Confirm on the look, option A, Enter on the name as
    // offered. It can stop past f, as a press may move two frames (the look goes from 1 to 3), and
    // it gives up after 300 rounds without failing, so a caller that needs the exact frame has to
    // check it.
    void to_frame(int f) {
        for (int i = 0; i < 300 && s.state().current_frame < f; ++i) {
            if (s.world().count("button_confirm_look"))
                press(s, "button_confirm_look");
            else if (s.world().count("button_choice_a"))
                press(s, "button_choice_a", 11);
            else if (auto* box = s.world().active_modal_as<engine::text_input_box>(); box)
                s.key(engine::keys::enter);
            else
                tap();
        }
    }
};

TEST(ChapterOne, TheLookPickerStartsAtLookZeroAndWrapsAround) {
    chapter_one one;
    // A look of 2 held beforehand shows that the picker starts at 0: the first press must give 1,
    // not 3.
    one.s.state().player_look = 2;
    one.tap();
    EXPECT_NE(one.c().dialogue().find("#Tap Anywhere to Continue."), std::string::npos);
    EXPECT_EQ(one.s.world().backdrop(), 9);
    one.tap();
    ASSERT_EQ(one.s.world().count("player_look_choose"), 1);
    EXPECT_EQ(
        one.c().dialogue(),
        "Choose your look. Tap the character to change the current look. Tap Confirm when done.");
    const engine::sprite_info* picker = real_data().sprites.find("player_look_choose");
    ASSERT_NE(picker, nullptr);
    const int looks = picker->frames;
    ASSERT_GE(looks, 4);
    for (int i = 0; i < looks; ++i) {
        press(one.s, "player_look_choose");
        // With four looks the presses give 1, 2, 3 and 0, so the loop ends on look 0, the one
        // Confirm has to store.
        EXPECT_EQ(one.s.state().player_look, (i + 1) % looks);
    }
    one.tap(); // taps beside it change nothing
    EXPECT_EQ(one.s.world().count("player_look_choose"), 1);
    EXPECT_EQ(one.s.state().current_frame, 1);
    one.s.state().player_look = 3; // whatever was held, Confirm stores the look on show
    press(one.s, "button_confirm_look");
    EXPECT_EQ(one.s.state().player_look, 0);
    EXPECT_EQ(
        one.s.world().count("player_look_choose") + one.s.world().count("button_confirm_look"), 0);
    // The request to choose goes with the picker: the press also shows the next line.
    EXPECT_EQ(one.s.state().current_frame, 3);
    ASSERT_NE(story_on_screen(one.s), nullptr);
    EXPECT_EQ(story_on_screen(one.s)->character(), "player");
    EXPECT_EQ(story_on_screen(one.s)->dialogue().find("Tap the character"), std::string::npos);
}

// The middle of where a picture stands when placed at `at`.
engine::vec2 middle_of(const std::string& sprite, engine::vec2 at) {
    const engine::sprite_info* info = real_data().sprites.find(sprite);
    EXPECT_NE(info, nullptr) << sprite;
    // ASSERT cannot be used in a function that returns a value, so an unknown sprite is noted as a
    // failure and the given point goes back in place of a middle.
    if (!info)
        return at;
    // The origin is the point of the picture that lands on the given place. A 100 by 40 picture
    // with origin 0, 0 at 390, 200 has its middle at 440, 220.
    return {at.x - info->origin.x + info->width / 2, at.y - info->origin.y + info->height / 2};
}

// A tap that makes buttons appear presses none of them, though they appear under it: the
// player picks only what they have seen.
TEST(ChapterOne, ATapThatPutsUpButtonsPressesNoneOfThem) {
    chapter_one one;
    one.tap();
    ASSERT_EQ(one.s.state().current_frame, 1);
    // The place must be the one where the story puts Confirm: elsewhere the tap would miss the
    // button, and the checks after it would hold without trying anything.
    const engine::vec2 confirm = middle_of("button_confirm_look", {390, 200});
    one.s.tap(confirm.x, confirm.y);
    EXPECT_EQ(one.s.state().current_frame, 1) << "Confirm was pressed before it was seen";
    EXPECT_EQ(one.s.world().count("button_confirm_look"), 1);
    EXPECT_TRUE(one.c().look_picker_shown());

    one.to_frame(27);
    ASSERT_EQ(one.s.world().count("button_choice_a"), 0);
    const double popularity = one.s.state().popularity;
    const engine::vec2 a = middle_of("button_choice_a", {370, 200});
    one.s.tap(a.x, a.y);
    EXPECT_EQ(one.s.state().current_frame, 27) << "option A was picked before it was seen";
    EXPECT_EQ(one.s.state().popularity, popularity);
    EXPECT_EQ(one.s.world().count("button_choice_a"), 1);
    EXPECT_EQ(one.c().options().size(), 3u);
    // The next tap there is a press on the button on display.
    one.s.tap(a.x, a.y, 11);
    // The same point now hits option A, which also proves that the first tap was on it. Frame 29
    // means the reply has been shown as well.
    EXPECT_EQ(one.s.state().popularity, popularity + 2);
    EXPECT_EQ(one.s.state().current_frame, 29);
}

// The developer key sets the chapter a Continue would open; the choice on screen still
// answers the press: its option counts and its reply comes.
TEST(Keys, AChoiceAfterTheDeveloperKeyStillBringsItsReply) {
    chapter_one one;
    one.to_frame(27);
    one.tap();
    ASSERT_EQ(one.s.world().count("button_choice_b"), 1);
    // The key opens a box and Enter accepts what it offers. current_chapter is then 18 while
    // chapter 1 is on show, so a press looked up by current_chapter would search chapter 18, which
    // has no choice at frame 27.
    one.s.key(engine::keys::a);
    ASSERT_NE(one.s.world().active_modal(), nullptr);
    one.s.key(engine::keys::enter);
    EXPECT_EQ(one.s.state().current_chapter, 18);
    const double popularity = one.s.state().popularity;
    press(one.s, "button_choice_b", 11);
    EXPECT_EQ(one.s.state().temp_choice, 1);
    EXPECT_EQ(one.s.state().popularity, popularity + 1);
    EXPECT_EQ(one.s.state().notification_message, "Popularity +1");
    EXPECT_EQ(one.s.state().current_frame, 29) << "the reply never came";
    EXPECT_EQ(one.s.state().current_chapter, 18);
}

// A double tap on the line that opens the name box: the second tap of the same tick never
// reaches the story behind the box, and the name entered is the name frame's.
TEST(ChapterOne, ASecondTapInTheTickThatOpensTheNameBoxIsNotTheStorys) {
    chapter_one one;
    one.to_frame(3);
    // With 0 no tick passes after a tap, so both taps fall in the one tick that step() runs.
    one.s.tap(790, 470, 0);
    one.s.tap(790, 470, 0);
    one.s.step();
    ASSERT_NE(one.s.world().active_modal_as<engine::text_input_box>(), nullptr);
    EXPECT_EQ(one.s.state().current_frame, 4);
    one.s.type("Ada");
    one.s.key(engine::keys::enter);
    EXPECT_EQ(one.s.state().player_name, "PlayerAda");
    const auto& entries = one.c().journal().entries;
    ASSERT_FALSE(entries.empty());
    // Although the count has moved on to 4, the name is kept under frame 3, whose line asked for
    // it.
    EXPECT_EQ(entries.back().frame, 3);
    EXPECT_EQ(entries.back().name, "PlayerAda");
    EXPECT_EQ(one.s.state().current_frame, 4);
}

TEST(ChapterOne, TheNameEnteredGreetsThePlayerAndReturnsAtFrameFortyNine) {
    chapter_one one;
    one.to_frame(3);
    one.tap();
    auto* box = one.s.world().active_modal_as<engine::text_input_box>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "Player");
    for (int i = 0; i < 6; ++i)
        one.s.key(engine::keys::back);
    one.s.type("Zoë A");
    one.s.key(65); // the A key types; it never reaches the developer key
    one.s.key(engine::keys::enter);
    EXPECT_EQ(one.s.state().player_name, "Zoë A");
    // The developer key would have made this 18.
    EXPECT_EQ(one.s.state().current_chapter, 1);
    EXPECT_NE(one.c().dialogue().find("Zoë A"), std::string::npos) << one.c().dialogue();
    // current_frame is the next frame to show, so at 50 the line of frame 49 is on screen.
    one.to_frame(50);
    EXPECT_EQ(one.c().character(), "Lily");
    EXPECT_NE(one.c().dialogue().find("Zoë A"), std::string::npos) << one.c().dialogue();
}

TEST(ChapterOne, OptionAThenThePhotoGainsSixToElevenFollowers) {
    // The gain is random, so several seeds are tried. Popularity starts at 1 and option A adds 2;
    // the photo's 3 to 8 plus that 3 is the 6 to 11 checked, on top of the 452 followers held
    // before.
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        headless::session s(real_data(), temp_dir("option-a") / "savegame.ini", seed);
        tools::player_bot bot(s, {"A", std::nullopt, 0, false, false});
        s.game().start_at("myroom_chapter_01");
        ASSERT_TRUE(bot.play_until([&] { return s.state().current_frame >= 54; }));
        EXPECT_EQ(s.state().popularity, 3);
        EXPECT_GE(s.state().followers, 452 + 6);
        EXPECT_LE(s.state().followers, 452 + 11);
    }
}

TEST(ChapterOne, OptionBRisesFromTheBottomAndTheReplyFollows) {
    headless::session s(real_data(), temp_dir("option-b") / "savegame.ini", 3);
    tools::player_bot bot(s, {"B", std::nullopt, 0, false, false});
    s.game().start_at("myroom_chapter_01");
    ASSERT_TRUE(bot.play_until([&] { return s.world().count("button_choice_c") > 0; }));
    EXPECT_EQ(s.state().current_frame, 27);
    press(s, "button_choice_b", 0);
    s.step();
    auto* note = s.world().find("notification");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->pos, (engine::vec2{300, 499}));
    EXPECT_EQ(s.state().notification_message, "Popularity +1");
    EXPECT_EQ(s.state().popularity, 2);
    // A pixel a tick brings the notice from 499 to 400 in 99 ticks, still fully opaque. From then
    // on it loses 0.005 a tick, which takes 200 ticks from 1 to 0.
    s.step(99);
    EXPECT_EQ(note->pos.y, 400);
    EXPECT_EQ(note->opacity, 1);
    s.step(1);
    EXPECT_NEAR(note->opacity, 0.995, 1e-9);
    // The world has removed the notice by the end of this, so note must not be read again and the
    // count goes by name.
    s.step(200);
    EXPECT_EQ(s.world().count("notification"), 0);
    EXPECT_EQ(story_on_screen(s)->character(), "Sophia");
}

} // namespace
