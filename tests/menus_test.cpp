// The screens around the story, played headless: logo, title, main menu, credits, closing.
#include "engine/question_box.hpp"
#include "screens/menu_objects.hpp"
#include "state/save_file.hpp"
#include "support.hpp"

#include <gtest/gtest.h>

namespace {

using namespace testing_support;

// One line, then the end: three taps take the story from the start of such a chapter to whatever
// follows it. The heading needs about 60 characters even with the longest int, so it fits the
// buffer.
std::string chapter_script(int n) {
    char head[128];
    std::snprintf(head, sizeof head, "chapter %d\ntitle \"Fixture\"\nmusic bgm_calm_night\n", n);
    return std::string(head) + "0  story  One line.\n1  end\n";
}

// s is declared last and so destroyed first, before the data it was made from; keep that order.
struct menus {
    std::unique_ptr<game::game_data> data;
    std::filesystem::path save;
    std::unique_ptr<headless::session> s;
    // The default chapters include 18 for the developer key and 19 as the last one. There is no
    // 20, so a save at 20 stands for a finished story. start() leaves the logo on screen, which is
    // where to_menu begins.
    explicit menus(const char* name, std::vector<int> chapters = {1, 14, 15, 18, 19}) {
        std::vector<story::chapter> list;
        for (int n : chapters)
            list.push_back(parse(chapter_script(n)));
        data = fixture_data(std::move(list));
        save = temp_dir(name) / "savegame.ini";
        s = std::make_unique<headless::session>(*data, save);
        s->game().start();
    }
    // Call it before to_menu, as the tests do, so that the menu comes up with the saved look and
    // chapter. A failed ASSERT ends only this helper, not the test that called it.
    void saved_chapter(double n) {
        state::game_state st;
        st.current_chapter = n;
        st.player_name = "Ana";
        st.player_look = 2;
        // Written as this copy of the game writes it, holding the save folder's lock.
        ASSERT_TRUE(state::save_game(st, save, &s->game().save_lock()));
    }
    void to_menu() {
        s->tap(400, 240); // skips the logo
        s->tap(400, 240); // leaves the title
        ASSERT_EQ(s->world().screen(), screens::main_menu);
    }
    bool has(const char* kind) { return s->world().count(kind) > 0; }
    int count(const std::string& call) {
        return static_cast<int>(std::count(s->audio.calls.begin(), s->audio.calls.end(), call));
    }
};

TEST(Menus, TheLogoPlaysOnceThenTheTitleStartsTheMenuMusic) {
    menus m("logo");
    EXPECT_EQ(m.s->world().screen(), screens::logo_screen);
    // 16 / 0.2 is 80 ticks, so the screen is checked one tick before that and one tick after.
    m.s->step(79);
    EXPECT_EQ(m.s->world().screen(), screens::logo_screen);
    m.s->step(2); // 16 pictures at 0.2 a tick
    EXPECT_EQ(m.s->world().screen(), screens::title_screen);
    EXPECT_EQ(m.s->audio.calls.back(), "loop:bgm_menu");
}

TEST(Menus, FirstStartWithNoSaveHasNoLinksAndContinueStartsChapterOne) {
    menus m("first");
    m.to_menu();
    EXPECT_FALSE(m.has("button_main_twitter"));
    EXPECT_FALSE(m.has("button_main_facebook"));
    EXPECT_EQ(m.s->state().player_name, "Player");
    press(*m.s, "button_continue");
    EXPECT_EQ(m.s->world().screen(), "myroom_chapter_01");
    EXPECT_EQ(m.s->state().followers, 452);
}

struct link_case {
    double chapter;
    bool links;
};

TEST(Menus, TheLinksShowFromChapterFifteenAlsoAfterTheCredits) {
    // 14 and 15 stand on either side of the limit, 19 is the last chapter and 20 a finished story.
    // Each case gets a session and a save of its own.
    for (const link_case c : {link_case{14, false}, {15, true}, {19, true}, {20, true}}) {
        menus m("links");
        m.saved_chapter(c.chapter);
        m.to_menu();
        EXPECT_EQ(m.has("button_main_twitter"), c.links) << c.chapter;
        EXPECT_EQ(m.has("button_main_facebook"), c.links) << c.chapter;
        EXPECT_EQ(m.s->world().find("head_player_menu")->sub_image, 2) << "the saved look";
        press(*m.s, "button_credits");
        ASSERT_EQ(m.s->world().screen(), screens::credits_screen);
        press(*m.s, "button_credits_twitter"); // opens the page and returns in the same tap
        EXPECT_EQ(m.s->links.opened.back(), "https://twitter.example/studio");
        ASSERT_EQ(m.s->world().screen(), screens::main_menu);
        // The credits took the menu's place in between, so this checks the links on a second entry
        // to the menu.
        EXPECT_EQ(m.has("button_main_twitter"), c.links) << c.chapter;
        if (c.links) {
            press(*m.s, "button_main_facebook");
            EXPECT_EQ(m.s->links.opened.back(), "https://facebook.example/studio");
            EXPECT_EQ(m.s->world().screen(), screens::main_menu);
        }
        EXPECT_EQ(m.count("loop:bgm_menu"), 1) << "the menu music never restarts";
    }
}

TEST(Menus, ContinueAfterTheLastChapterStaysAndNewGameStillStarts) {
    menus m("twenty");
    m.saved_chapter(20);
    m.to_menu();
    press(*m.s, "button_continue");
    EXPECT_EQ(m.s->world().screen(), screens::main_menu);
    // The button's own sound is the last call, so no chapter music has started.
    EXPECT_EQ(m.s->audio.calls.back(), "once:sfx_button");
    EXPECT_EQ(m.s->ads.log.calls.back(), "remove_banner");
    // Over a finished story New Game asks first; starting anew starts chapter 1.
    press(*m.s, "button_newgame");
    ASSERT_NE(m.s->world().active_modal_as<engine::question_box>(), nullptr);
    m.s->tap(300, 300, 2); // "Start anew"
    EXPECT_EQ(m.s->world().screen(), "myroom_chapter_01");
    // The save held "Ana" at chapter 20; neither value may carry over into the new story.
    EXPECT_EQ(m.s->state().player_name, "Player");
    EXPECT_EQ(m.s->state().current_chapter, 1);
}

TEST(Menus, TheSoundToggleFollowsTheSettingAndNewGameKeepsIt) {
    menus m("sound");
    m.to_menu();
    EXPECT_EQ(m.s->world().find("button_sound")->sub_image, 1);
    press(*m.s, "button_sound");
    EXPECT_EQ(m.s->world().find("button_sound")->sub_image, 0);
    EXPECT_EQ(m.s->audio.gain, 0);
    press(*m.s, "button_sound");
    EXPECT_EQ(m.s->world().find("button_sound")->sub_image, 1);
    EXPECT_EQ(m.s->audio.gain, 1);
    // The sound is on again by now, so this third press turns it off. A new game that reset the
    // volume would then fail the checks below.
    press(*m.s, "button_sound");
    press(*m.s, "button_newgame");
    EXPECT_EQ(m.s->state().master_volume, 0);
    EXPECT_EQ(m.s->audio.gain, 0);
}

TEST(Menus, ButtonsFadeInButTakePressesAtOnce) {
    menus m("fade");
    m.to_menu();
    EXPECT_LT(m.s->world().find("button_newgame")->opacity, 0.1);
    // Pressed while the opacity is still under 0.1. With no finished story to lose, New Game asks
    // nothing and goes straight to chapter 1.
    press(*m.s, "button_newgame");
    EXPECT_EQ(m.s->world().screen(), "myroom_chapter_01");
}

TEST(Menus, ThePulsesSwingBetweenTheirBounds) {
    menus m("pulse");
    m.to_menu();
    // Both start outside the swing, so the first sample replaces them. The expected bounds lie
    // 0.051 on either side of 0.7, and the 400 ticks must be enough to meet both ends.
    double low = 9, high = 0;
    for (int i = 0; i < 400; ++i) {
        m.s->step();
        const double x = m.s->world().find("menu_title")->scale.x;
        low = std::min(low, x);
        high = std::max(high, x);
    }
    EXPECT_NEAR(low, 0.649, 0.0015);
    EXPECT_NEAR(high, 0.751, 0.0015);
}

TEST(Menus, TheDeveloperKeyThenContinueOpensChapterEighteen) {
    menus m("key-a");
    m.to_menu();
    // The key brings up a box, so Continue is pressed only after Enter has closed it. There is no
    // save here: without the key, Continue would open chapter 1.
    m.s->key(65);
    m.s->key(engine::keys::enter); // closes the box
    press(*m.s, "button_continue");
    EXPECT_EQ(m.s->world().screen(), "myroom_chapter_18");
}

TEST(Menus, TheLastChapterLeadsToTheClosingCardThenCreditsThenTheMenu) {
    menus m("closing");
    m.s->game().start_at("myroom_chapter_19");
    m.s->tap(790, 470);
    m.s->tap(790, 470); // the end frame
    // Progress moves to 20 on the end frame already, before the tap that leaves the chapter.
    EXPECT_EQ(m.s->state().current_chapter, 20);
    m.s->tap(790, 470);
    EXPECT_EQ(m.s->world().screen(), screens::closing_screen);
    // Taken before the tap, so that a stop or a new track on the way to the credits would change
    // the number.
    const auto calls = m.s->audio.calls.size();
    m.s->tap(400, 240);
    EXPECT_EQ(m.s->world().screen(), screens::credits_screen);
    EXPECT_EQ(m.s->audio.calls.size(), calls) << "the chapter's music runs on";
    m.s->tap(400, 240);
    EXPECT_EQ(m.s->world().screen(), screens::main_menu);
    EXPECT_EQ(m.s->audio.calls.back(), "loop:bgm_menu");
}

TEST(Menus, BackOnTheTitleEndsTheGame) {
    menus m("title-back");
    m.s->tap(400, 240);
    ASSERT_EQ(m.s->world().screen(), screens::title_screen);
    m.s->key(8);
    EXPECT_TRUE(m.s->world().ended());
}

} // namespace

// The closing card's and the credits card's hints name what the player presses with: "Tap"
// to a finger (and before anything is pressed), "Click" to a mouse, Enter to the keyboard
// and A to a pad.
TEST(Menus, TheCardsHintsNameWhatThePlayerPressesWith) {
    // One way of pressing, and the words both cards must show after it. press works the session
    // with that device alone, since the device decides the hint.
    struct reached {
        const char* how;
        std::function<void(headless::session&)> press;
        const char* closing;
        const char* credits;
    };
    // The keyboard case presses Space while the cards say Enter: the hint goes by the kind of
    // device, not by the very key that was pressed.
    const reached cases[] = {
        {"finger",
         [](headless::session& s) {
             s.world().queue(engine::finger_tap_at(790, 470));
             s.step();
         },
         "Tap to continue", "Tap anywhere to return"},
        {"mouse", [](headless::session& s) { s.click(790, 470); }, "Click to continue",
         "Click anywhere to return"},
        {"keyboard", [](headless::session& s) { s.key(engine::keys::space); }, "Press Enter",
         "Press Enter to return"},
        {"pad", [](headless::session& s) { s.key(engine::keys::pad_a); }, "Press A",
         "Press A to return"},
    };
    // Looks for the whole text among one frame's drawing commands; a longer text that contains it
    // does not count.
    auto drawn = [](headless::session& s, const char* text) {
        for (const auto& c : s.world().frame().commands())
            if (const auto* t = std::get_if<engine::draw_text>(&c); t && t->text == text)
                return true;
        return false;
    };
    // Each way of pressing gets a new session, so the device of the case before cannot shape the
    // hint.
    for (const reached& r : cases) {
        SCOPED_TRACE(r.how);
        menus m("card-hints");
        m.s->game().start_at("myroom_chapter_19");
        for (int i = 0; i < 3; ++i)
            r.press(*m.s); // the line, the end frame, the closing card
        ASSERT_EQ(m.s->world().screen(), screens::closing_screen);
        m.s->step(120); // the card has faded in
        EXPECT_TRUE(drawn(*m.s, r.closing));
        // The same device leaves the closing card, so no other comes in before the credits' hint
        // is checked.
        r.press(*m.s);
        ASSERT_EQ(m.s->world().screen(), screens::credits_screen);
        m.s->step(120);
        EXPECT_TRUE(drawn(*m.s, r.credits));
    }
}
