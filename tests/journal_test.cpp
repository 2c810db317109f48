// A chapter's journal, played again on the state the chapter started from, rebuilds the same
// game state, the same screen and the same journal: on every chapter, along several paths,
// stopped at the end, in the middle of a reply's wait and at a look or choice on display.
// Going back and picking a chapter up again from a snapshot leave what playing the whole
// journal again leaves.
#include "story/resume_file.hpp"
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

// One game of a chapter, its runner keeping a snapshot every `spacing` entries (0: none).
struct played_game {
    played_game(int number, const path& p, std::size_t spacing, const std::string& name)
        : s(real_data(), temp_dir(name) / "savegame.ini", 41), bot(s, options_for(p)) {
        state::game_state from;
        from.popularity = 2;
        from.chris_love = 1;
        s.game().start_at(story::chapter_screen_name(number), from);
        story().keep_snapshots_every(spacing);
    }
    static tools::bot_options options_for(const path& p) {
        tools::bot_options options;
        options.picks = p.picks;
        options.hurry = p.hurry;
        options.name = "Noor";
        options.look = 3;
        return options;
    }
    story::runner& story() { return *story_on_screen(s); }

    headless::session s;
    tools::player_bot bot;
};

void expect_same(played_game& snap, played_game& full, const std::string& after) {
    SCOPED_TRACE(after);
    story::runner& a = snap.story();
    story::runner& b = full.story();
    EXPECT_TRUE(snap.s.state() == full.s.state());
    EXPECT_EQ(a.journal().entries, b.journal().entries);
    EXPECT_EQ(a.dialogue(), b.dialogue());
    EXPECT_EQ(a.options().size(), b.options().size());
    EXPECT_EQ(a.look_shown(), b.look_shown());
    EXPECT_EQ(a.reply_pending(), b.reply_pending());
    EXPECT_EQ(snap.s.audio.calls, full.s.audio.calls);
    EXPECT_TRUE(snap.s.world().frame() == full.s.world().frame())
        << "the screen differs: " << texts(snap.s.world().frame()).size() << " texts against "
        << texts(full.s.world().frame()).size();
}

// The same going back on both games, then the two compared.
template <class Back>
void go_back_both(played_game& snap, played_game& full, const std::string& what, Back&& back) {
    if (!snap.story().can_go_back())
        return;
    const std::optional<std::size_t> keep = back(snap.story());
    ASSERT_TRUE(keep.has_value());
    ASSERT_EQ(keep, back(full.story()));
    snap.story().go_back(*keep);
    full.story().go_back(*keep);
    snap.s.step(2);
    full.s.step(2);
    expect_same(snap, full, what + " (to " + std::to_string(*keep) + " entries)");
}

void check_snapshots(int number, const path& p) {
    SCOPED_TRACE("chapter " + std::to_string(number) + " picks " + p.picks +
                 (p.hurry ? " hurried" : ""));
    played_game snap(number, p, 3, "journal-snapshots");
    played_game full(number, p, 0, "journal-whole");
    const int end = snap.story().data().end_frame;
    for (played_game* g : {&snap, &full})
        ASSERT_TRUE(g->bot.play_until([&] { return g->story().frame() >= end; }))
            << g->bot.stuck_reason;
    expect_same(snap, full, "played to the last line");

    auto one_line = [](const story::runner& r) { return r.one_line_back(); };
    for (int i = 0; i < 3; ++i)
        go_back_both(snap, full, "one line back", one_line);
    go_back_both(snap, full, "to the middle of the history", [](const story::runner& r) {
        const auto lines = r.history();
        return std::optional<std::size_t>(lines.empty() ? 0 : lines[lines.size() / 2].keep);
    });
    // Played on from there (new snapshots on the way), and back again.
    for (int i = 0; i < 12 && !snap.story().ended(); ++i) {
        snap.bot.move();
        full.bot.move();
    }
    expect_same(snap, full, "played on");
    go_back_both(snap, full, "one line back after playing on", one_line);
    // A change from outside the story (the studio's test key moves the saved chapter) is not
    // in the journal: going back past the lines after it forgets it, snapshot or none.
    for (played_game* g : {&snap, &full}) {
        g->s.state().current_chapter = 18;
        for (int i = 0; i < 12 && !g->story().ended(); ++i)
            g->bot.move();
    }
    go_back_both(snap, full, "one line back after the test key", one_line);

    // Picked up again from the resume file, with snapshots and without.
    const std::optional<story::journal> kept =
        story::parse_resume(story::resume_text(snap.story().journal()));
    ASSERT_TRUE(kept.has_value());
    played_game snap_again(number, p, 3, "journal-snapshots-again");
    played_game full_again(number, p, 0, "journal-whole-again");
    ASSERT_TRUE(snap_again.story().resume(*kept));
    ASSERT_TRUE(full_again.story().resume(*kept));
    snap_again.s.step(2);
    full_again.s.step(2);
    expect_same(snap_again, full_again, "picked up again");
    go_back_both(snap_again, full_again, "one line back after picking up", one_line);
    go_back_both(snap_again, full_again, "to the title card",
                 [](const story::runner&) { return std::optional<std::size_t>(0); });
}

TEST(Journal, GoingBackOrPickingUpFromASnapshotLeavesWhatTheWholeJournalLeaves) {
    for (const story::chapter& c : real_data().chapters)
        for (const path& p : {paths[0], paths[1]})
            check_snapshots(c.number, p);
}

} // namespace
