// The chapter runner, played headless from small fixture scripts: gates, replies, variants,
// the frames that hold both a reply and a tap block, and the end of a chapter.
#include "state/save_file.hpp"
#include "story/scene_drawing.hpp"
#include "support.hpp"

#include <gtest/gtest.h>

namespace {

using namespace testing_support;

// A chapter with every rule of the runner in it.
const char* rules = R"(chapter 2
title " Rules"
music bgm_possible_tropical
0  story  [backdrop 13] Narration first.
1  Sophia  [sound sfx_thud] A line with a thud.
2  story  [choice] Pick one.
      A  First   => sophia_love +1 "Sophia Love +1"
      B  Second  => popularity +2 "Popularity +2"
      C  Third
3  reply player
      A  I pick the first.
      B  [speaker Chris] Chris answers the second.
3  Sophia  A tap during the wait shows this line instead of the reply.
4  if A and sophia_love > 0  Sophia  Love path.
4  if B  Chris  Second path, {name}.
4  if C  story  Third path, {followers} followers.
5  story
      A  Variant A.
      B  Variant B.
6  if chandra_love > 0 and isaac_love > 0  Chandra  Both of us.
6  else  Chandra  Otherwise.
7  story  [music bgm_calm_night once] [backdrop 12] Quiet.
8  end
)";

// Members are built in declaration order, and the session takes the data and the save path, so
// both must stand above it. The chapter starts in the constructor body, once all three exist.
struct run {
    std::unique_ptr<game::game_data> data = fixture_data({parse(rules)});
    std::filesystem::path save = temp_dir("rules") / "savegame.ini";
    headless::session s{*data, save};
    run() { s.game().start_at("myroom_chapter_02"); }
    // Call this only while a story screen is up, since the result is dereferenced at once.
    const story::runner& c() { return *story_on_screen(s); }
    // The point lies beside the option buttons, so these taps advance the story or repeat a choice
    // frame but never pick an option.
    void taps(int n) {
        for (int i = 0; i < n; ++i)
            s.tap(790, 470);
    }
};

TEST(Runner, OpensOnItsTitleCardAndStartsItsMusic) {
    run r;
    r.s.step();
    // The title card comes before frame 0 has run. The first tap runs frame 0, so n taps run
    // frames 0 to n - 1 until a choice holds the story.
    EXPECT_EQ(r.s.state().current_chapter, 2);
    EXPECT_EQ(r.s.state().current_frame, 0);
    EXPECT_EQ(r.c().chapter_number(), "Chapter 02");
    EXPECT_EQ(r.c().chapter_title(), " Rules");
    EXPECT_EQ(r.s.audio.calls,
              (std::vector<std::string>{"stop", "gain:1", "stop", "loop:bgm_possible_tropical"}));
    EXPECT_EQ(r.s.ads.log.calls.back(), "load");
    EXPECT_EQ(texts(r.s.world().frame()), (std::vector<std::string>{"Chapter 02", " Rules"}));
    r.taps(1);
    EXPECT_EQ(r.c().dialogue(), "Narration first.");
    EXPECT_EQ(r.s.world().backdrop(), 13);
    r.taps(1);
    EXPECT_EQ(r.s.audio.calls.back(), "once:sfx_thud");
}

TEST(Runner, PressAppliesTheOptionOnceAndTheReplyShowsOnTheTenthTick) {
    run r;
    // Three taps run frames 0, 1 and 2, which puts the choice on screen.
    r.taps(3);
    ASSERT_EQ(r.s.world().count("button_choice_c"), 1);
    r.taps(10); // taps beside the buttons add buttons over the old ones, nothing else
    EXPECT_EQ(r.s.state().current_frame, 2);
    press(r.s, "button_choice_b", 0);
    r.s.step();
    // The extra taps stacked several layers of buttons, so a sum of zero shows that one press
    // clears every A and B button, not just the top pair.
    EXPECT_EQ(r.s.world().count("button_choice_a") + r.s.world().count("button_choice_b"), 0);
    EXPECT_EQ(r.s.state().popularity, 3);
    // The option is kept as an index from zero: A is 0, B is 1 and C is 2. The gates and variants
    // of later frames depend on it.
    EXPECT_EQ(r.s.state().temp_choice, 1);
    EXPECT_EQ(r.s.world().count("notification"), 1);
    EXPECT_EQ(r.s.state().notification_message, "Popularity +2");
    EXPECT_EQ(r.c().dialogue(), "Pick one.") << "the choice's line stays until the reply";
    r.s.step(9);
    EXPECT_EQ(r.c().dialogue(), "Pick one.");
    r.s.step(); // the tenth tick after the press
    EXPECT_EQ(r.c().dialogue(), "Chris answers the second.");
    EXPECT_EQ(r.c().character(), "Chris");
    // The press moves the story from frame 2 to 3 and the reply moves it on to 4, so the next tap
    // runs frame 4.
    EXPECT_EQ(r.s.state().current_frame, 4);
}

TEST(Runner, ATapDuringTheWaitAtADoubleFrameShowsTheTapBlock) {
    run r;
    r.taps(3);
    press(r.s, "button_choice_a");
    r.taps(1);
    EXPECT_EQ(r.c().dialogue(), "A tap during the wait shows this line instead of the reply.");
    // Twenty steps outlast the ten-tick wait, so a reply still pending would have replaced the
    // line by now.
    r.s.step(20);
    EXPECT_EQ(r.c().dialogue(), "A tap during the wait shows this line instead of the reply.")
        << "the reply is passed over";
    EXPECT_EQ(r.s.state().current_frame, 4);
}

struct path_case {
    const char* button;
    std::string frame4, frame5;
};

TEST(Runner, GatesAndVariantsFollowTheOptionAndTheScores) {
    const std::vector<path_case> cases{
        {"button_choice_a", "Love path.", "Variant A."},
        {"button_choice_b", "Second path, Robin.", "Variant B."},
        // No variant for C: the line on display stays.
        {"button_choice_c", "Third path, 452 followers.", "Third path, 452 followers."},
    };
    for (const auto& c : cases) {
        run r;
        // The name must be in place before frame 4 is shown, where option B's line puts it in for
        // {name}.
        r.s.state().player_name = "Robin";
        r.taps(3);
        // Eleven steps cover the press and the ten ticks of the wait, so the reply has come and
        // the three taps below run frames 4, 5 and 6.
        press(r.s, c.button, 11);
        r.taps(1);
        EXPECT_EQ(r.c().dialogue(), c.frame4) << c.button;
        r.taps(1);
        EXPECT_EQ(r.c().dialogue(), c.frame5) << c.button;
        r.taps(1);
        EXPECT_EQ(r.c().dialogue(), "Otherwise.") << c.button;
    }
}

TEST(Runner, TheCompoundGateNeedsBothScores) {
    // Chandra's score is 1 in both rounds and only Isaac's changes, from 0 to 1. The first round
    // therefore proves that one score alone does not open the gate.
    for (int both = 0; both < 2; ++both) {
        run r;
        r.taps(3);
        press(r.s, "button_choice_b", 11);
        r.s.state().chandra_love = 1;
        r.s.state().isaac_love = both;
        r.taps(3);
        EXPECT_EQ(r.c().dialogue(), both ? "Both of us." : "Otherwise.");
    }
}

TEST(Runner, ATapThatFindsNoBlockDoesNothing) {
    run r;
    r.taps(3);
    press(r.s, "button_choice_c", 1);
    r.s.state().temp_choice = 2;
    // The reply has no line for C: the reply frame still advances and leaves the line.
    r.s.step(10);
    EXPECT_EQ(r.c().dialogue(), "Pick one.");
    EXPECT_EQ(r.s.state().current_frame, 4);
    // The script ends at frame 8, so 40 matches neither a tap block nor a reply. Repeated taps
    // must leave the counter where it is.
    r.s.state().current_frame = 40; // no block anywhere
    r.taps(5);
    EXPECT_EQ(r.s.state().current_frame, 40);
}

TEST(Runner, TheEndFrameSavesAndTheNextTapOpensTheNextChapter) {
    run r;
    r.taps(3);
    press(r.s, "button_choice_a", 11);
    r.s.step(300); // the notification has faded
    r.taps(4);
    EXPECT_EQ(r.s.audio.calls.back(), "once:bgm_calm_night");
    r.taps(1);
    EXPECT_EQ(r.s.state().current_frame, 9);
    EXPECT_EQ(r.c().dialogue(), "");
    EXPECT_EQ(r.c().character(), "story");
    EXPECT_EQ(r.s.world().backdrop(), 4);
    EXPECT_EQ(r.s.state().current_chapter, 3);
    EXPECT_EQ(r.s.ads.log.calls.back(), "show");
    state::game_state saved;
    state::load_game(saved, r.save);
    EXPECT_EQ(saved.current_chapter, 3);
    EXPECT_EQ(saved.sophia_love, 1);
    // Nothing of the chapter but the backdrop is drawn; the shell marks that a tap goes on.
    for (const auto& cmd : r.s.world().frame().commands()) {
        const auto* mark = std::get_if<engine::draw_round_rect>(&cmd);
        EXPECT_TRUE(std::holds_alternative<engine::draw_clear>(cmd) ||
                    std::holds_alternative<engine::draw_backdrop>(cmd) ||
                    (mark && mark->area == story::tap_mark));
    }
    // Chapter 3 is not in this game: the tap reports it and stays, without a crash.
    r.taps(1);
    EXPECT_EQ(r.s.world().screen(), "myroom_chapter_02");
    ASSERT_FALSE(r.s.world().problems().empty());
    EXPECT_NE(r.s.world().problems().back().find("myroom_chapter_03"), std::string::npos);
}

} // namespace
