// The game state: its starting values, New Game, and the three keys every screen answers.
#include "engine/message_box.hpp"
#include "screens/menu_objects.hpp"
#include "state/save_file.hpp"
#include "support.hpp"

#include <gtest/gtest.h>

namespace {

using namespace testing_support;

// A tap on frame 0 leads to frame 1, which the developer key's test counts; frame 2 ends the
// chapter.
const char* one_line_chapter = R"(chapter 1
title " Fixture"
music bgm_possible
0  story  [backdrop 9] The first line.
1  Sophia  The second line.
2  end
)";

TEST(GameState, StartsWithTheGameStartValuesAndTheAdvertisingService) {
    auto data = fixture_data({parse(one_line_chapter)});
    headless::session s(*data, temp_dir("start") / "savegame.ini");
    s.game().start();
    const auto& st = s.state();
    EXPECT_EQ(st.followers, 452);
    EXPECT_EQ(st.popularity, 1);
    EXPECT_EQ(st.player_name, "Player");
    EXPECT_EQ(st.current_chapter, 1);
    EXPECT_EQ(st.master_volume, 1);
    EXPECT_EQ(st.temp_choice, 0);
    EXPECT_EQ(st.chris_love, 0);
    // front() demands that starting the service is the very first advertising call, so a banner
    // asked for earlier would fail here.
    EXPECT_EQ(s.ads.log.calls.front(), "start:0123456789abcdef0123456789abcdef");
    EXPECT_EQ(s.world().screen(), screens::logo_screen);
}

TEST(GameState, NewGameResetsThePlayThroughAndKeepsTheRest) {
    state::game_state s;
    // Each field gets a value unlike its starting one, so both a missed reset and an unwanted one
    // show: followers must go from 900 back to 452, while master_volume must stay 0 and not return
    // to 1.
    s.current_frame = 12;
    s.choice_a = "left";
    s.notification_message = "Popularity +1";
    s.temp_choice = 2;
    s.master_volume = 0;
    s.chris_love = 2;
    s.lily_friend = 1;
    s.player_name = "Sam";
    s.player_look = 3;
    s.followers = 900;
    s.popularity = 7;
    s.current_chapter = 12;
    // The chapter goes from 12 to 1 but the frame stays 12, so a caller cannot count on this call
    // to rewind the story.
    state::store_reset(s);
    EXPECT_EQ(s.chris_love, 0);
    EXPECT_EQ(s.lily_friend, 0);
    EXPECT_EQ(s.player_name, "Player");
    EXPECT_EQ(s.player_look, 0);
    EXPECT_EQ(s.followers, 452);
    EXPECT_EQ(s.popularity, 1);
    EXPECT_EQ(s.current_chapter, 1);
    // kept
    EXPECT_EQ(s.current_frame, 12);
    EXPECT_EQ(s.choice_a, "left");
    EXPECT_EQ(s.notification_message, "Popularity +1");
    EXPECT_EQ(s.temp_choice, 2);
    EXPECT_EQ(s.master_volume, 0);
}

TEST(Keys, TheDeveloperKeyJumpsToChapterEighteenAndShowsTheLook) {
    auto data = fixture_data({parse(one_line_chapter)});
    headless::session s(*data, temp_dir("key-a") / "savegame.ini");
    s.game().start_at("myroom_chapter_01");
    // Set before the key is pressed, and unlike the starting 0, so the box's "2" can only come
    // from this value.
    s.state().player_look = 2;
    s.key(65);
    // Only the number jumps: the fixture has no chapter 18, and the screen is still chapter 1
    // below.
    EXPECT_EQ(s.state().current_chapter, 18);
    auto* box = s.world().active_modal_as<engine::message_box>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->message(), "2");
    // The box halts the game: taps do nothing until it is closed, then the screen stays.
    s.tap(400, 300);
    EXPECT_EQ(s.world().active_modal(), nullptr);
    // The first tap is used up by closing the box, so the frame is still 0; the second one moves
    // it to 1.
    EXPECT_EQ(s.state().current_frame, 0);
    EXPECT_EQ(s.world().screen(), "myroom_chapter_01");
    s.tap(400, 300);
    EXPECT_EQ(s.state().current_frame, 1);
}

TEST(Keys, EscapeEndsTheGame) {
    auto data = fixture_data({parse(one_line_chapter)});
    headless::session s(*data, temp_dir("escape") / "savegame.ini");
    s.game().start_at("myroom_chapter_01");
    s.key(27);
    // The key marks the world as ended and does not exit the process, so the test can still look
    // at it.
    EXPECT_TRUE(s.world().ended());
}

TEST(Keys, BackRestartsFromTheFirstScreenAndLeavesTheSave) {
    auto data = fixture_data({parse(one_line_chapter)});
    const auto save = temp_dir("back") / "savegame.ini";
    headless::session s(*data, save);
    s.game().start();
    s.tap(400, 240); // the logo
    s.tap(400, 240); // the title
    ASSERT_EQ(s.world().screen(), screens::main_menu);
    press(s, "button_sound");
    // Without the sound really off here, the checks for 1 after the restart would prove nothing.
    ASSERT_EQ(s.state().master_volume, 0);
    press(s, "button_newgame");
    s.tap(400, 300);
    s.tap(400, 300);
    s.state().popularity = 9; // gained in the chapter, never saved
    s.key(8);
    EXPECT_EQ(s.world().screen(), screens::logo_screen);
    EXPECT_EQ(s.state().popularity, 1);
    EXPECT_EQ(s.state().master_volume, 1);
    EXPECT_EQ(s.audio.gain, 1) << "a restart turns the sound back on";
    // back() demands that the service is started again after everything else in the log, so the
    // banner's removal, looked for anywhere in it, came earlier.
    EXPECT_EQ(s.ads.log.calls.back(), "start:0123456789abcdef0123456789abcdef");
    EXPECT_NE(std::find(s.ads.log.calls.begin(), s.ads.log.calls.end(), "remove_banner"),
              s.ads.log.calls.end());
    EXPECT_FALSE(std::filesystem::exists(save));
}

} // namespace
