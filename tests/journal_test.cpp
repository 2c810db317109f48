// A chapter's journal, played again on the state the chapter started from, rebuilds the same
// game state, the same screen and the same journal: on every chapter, along several paths,
// stopped at the end, in the middle of a reply's wait and at a look or choice on display.
#include "support.hpp"
#include "tools/journal_replay.hpp"
#include "tools/player_bot.hpp"

#include <gtest/gtest.h>

namespace {

using namespace testing_support;

struct path {
    const char* picks;
    bool hurry;
    // Where to stop: at the chapter's end, or a few ticks into the wait after the first
    // press (or, in a chapter without a choice, halfway through it).
    bool stop_in_the_middle;
};

constexpr path paths[] = {
    {"AAAA", false, false},
    {"BBBB", true, false},
    {"CBAC", false, true},
    {"BCAB", true, true},
};

// Plays chapter `number` live along `p`, then replays its journal on a fresh game and
// compares everything.
void check(int number, const path& p) {
    SCOPED_TRACE("chapter " + std::to_string(number) + " picks " + p.picks +
                 (p.hurry ? " hurried" : "") + (p.stop_in_the_middle ? " stopped midway" : ""));
    headless::session live(real_data(), temp_dir("journal-live") / "savegame.ini", 77);
    tools::bot_options options;
    options.picks = p.picks;
    options.hurry = p.hurry;
    options.name = "Ines {followers}";
    options.look = 2;
    tools::player_bot bot(live, options);
    state::game_state from; // a state of its own, which the journal carries
    from.popularity = 3;
    from.chris_love = 1;
    from.notification_message = "Chris Love +1";
    live.game().start_at(story::chapter_screen_name(number), from);

    story::runner& story = *story_on_screen(live);
    const int halfway = story.data().end_frame / 2;
    const bool has_choice =
        std::any_of(story.data().tap.begin(), story.data().tap.end(), [&](const story::block& b) {
            return story.data().choice_at(b.frame) != nullptr;
        });
    if (p.stop_in_the_middle && has_choice) {
        ASSERT_TRUE(bot.play_until([&] { return !story.options().empty(); })) << bot.stuck_reason;
        press(live, "button_choice_a", 4); // the reply is on its way, six ticks to go
        ASSERT_TRUE(story.reply_pending());
    } else if (p.stop_in_the_middle) {
        ASSERT_TRUE(bot.play_until([&] { return story.frame() >= halfway; })) << bot.stuck_reason;
    } else {
        ASSERT_TRUE(bot.play_until([&] { return story.ended(); })) << bot.stuck_reason;
        while (live.world().active_modal())
            bot.move(); // the advert closes; the chapter's last picture stands
        live.step(37);
    }
    ASSERT_FALSE(live.world().active_modal());

    headless::session again(real_data(), temp_dir("journal-again") / "savegame.ini", 5);
    ASSERT_EQ(tools::replay_journal(again, story.journal(), story.ticks()), "");
    const story::runner* replayed = story_on_screen(again);
    ASSERT_NE(replayed, nullptr);
    EXPECT_EQ(replayed->ticks(), story.ticks());
    EXPECT_TRUE(again.state() == live.state());
    EXPECT_EQ(replayed->journal().entries, story.journal().entries);
    EXPECT_TRUE(again.world().frame() == live.world().frame())
        << "the screen differs: " << texts(again.world().frame()).size() << " texts against "
        << texts(live.world().frame()).size();
}

TEST(Journal, ReplayedOnItsStartStateItRebuildsStateAndScreenInEveryChapter) {
    for (const story::chapter& c : real_data().chapters)
        for (const path& p : paths)
            check(c.number, p);
}

TEST(Journal, RecordsTheNameTheDrawsAndWhatEachEntryLeft) {
    headless::session s(real_data(), temp_dir("journal-one") / "savegame.ini", 3);
    tools::bot_options options;
    options.name = "Quinn";
    options.picks = "B";
    tools::player_bot bot(s, options);
    s.game().start_at(story::chapter_screen_name(1));
    story::runner& story = *story_on_screen(s);
    ASSERT_TRUE(bot.play_until([&] { return story.ended(); })) << bot.stuck_reason;

    const story::journal& j = story.journal();
    EXPECT_EQ(j.chapter, 1);
    EXPECT_EQ(j.sounds, (std::vector<std::string>{"stop", "loop:bgm_possible"}));
    EXPECT_EQ(j.start.current_frame, 0);
    auto find = [&](story::journal_entry::kind what, int frame) {
        for (const auto& e : j.entries)
            if (e.what == what && e.frame == frame)
                return &e;
        return static_cast<const story::journal_entry*>(nullptr);
    };
    using kind = story::journal_entry::kind;
    ASSERT_NE(find(kind::tap, 3), nullptr);
    EXPECT_EQ(find(kind::tap, 3)->name, "Quinn");
    ASSERT_NE(find(kind::choose, 27), nullptr);
    EXPECT_EQ(find(kind::choose, 27)->option, 1);
    EXPECT_EQ(find(kind::choose, 27)->notes, (std::vector<std::string>{"Popularity +1"}));
    ASSERT_NE(find(kind::reply, 28), nullptr);
    const auto* gain = find(kind::tap, 53);
    ASSERT_NE(gain, nullptr);
    ASSERT_EQ(gain->draws.size(), 1u);
    EXPECT_GE(gain->draws[0], 3);
    EXPECT_LE(gain->draws[0], 8);
    const auto& last = j.entries.back();
    EXPECT_EQ(last.frame, story.data().end_frame);
    EXPECT_EQ(last.backdrop, story::end_backdrop);
    EXPECT_EQ(last.text, "");
    // Entries stand in the order they happened.
    for (std::size_t i = 1; i < j.entries.size(); ++i)
        EXPECT_LE(j.entries[i - 1].at, j.entries[i].at);
}

} // namespace
