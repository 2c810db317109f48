// The game's own chapters, played headless: every frame shows what its script says, the
// chapters follow on from each other, and the paths the players pick all reach the end.
#include "state/save_file.hpp"
#include "support.hpp"
#include "tools/player_bot.hpp"

#include <gtest/gtest.h>

namespace {

using namespace testing_support;

bool written(int chapter) {
    return real_data().sprites.find("spr_npc_player") && [&] {
        for (const auto& c : real_data().chapters)
            if (c.number == chapter)
                return true;
        return false;
    }();
}

// The line block of the tap script at `frame` with no gate, as written.
const story::block* plain_block(const story::chapter& c, int frame) {
    for (const auto& b : c.tap)
        if (b.frame == frame && b.conditions.empty() && !b.otherwise)
            return &b;
    return nullptr;
}

struct tap_through {
    int chapter;
    int end_frame;
};

// Chapters without choices: every tap moves one frame, no button ever shows, and each
// frame shows its speaker, line and backdrop.
TEST(Chapters, ChaptersWithoutChoicesTapThroughFrameByFrame) {
    for (const tap_through t : {tap_through{5, 40}, tap_through{6, 54}, tap_through{18, 56}}) {
        if (!written(t.chapter))
            continue;
        headless::session s(real_data(), temp_dir("tap-through") / "savegame.ini");
        s.game().start_at(story::chapter_screen_name(t.chapter));
        const story::chapter& c = *s.game().chapter(t.chapter);
        EXPECT_EQ(c.end_frame, t.end_frame);
        int backdrop = 4;
        for (int frame = 0; frame < t.end_frame; ++frame) {
            s.tap(790, 470);
            const story::block* b = plain_block(c, frame);
            ASSERT_NE(b, nullptr) << "chapter " << t.chapter << " frame " << frame;
            for (const auto& st : b->steps)
                if (const auto* bd = std::get_if<story::steps::backdrop>(&st))
                    backdrop = bd->number;
            const auto& ctl = *story_on_screen(s);
            EXPECT_EQ(ctl.character(), std::get<story::steps::speaker>(b->steps.at(1)).key)
                << frame;
            EXPECT_FALSE(ctl.dialogue().empty()) << frame;
            EXPECT_EQ(s.world().backdrop(), backdrop) << frame;
            EXPECT_EQ(s.world().count("button_choice_a"), 0);
            EXPECT_EQ(s.state().current_frame, frame + 1);
        }
        s.tap(790, 470); // the end frame
        EXPECT_EQ(s.state().current_chapter, t.chapter + 1);
        EXPECT_EQ(s.world().backdrop(), 4);
        EXPECT_EQ(story_on_screen(s)->dialogue(), "");
        state::game_state saved;
        state::load_game(saved, s.game().save_file());
        EXPECT_EQ(saved.current_chapter, t.chapter + 1);
        s.tap(790, 470);
        const std::string next = story::chapter_screen_name(t.chapter + 1);
        if (s.world().has_screen(next)) {
            EXPECT_EQ(s.world().screen(), next);
        }
    }
}

TEST(Chapters, ChapterSixNamesThePlayerAtFrameEighteen) {
    if (!written(6))
        GTEST_SKIP() << "chapter 6 is not written yet";
    headless::session s(real_data(), temp_dir("six") / "savegame.ini");
    s.game().start_at("myroom_chapter_06");
    s.state().player_name = "Quinn";
    for (int i = 0; i < 19; ++i)
        s.tap(790, 470);
    EXPECT_EQ(story_on_screen(s)->character(), "Sophia");
    EXPECT_NE(story_on_screen(s)->dialogue().find("Quinn"), std::string::npos);
}

// Every pick string plays from the logo to the last written chapter, and every save names
// the chapter that follows the one just ended. (The choices so far offer 3, 2, 3, 3, 2, 3,
// 2, 2 and 3 options.)
TEST(Chapters, TheWholeStoryPlaysFromTheTitleOnManyPaths) {
    for (const char* picks : {"AAAAAAAAA", "BBBBBBBBB", "CBCCBCBBC", "ABCABABAC"}) {
        headless::session s(real_data(), temp_dir("whole") / "savegame.ini", 5, /*house_ads=*/true);
        tools::bot_options options;
        options.picks = picks;
        options.name = "Kai";
        options.look = 1;
        tools::player_bot bot(s, options);
        std::vector<int> ended;
        bot.on_chapter_end = [&](int chapter) {
            ended.push_back(chapter);
            state::game_state saved;
            state::load_game(saved, s.game().save_file());
            EXPECT_EQ(saved.current_chapter, chapter + 1);
            EXPECT_EQ(saved.player_name, "Kai");
            EXPECT_EQ(saved.player_look, 1);
        };
        s.game().start();
        bot.play_until([] { return false; });
        EXPECT_TRUE(bot.stuck_reason.find("no screen named") != std::string::npos ||
                    bot.stuck_reason == "the story is over")
            << picks << ": " << bot.stuck_reason;
        ASSERT_FALSE(ended.empty());
        for (std::size_t i = 1; i < ended.size(); ++i)
            EXPECT_EQ(ended[i], ended[i - 1] + 1);
        const auto& ads = s.ads.log.calls;
        EXPECT_EQ(static_cast<std::size_t>(std::count(ads.begin(), ads.end(), "show")),
                  ended.size());
    }
}

} // namespace
