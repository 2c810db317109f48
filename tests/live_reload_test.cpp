// Live reload, played through the headless platform: a chapter file is changed on disk while
// its chapter is on screen and read again. A rewritten line shows on the same frame with the
// same state; a broken edit keeps the chapter that passed and lists the problem with its
// file and line; a frame that has gone puts the story on the nearest one still there.
#include "engine/message_box.hpp"
#include "game/live_reload.hpp"
#include "game/reload_problems_box.hpp"
#include "support.hpp"
#include "writer_fixture.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace testing_support;

const std::string chapter_text = R"(chapter 2
title "Reload"
music bgm_calm_night
0  story  [backdrop 12] First.
1  Sophia  [followers] We posted a photo.
2  story  [choice] Pick.
      A  Left   => sophia_love +1 "Sophia Love +1"
      B  Right
3  reply player
      A  Left.
      B  Right.
4  Sophia  The line on screen.
5  story  Next line.
6  end
)";

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// The chapter in a folder of its own, played up to the line at frame 4 with option A.
struct reload_run {
    std::filesystem::path dir = temp_dir("live-reload");
    std::filesystem::path file = dir / "chapter_02.story";
    std::unique_ptr<game::game_data> data;
    std::unique_ptr<headless::session> s;
    std::unique_ptr<game::live_reload> reload;

    reload_run() {
        write(chapter_text);
        auto loaded = story::load_chapters(dir, fixture_names());
        EXPECT_TRUE(loaded.problems.empty());
        data = fixture_data(std::move(loaded.chapters));
        s = std::make_unique<headless::session>(*data, dir / "savegame.ini", 9);
        reload = std::make_unique<game::live_reload>(
            s->game(), *data, game::chapter_source{dir, "chapters", fixture_names(), nullptr});
        s->game().start_at("myroom_chapter_02");
        s->tap(790, 470, 3); // frame 0
        s->tap(790, 470, 3); // frame 1: a photo is posted, followers are drawn
        s->tap(790, 470, 3); // the choice
        press(*s, "button_choice_a", 12);
        s->tap(790, 470, 5); // frame 4
    }
    void write(const std::string& text) const {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }
    const story::runner& story() { return *story_on_screen(*s); }
};

TEST(LiveReload, ARewrittenLineShowsOnTheSameFrameWithTheSameState) {
    reload_run r;
    ASSERT_EQ(r.story().dialogue(), "The line on screen.");
    const state::game_state before = r.s->state();
    const int frame = r.story().frame();
    const long long ticks = r.story().ticks();
    const std::size_t entries = r.story().journal().entries.size();
    ASSERT_GT(before.followers, 452); // the draw the replay must give again
    ASSERT_EQ(before.sophia_love, 1);
    r.s->audio.calls.clear();

    r.write(replaced(chapter_text, "The line on screen.", "The line, rewritten."));
    const game::reload_outcome out = r.reload->reload();

    EXPECT_EQ(out.what, game::reload_outcome::result::reloaded);
    EXPECT_TRUE(out.problems.empty());
    EXPECT_TRUE(out.same_place) << out.summary();
    EXPECT_EQ(out.chapter, 2);
    EXPECT_EQ(out.frame, frame);
    EXPECT_EQ(r.story().dialogue(), "The line, rewritten.");
    EXPECT_EQ(r.story().frame(), frame);
    EXPECT_EQ(r.story().ticks(), ticks);
    EXPECT_EQ(r.story().journal().entries.size(), entries);
    EXPECT_TRUE(r.s->state() == before);
    EXPECT_FALSE(r.s->world().active_modal());
    // The replay is silent; then the chapter's track starts again at the player's volume.
    const auto& calls = r.s->audio.calls;
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(calls.end() - 3, calls.end()),
              (std::vector<std::string>{"stop", "loop:bgm_calm_night", "gain:1"}));
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "gain:0"), 1);

    // The story goes on in the new text.
    r.s->tap(790, 470, 2);
    EXPECT_EQ(r.story().dialogue(), "Next line.");
}

TEST(LiveReload, ABrokenEditKeepsTheChapterThatPassedAndListsTheProblem) {
    reload_run r;
    const story::runner* before = &r.story();
    const state::game_state state = r.s->state();

    // Line 13 names a speaker the game does not have.
    r.write(replaced(chapter_text, "5  story  Next line.", "5  nobody  Next line."));
    const game::reload_outcome out = r.reload->reload();

    EXPECT_EQ(out.what, game::reload_outcome::result::kept_old);
    ASSERT_FALSE(out.problems.empty());
    EXPECT_EQ(out.problems.front().file, "chapters/chapter_02.story");
    EXPECT_EQ(out.problems.front().line, 13);
    const auto* box = r.s->world().active_modal_as<game::reload_problems_box>();
    ASSERT_NE(box, nullptr);
    engine::display_list shown;
    box->draw(shown);
    const auto lines = texts(shown);
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& t) {
                               return t.rfind("chapters/chapter_02.story:13: ", 0) == 0;
                           }),
              lines.end());

    // The same chapter goes on once the box is closed: the old next line.
    r.s->tap(400, 240, 2);
    EXPECT_FALSE(r.s->world().active_modal());
    EXPECT_EQ(&r.story(), before);
    EXPECT_TRUE(r.s->state() == state);
    r.s->tap(790, 470, 2);
    EXPECT_EQ(r.story().dialogue(), "Next line.");
}

TEST(LiveReload, WhenTheFrameHasGoneTheStoryStandsOnTheNearestOneStillThere) {
    reload_run r;
    // The writer takes the choice and its reply out and numbers the frames after it anew.
    r.write(R"(chapter 2
title "Reload"
music bgm_calm_night
0  story  [backdrop 12] First.
1  Sophia  [followers] We posted a photo.
2  Sophia  The line on screen.
3  story  Next line.
4  end
)");
    const game::reload_outcome out = r.reload->reload();
    EXPECT_EQ(out.what, game::reload_outcome::result::reloaded);
    EXPECT_FALSE(out.same_place);
    // The tap at frame 2 still finds a block; the press on the choice finds none.
    EXPECT_EQ(out.frame, 3);
    EXPECT_EQ(r.story().dialogue(), "The line on screen.");
    EXPECT_EQ(r.s->state().sophia_love, 0);
}

TEST(LiveReload, WaitsForABoxOnScreenToClose) {
    reload_run r;
    r.s->world().open_modal(std::make_unique<engine::message_box>("a box"));
    r.write(replaced(chapter_text, "The line on screen.", "Rewritten while the box was up."));
    game::reload_outcome out = r.reload->reload();
    EXPECT_EQ(out.what, game::reload_outcome::result::waiting);
    EXPECT_FALSE(r.reload->poll(out)); // the box is still open
    r.s->tap(400, 240, 1);
    ASSERT_TRUE(r.reload->poll(out));
    EXPECT_EQ(out.what, game::reload_outcome::result::reloaded);
    EXPECT_EQ(r.story().dialogue(), "Rewritten while the box was up.");
}

} // namespace
