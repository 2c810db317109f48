// Playing with keys and a pad, the history, going back and picking a chapter up again, all
// played headless on the game's own chapters.
#include "engine/key_controls.hpp"
#include "engine/question_box.hpp"
#include "state/save_file.hpp"
#include "story/name_rules.hpp"
#include "story/resume_file.hpp"
#include "support.hpp"
#include "tools/journal_replay.hpp"
#include "tools/player_bot.hpp"
#include "views/history_overlay.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace testing_support;
namespace keys = engine::keys;

struct game {
    explicit game(const std::string& name, std::uint64_t seed = 21)
        : dir(temp_dir(name)), s(real_data(), dir / "savegame.ini", seed) {}
    void at_chapter(int n, std::optional<state::game_state> from = {}) {
        s.game().start_at(story::chapter_screen_name(n), from);
    }
    story::runner& story() { return *story_on_screen(s); }
    // Taps (or presses Space) until `done` holds.
    void play_until(const std::function<bool()>& done, tools::bot_options o = {}) {
        tools::player_bot bot(s, o);
        ASSERT_TRUE(bot.play_until(done)) << bot.stuck_reason;
    }
    std::filesystem::path dir;
    headless::session s;
};

bool focus_ring_drawn(const engine::display_list& frame) {
    for (const auto& c : frame.commands())
        if (const auto* r = std::get_if<engine::draw_round_rect>(&c))
            if (!r->filled && r->fill == engine::colours::yellow)
                return true;
    return false;
}

// ---- keys and pad -----------------------------------------------------------------------

struct keyed_path {
    int chapter;
    const char* picks;
    bool hurry; // Space during the reply's wait: at the four frames with both blocks
};

// Space, 1, 2, 3, Right and Enter play every chapter exactly as taps do: the same journal,
// tick for tick, the same state and the same screen, also when a key comes during a
// reply's wait at the frames that hold both a reply and a tap block.
TEST(KeyPlay, PlayEveryChapterExactlyAsTaps) {
    const keyed_path paths[] = {{1, "B", false},   {1, "C", true},   {3, "ABC", true},
                                {3, "CAB", false}, {11, "AB", true}, {14, "BA", true},
                                {19, "A", true},   {19, "B", false}, {5, "", false}};
    for (const keyed_path& p : paths) {
        SCOPED_TRACE("chapter " + std::to_string(p.chapter) + " " + p.picks);
        tools::bot_options o;
        o.picks = p.picks;
        o.hurry = p.hurry;
        o.look = 2;
        o.name = "Kit";
        game tapped("keys-tapped"), keyed("keys-keyed");
        tapped.at_chapter(p.chapter);
        keyed.at_chapter(p.chapter);
        tapped.play_until([&] { return tapped.story().ended(); }, o);
        o.keys = true;
        keyed.play_until([&] { return keyed.story().ended(); }, o);
        EXPECT_EQ(keyed.story().journal().entries, tapped.story().journal().entries);
        EXPECT_TRUE(keyed.s.state() == tapped.s.state());
        EXPECT_TRUE(keyed.s.world().frame() == tapped.s.world().frame());
    }
}

TEST(KeyPlay, UpDownMoveAVisibleFocusThatEnterPressesAndATapHides) {
    game g("keys-focus");
    g.at_chapter(1);
    g.play_until([&] { return !g.story().options().empty(); });
    ASSERT_EQ(g.story().frame(), 27);
    const auto* controls =
        static_cast<const engine::key_controls*>(g.s.world().find(engine::key_controls::kind_name));
    EXPECT_FALSE(focus_ring_drawn(g.s.world().frame()));

    g.s.key(keys::enter); // shows the focus on A, picks nothing
    EXPECT_TRUE(controls->focus_shown());
    EXPECT_EQ(g.story().frame(), 27);
    EXPECT_TRUE(focus_ring_drawn(g.s.world().frame()));
    g.s.key(keys::down);
    g.s.key(keys::down);
    g.s.key(keys::down); // wraps round to A
    g.s.key(keys::up);   // and back to C
    EXPECT_EQ(controls->focused()->kind(), "button_choice_c");
    g.s.tap(790, 470); // a tap beside the buttons hides the focus
    EXPECT_FALSE(controls->focus_shown());
    EXPECT_FALSE(focus_ring_drawn(g.s.world().frame()));
    g.s.key(keys::down); // shows it again where it was
    g.s.key(keys::enter);
    EXPECT_EQ(g.s.state().temp_choice, 2);
    EXPECT_EQ(g.story().frame(), 28);
    EXPECT_TRUE(g.story().reply_pending());
}

TEST(KeyPlay, DigitsPickOnlyOptionsOnOffer) {
    game g("keys-digits");
    g.at_chapter(2);
    g.play_until([&] { return !g.story().options().empty(); });
    ASSERT_EQ(g.story().options().size(), 2u);
    g.s.key(keys::digit_1 + 2); // there is no C here
    EXPECT_EQ(g.story().frame(), 23);
    EXPECT_FALSE(g.story().options().empty());
    g.s.key(keys::digit_1 + 1);
    EXPECT_EQ(g.s.state().sophia_love, 1);
    EXPECT_EQ(g.story().frame(), 24);
}

TEST(KeyPlay, LeftAndRightTurnTheLookPickerAndEnterConfirms) {
    game g("keys-look");
    g.at_chapter(1);
    g.play_until([&] { return g.story().look_picker_shown(); });
    const int looks = g.s.world().sprites().find("player_look_choose")->frames;
    g.s.key(keys::left); // from look 0 back round to the last
    EXPECT_EQ(g.story().look_shown(), looks - 1);
    g.s.key(keys::right);
    g.s.key(keys::right);
    g.s.key(keys::pad_left);
    EXPECT_EQ(g.story().look_shown(), 0);
    g.s.key(keys::right);
    EXPECT_EQ(g.s.state().player_look, 1);
    g.s.key(keys::enter); // the focus shows on Confirm
    EXPECT_TRUE(g.story().look_picker_shown());
    g.s.key(keys::enter);
    EXPECT_FALSE(g.story().look_picker_shown());
    EXPECT_EQ(g.s.state().player_look, 1);
    EXPECT_GE(g.story().frame(), 2);
}

TEST(KeyPlay, MenusMoveWithUpAndDownAndPressWithEnter) {
    game g("keys-menu");
    g.s.game().start_at(story::main_menu);
    g.s.key(keys::down); // shows the focus on New Game
    g.s.key(keys::down);
    g.s.key(keys::down);
    g.s.key(keys::enter);
    EXPECT_EQ(g.s.world().screen(), story::credits_screen);
    g.s.key(keys::space); // a tap anywhere leads back to the menu
    EXPECT_EQ(g.s.world().screen(), story::main_menu);
    g.s.key(keys::pad_a); // a pad shows its focus at once: New Game
    EXPECT_EQ(g.s.world().screen(), story::chapter_screen_name(1));
}

TEST(KeyPlay, PadPlaysALineAChoiceAndGoesBack) {
    game g("pad");
    g.at_chapter(2);
    g.s.key(keys::pad_connected);
    g.s.key(keys::pad_a); // the title card gives way to the first line
    EXPECT_EQ(g.story().frame(), 1);
    g.play_until([&] { return !g.story().options().empty(); });
    g.s.key(keys::pad_down); // focus on B
    g.s.key(keys::pad_a);
    EXPECT_EQ(g.s.state().sophia_love, 1);
    g.s.step(10);
    EXPECT_EQ(g.story().frame(), 25);
    g.s.key(keys::pad_b); // back to the choice, to choose again
    EXPECT_EQ(g.story().frame(), 23);
    EXPECT_EQ(g.s.state().sophia_love, 0);
    EXPECT_EQ(g.story().options().size(), 2u);
    g.s.key(keys::pad_x);
    EXPECT_NE(g.s.world().active_modal_as<views::history_overlay>(), nullptr);
    g.s.key(keys::pad_x);
    EXPECT_EQ(g.s.world().active_modal(), nullptr);
}

// ---- history ------------------------------------------------------------------------------

// The lines a player has met so far, read from the transcript: every line that ran (a
// block run again at a choice or at the look picker shows the same line once), and the
// options chosen.
std::vector<std::string> lines_met(const story::journal& j) {
    std::vector<std::string> out;
    int last_frame = -1;
    for (const story::journal_entry& e : j.entries) {
        if (e.what == story::journal_entry::kind::choose) {
            out.push_back("> " + e.text.substr(2));
            last_frame = -1;
        } else if (e.what == story::journal_entry::kind::tap ||
                   e.what == story::journal_entry::kind::reply) {
            if (e.frame != last_frame && !e.text.empty())
                out.push_back(e.text);
            last_frame = e.frame;
        } else if (e.what == story::journal_entry::kind::confirm) {
            last_frame = -1;
        }
    }
    return out;
}

TEST(History, ListsTheLinesOfEveryPathOfChapterThreeNewestAtTheBottom) {
    for (const char* picks : {"AAA", "BBB", "CAC", "ABC", "CBB"}) {
        SCOPED_TRACE(picks);
        game g("history");
        g.at_chapter(3);
        tools::bot_options o;
        o.picks = picks;
        g.play_until([&] { return g.story().frame() >= 60; }, o);
        g.s.key(keys::h);
        const auto* h = g.s.world().active_modal_as<views::history_overlay>();
        ASSERT_NE(h, nullptr);
        std::vector<std::string> listed;
        for (const auto& r : h->rows())
            listed.push_back(r.choice ? "> " + r.text : r.text);
        EXPECT_EQ(listed, lines_met(g.story().journal()));
        ASSERT_FALSE(h->layout().empty());
        EXPECT_EQ(h->layout().back().index, h->rows().size() - 1);
        EXPECT_EQ(std::count_if(h->rows().begin(), h->rows().end(),
                                [](const auto& r) { return r.choice; }),
                  3);
        // The frozen game goes on where it was when the history closes.
        const int frame = g.story().frame();
        g.s.step(30);
        EXPECT_EQ(g.story().frame(), frame);
        g.s.key(keys::h);
        EXPECT_EQ(g.s.world().active_modal(), nullptr);
    }
}

TEST(History, OpensAndClosesWithTheWheelPageUpAndItsCloseControl) {
    game g("history-inputs");
    g.at_chapter(1);
    g.play_until([&] { return g.story().frame() >= 8; });
    auto open = [&] { return g.s.world().active_modal_as<views::history_overlay>(); };
    g.s.world().queue(engine::scroll(1));
    g.s.step();
    ASSERT_NE(open(), nullptr);
    g.s.world().queue(engine::scroll(1)); // further up, into older lines
    g.s.step();
    EXPECT_EQ(open()->scrolled(), 1u);
    g.s.world().queue(engine::scroll(-1));
    g.s.step();
    g.s.world().queue(engine::scroll(-1)); // past the newest line: closes
    g.s.step();
    EXPECT_EQ(open(), nullptr);
    g.s.key(keys::page_up);
    ASSERT_NE(open(), nullptr);
    const engine::rect close = views::history_overlay::close_control;
    g.s.tap((close.x1 + close.x2) / 2, (close.y1 + close.y2) / 2);
    EXPECT_EQ(open(), nullptr);
    EXPECT_EQ(g.story().frame(), 8) << "closing goes back nowhere";
    // Escape closes what is open, as in the settings and the advert; with nothing open it
    // ends the game.
    g.s.key(keys::h);
    ASSERT_NE(open(), nullptr);
    g.s.key(keys::escape);
    g.s.step();
    EXPECT_EQ(open(), nullptr);
    EXPECT_FALSE(g.s.world().ended());
    EXPECT_EQ(g.story().frame(), 8) << "closing goes back nowhere";
    g.s.key(keys::escape);
    g.s.step();
    EXPECT_TRUE(g.s.world().ended());
}

// ---- going back ---------------------------------------------------------------------------

// Replays `live`'s journal on a fresh game and compares it with the live game. Going back
// is a jump: the notifications still rising there are not raised again, so the screens are
// compared once those have faded.
void expect_replay_matches(game& live) {
    constexpr int fade_ticks = 301;
    live.s.step(fade_ticks);
    headless::session again(real_data(), temp_dir("back-replay") / "savegame.ini", 99);
    const story::runner& story = live.story();
    ASSERT_EQ(tools::replay_journal(again, story.journal(), story.ticks()), "");
    EXPECT_TRUE(again.state() == live.s.state());
    EXPECT_TRUE(again.world().frame() == live.s.world().frame());
}

TEST(GoingBack, AcrossAChoiceAndChoosingAgainIsAFreshPlayOfTheNewPath) {
    game g("back-choice", 5);
    g.at_chapter(2);
    tools::bot_options a;
    a.picks = "AA";
    g.play_until([&] { return g.story().frame() >= 28; }, a);
    ASSERT_EQ(g.s.state().sophia_friend, 1);
    const double followers_before_choice = g.s.state().followers; // frame 10 gained some
    // From the history, a tap on the line of the choice.
    g.s.key(keys::h);
    const auto* h = g.s.world().active_modal_as<views::history_overlay>();
    ASSERT_NE(h, nullptr);
    std::optional<engine::rect> choice_line;
    for (const auto& p : h->layout())
        if (h->rows()[p.index].choice)
            choice_line = p.area;
    ASSERT_TRUE(choice_line);
    g.s.tap(choice_line->x1 + 50, (choice_line->y1 + choice_line->y2) / 2);
    ASSERT_EQ(g.s.world().active_modal(), nullptr);
    EXPECT_EQ(g.story().frame(), 23);
    EXPECT_EQ(g.s.state().sophia_friend, 0) << "what the old path gained is gone";
    EXPECT_EQ(g.s.state().followers, followers_before_choice) << "the gain before is kept";
    EXPECT_EQ(g.story().options().size(), 2u);
    EXPECT_EQ(g.s.world().count("button_choice_a"), 1);
    EXPECT_EQ(g.s.world().count("notification"), 0);
    expect_replay_matches(g); // at the choice

    tools::bot_options b;
    b.picks = "BC";
    g.play_until([&] { return g.story().ended(); }, b);
    EXPECT_EQ(g.s.state().sophia_love, 1);
    EXPECT_EQ(g.s.state().sophia_friend, 0);
    expect_replay_matches(g);
}

TEST(GoingBack, OneLineAtATimeRestoresLineBackdropAndMusicDownToTheTitleCard) {
    game g("back-lines");
    g.at_chapter(2);
    g.play_until([&] { return g.story().frame() >= 20; });
    // What each line looked like as it was played.
    struct seen {
        int frame;
        std::string speaker, text;
        int backdrop;
        state::game_state state;
    };
    std::vector<seen> lines;
    {
        game again("back-lines-again");
        again.at_chapter(2);
        lines.push_back({0, "", "", again.s.world().backdrop(), again.s.state()});
        while (again.story().frame() < 20) {
            again.s.tap(790, 470);
            lines.push_back({again.story().frame(), again.story().character(),
                             again.story().dialogue(), again.s.world().backdrop(),
                             again.s.state()});
        }
    }
    const std::string music_at_start = g.story().journal().sounds.back();
    for (std::size_t i = lines.size() - 1; i-- > 0;) {
        g.s.key(keys::pointer_back);
        SCOPED_TRACE("back to frame " + std::to_string(lines[i].frame));
        EXPECT_EQ(g.story().frame(), lines[i].frame);
        EXPECT_EQ(g.story().dialogue(), lines[i].text);
        EXPECT_EQ(g.s.world().backdrop(), lines[i].backdrop);
        state::game_state expected = lines[i].state;
        expected.notification_message = g.s.state().notification_message;
        EXPECT_EQ(g.s.state().followers, expected.followers);
        EXPECT_EQ(g.s.state().popularity, expected.popularity);
    }
    EXPECT_EQ(g.story().frame(), 0);
    EXPECT_TRUE(g.story().journal().entries.empty());
    g.s.key(keys::pointer_back); // nothing further back than the title card
    EXPECT_EQ(g.story().frame(), 0);
    EXPECT_EQ(g.s.world().screen(), story::chapter_screen_name(2));
    // Chapter 2 changes its music at frame 12: going back before it brings the opening
    // track back.
    EXPECT_EQ(g.s.audio.calls.back(), music_at_start);
}

// ---- resume -------------------------------------------------------------------------------

// The chapter's place is kept at every line: Back (a restart) at any line, then Continue,
// lands on the same line with the same state and the same screen.
TEST(Resume, ContinueReturnsToTheLineLeftAtEveryLineOfAChapter) {
    for (int chapter : {1, 3}) {
        for (int line = 0;; ++line) {
            SCOPED_TRACE("chapter " + std::to_string(chapter) + " line " + std::to_string(line));
            game g("resume-" + std::to_string(chapter), 40 + line);
            state::game_state saved;
            saved.current_chapter = chapter;
            saved.popularity = 2;
            saved.player_name = "Rue";
            if (chapter > 1) {
                ASSERT_TRUE(
                    state::save_game(saved, g.dir / "savegame.ini", &g.s.game().save_lock()));
            }
            g.s.game().start_at(story::main_menu);
            press(g.s, "button_continue");
            ASSERT_NE(story_on_screen(g.s), nullptr);
            tools::bot_options o;
            o.picks = "CBA";
            o.look = 1;
            o.name = "Ash";
            int moves = 0;
            tools::player_bot bot(g.s, o);
            while (moves < line && !g.story().ended()) {
                bot.move();
                if (!g.s.world().active_modal())
                    ++moves;
            }
            while (g.s.world().active_modal())
                bot.move();
            if (g.story().ended())
                break;
            g.s.step(400); // notifications rise and fade; the place is written
            const state::game_state there = g.s.state();
            const engine::display_list screen = g.s.world().frame();
            const int frame = g.story().frame();

            g.s.key(keys::back); // restart
            g.s.game().start_at(story::main_menu);
            press(g.s, "button_continue");
            ASSERT_NE(story_on_screen(g.s), nullptr);
            g.s.step(400);
            EXPECT_EQ(g.story().frame(), frame);
            state::game_state now = g.s.state();
            EXPECT_TRUE(now == there);
            EXPECT_TRUE(g.s.world().frame() == screen);
        }
    }
}

TEST(Resume, ABurstOfTapsCostsOneWriteAndFocusLossWritesAtOnce) {
    game g("resume-burst");
    g.at_chapter(5);
    const int before = g.s.game().resume().writes();
    for (int i = 0; i < 8; ++i)
        g.s.tap(790, 470, 2);
    EXPECT_EQ(g.s.game().resume().writes(), before) << "still tapping";
    g.s.step(story::resume_keeper::quiet_ticks);
    EXPECT_EQ(g.s.game().resume().writes(), before + 1);
    g.s.tap(790, 470);
    g.s.game().keep_place();
    EXPECT_EQ(g.s.game().resume().writes(), before + 2);
    g.s.step(story::resume_keeper::quiet_ticks);
    EXPECT_EQ(g.s.game().resume().writes(), before + 2) << "nothing new to write";
}

// A resume file that is damaged, of another chapter or of another start is not used:
// Continue opens the saved chapter at its title card, as it always has.
TEST(Resume, HostileFilesFallBackToTheTitleCard) {
    // A good file to spoil: chapter 3 played a while on the saved state.
    state::game_state saved;
    saved.current_chapter = 3;
    saved.chris_love = 1;
    std::string good;
    {
        game g("resume-good");
        ASSERT_TRUE(state::save_game(saved, g.dir / "savegame.ini", &g.s.game().save_lock()));
        g.s.game().start_at(story::main_menu);
        press(g.s, "button_continue");
        g.play_until([&] { return g.story().frame() >= 20; });
        good = story::resume_text(g.story().journal());
    }
    auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string out = good;
        const auto at = out.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos)
            out.replace(at, from.size(), to);
        return out;
    };
    const std::pair<const char*, std::string> files[] = {
        {"garbage", "\x01\x02not an ini file\n[[[\n"},
        {"cut in half", good.substr(0, good.size() / 2)},
        {"another chapter", replaced("chapter = 3", "chapter = 4")},
        {"a tampered start", replaced("chris_love = 1", "chris_love = 0")},
        {"a tampered score", replaced("popularity = 1", "popularity = 9")},
        {"a frame it does not have",
         replaced("[entry 3]\nwhat = tap\nat", "[entry 3]\nwhat = choose\nat")},
        {"an option not offered", replaced("option = 0", "option = 7")},
        {"too many entries", replaced("entries = ", "entries = 99")},
        {"empty", ""},
    };
    for (const auto& [what, text] : files) {
        SCOPED_TRACE(what);
        game g("resume-hostile");
        ASSERT_TRUE(state::save_game(saved, g.dir / "savegame.ini", &g.s.game().save_lock()));
        std::ofstream(g.dir / story::resume_file_name, std::ios::binary) << text;
        g.s.game().start_at(story::main_menu);
        press(g.s, "button_continue");
        ASSERT_NE(story_on_screen(g.s), nullptr);
        EXPECT_EQ(g.story().frame(), 0);
        EXPECT_TRUE(g.story().journal().entries.empty());
        EXPECT_EQ(g.s.state().chris_love, 1);
        EXPECT_EQ(g.s.state().popularity, 1);
    }
    // And the good one is picked up.
    game g("resume-good-again");
    ASSERT_TRUE(state::save_game(saved, g.dir / "savegame.ini", &g.s.game().save_lock()));
    std::ofstream(g.dir / story::resume_file_name, std::ios::binary) << good;
    g.s.game().start_at(story::main_menu);
    press(g.s, "button_continue");
    EXPECT_GE(g.story().frame(), 20);
}

// A resume file written with a valid integrity line but forged inside still plays by the
// game's rules: a follower draw is one the game could have made, and a name is one the name
// box would have taken. A file whose start or order of ticks the chapter could not have
// made is not used; and one changed after it was written (its integrity line no longer
// matching) is not used either.
TEST(Resume, AForgedFileStaysWithinTheGamesRules) {
    std::string good;
    {
        game g("resume-forge-source");
        g.s.game().start_at(story::main_menu);
        press(g.s, "button_continue"); // no save: chapter 1
        auto drew_and_named = [&] {
            bool drew = false, named = false;
            for (const story::journal_entry& e : g.story().journal().entries) {
                drew = drew || !e.draws.empty();
                named = named || e.name.has_value();
            }
            return drew && named;
        };
        tools::bot_options o;
        o.name = "Ash";
        g.play_until(drew_and_named, o);
        g.s.step(400);
        good = story::resume_text(g.story().journal());
    }
    const std::optional<story::journal> read = story::parse_resume(good);
    ASSERT_TRUE(read.has_value());
    auto continue_with = [](const std::string& name, const std::string& text) {
        auto g = std::make_unique<game>(name);
        std::ofstream(g->dir / story::resume_file_name, std::ios::binary) << text;
        g->s.game().start_at(story::main_menu);
        press(g->s, "button_continue");
        return g;
    };
    {
        story::journal forged = *read;
        std::string flood;
        for (int i = 0; i < 300; ++i)
            flood += "\xF0\x9F\x8C\xB4"; // an emoji the font lacks
        flood += "<b>[backdrop 3]</b>{followers}";
        for (story::journal_entry& e : forged.entries) {
            for (double& d : e.draws)
                d = 1e15;
            if (e.name)
                e.name = flood;
        }
        auto g = continue_with("resume-forged", story::resume_text(forged));
        ASSERT_GT(g->story().frame(), 0) << "the forged file was not picked up at all";
        const state::game_state& s = g->s.state();
        EXPECT_LT(s.followers, 452 + 20 * 20) << "a gain is at most 8 and the popularity";
        EXPECT_TRUE(story::name_fits(s.player_name)) << s.player_name;
        for (const char32_t c : engine::code_points(s.player_name))
            EXPECT_TRUE(story::allowed_in_name(c)) << s.player_name;
        EXPECT_EQ(s.player_name.find("\xF0"), std::string::npos);
    }
    struct spoiled {
        const char* what;
        std::function<void(story::journal&)> change;
    };
    const spoiled spoils[] = {
        {"a start the chapter's opening would not make",
         [](story::journal& j) { j.start.current_frame = 5; }},
        {"ticks out of order",
         [](story::journal& j) {
             ASSERT_GE(j.entries.size(), 3u);
             std::swap(j.entries[1].at, j.entries[2].at);
             j.entries[1].at += 1;
         }},
    };
    for (const spoiled& sp : spoils) {
        SCOPED_TRACE(sp.what);
        story::journal forged = *read;
        sp.change(forged);
        auto g = continue_with("resume-spoiled", story::resume_text(forged));
        EXPECT_EQ(g->story().frame(), 0);
        EXPECT_TRUE(g->story().journal().entries.empty());
    }
    // A change by hand after writing: the integrity line tells.
    std::string edited = good;
    const std::size_t at = edited.find("\nat = ", edited.find("[entry 1]"));
    ASSERT_NE(at, std::string::npos);
    edited.insert(at + 6, "1");
    auto g = continue_with("resume-edited", edited);
    EXPECT_EQ(g->story().frame(), 0);
}

// ---- New Game over a story in progress ----------------------------------------------------

TEST(NewGame, AsksFirstOverProgressAndStartsAtOnceWithout) {
    {
        game fresh("newgame-fresh");
        fresh.s.game().start_at(story::main_menu);
        press(fresh.s, "button_newgame");
        EXPECT_EQ(fresh.s.world().screen(), story::chapter_screen_name(1));
    }
    game g("newgame-progress");
    g.at_chapter(1);
    g.play_until([&] { return g.story().frame() >= 6; });
    g.s.key(keys::back); // restart: the place in chapter 1 is kept
    g.s.game().start_at(story::main_menu);
    press(g.s, "button_newgame");
    const auto* q = g.s.world().active_modal_as<engine::question_box>();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->question(),
              "Start a new story? Your story so far will be replaced when you finish chapter 1.");
    g.s.key(keys::enter); // the focus starts on "Go back"
    EXPECT_EQ(g.s.world().screen(), story::main_menu);
    press(g.s, "button_newgame");
    g.s.key(keys::right);
    g.s.key(keys::enter);
    g.s.step();
    EXPECT_EQ(g.s.world().screen(), story::chapter_screen_name(1));
    EXPECT_EQ(g.story().frame(), 0);
}

} // namespace

namespace {

// New Game over a story in progress replaces it only when chapter 1 is finished, as its
// question says: until then the place in the old story stays for Continue.
TEST(NewGame, KeepsThePlaceInTheOldStoryUntilChapterOneIsFinished) {
    game g("newgame-keeps-place");
    state::game_state saved;
    saved.current_chapter = 5;
    ASSERT_TRUE(state::save_game(saved, g.dir / "savegame.ini", &g.s.game().save_lock()));
    g.s.game().start_at(story::main_menu);
    press(g.s, "button_continue");
    g.play_until([&] { return g.story().frame() >= 8; });
    g.s.step(story::resume_keeper::quiet_ticks + 1);
    const int frame = g.story().frame();
    const std::string line = g.story().dialogue();

    g.s.key(keys::back); // restart
    g.s.game().start_at(story::main_menu);
    press(g.s, "button_newgame");
    ASSERT_NE(g.s.world().active_modal_as<engine::question_box>(), nullptr);
    g.s.key(keys::right);
    g.s.key(keys::enter); // Start anew
    g.s.step();
    ASSERT_EQ(g.s.world().screen(), story::chapter_screen_name(1));
    g.s.tap(790, 470, 2);
    g.s.tap(790, 470, 2);
    g.s.step(story::resume_keeper::quiet_ticks + 1);

    g.s.key(keys::back); // the game ends during chapter 1
    g.s.game().start_at(story::main_menu);
    press(g.s, "button_continue");
    g.s.step(2);
    ASSERT_NE(story_on_screen(g.s), nullptr);
    EXPECT_EQ(g.story().number(), 5);
    EXPECT_EQ(g.story().frame(), frame);
    EXPECT_EQ(g.story().dialogue(), line);
    // Continue played on keeps its place again.
    g.s.tap(790, 470, story::resume_keeper::quiet_ticks + 2);
    const int later = g.story().frame();
    g.s.key(keys::back);
    g.s.game().start_at(story::main_menu);
    press(g.s, "button_continue");
    g.s.step(2);
    EXPECT_EQ(g.story().frame(), later);
}

// While a box is open (the settings, the name box) the chapter does not tick; the place it
// stood at is kept at once all the same.
TEST(Resume, ThePlaceIsKeptWhileABoxIsOpen) {
    game g("resume-under-box");
    g.at_chapter(5);
    g.s.tap(790, 470, 2);
    g.s.tap(790, 470, 2);
    g.s.tap(790, 470, 2);
    g.s.key(keys::o); // the settings, a moment after the taps
    ASSERT_NE(g.s.world().active_modal(), nullptr);
    g.s.step(5);
    const auto kept = story::parse_resume(read_text(g.dir / story::resume_file_name));
    ASSERT_TRUE(kept.has_value()) << "nothing kept while the settings are open";
    EXPECT_EQ(kept->entries.size(), g.story().journal().entries.size());
}

} // namespace

namespace {

// A resume file written by an earlier version of the game (chapter 1 played to frame 56 as
// Ines, option B, a follower gain) still brings the player back to that line.
TEST(Resume, AFileFromAnEarlierVersionStillBringsThePlayerBack) {
    game g("resume-from-before");
    state::game_state saved;
    saved.current_chapter = 1;
    ASSERT_TRUE(state::save_game(saved, g.dir / "savegame.ini", &g.s.game().save_lock()));
    const std::string before =
        read_text(std::filesystem::path(JADEKEY_FIXTURES_DIR) / "saves" / "resume_chapter_one.ini");
    std::ofstream(g.dir / story::resume_file_name, std::ios::binary) << before;
    g.s.game().start_at(story::main_menu);
    press(g.s, "button_continue");
    g.s.step(2);
    ASSERT_NE(story_on_screen(g.s), nullptr);
    EXPECT_EQ(g.story().number(), 1);
    EXPECT_EQ(g.story().frame(), 56);
    EXPECT_EQ(g.story().journal().entries.size(), 60u);
    EXPECT_EQ(g.s.state().player_name, "Ines");
    EXPECT_EQ(g.s.state().followers, 458);
    // Written again as it was read.
    EXPECT_EQ(story::resume_text(g.story().journal()), before);
}

// The place is written from the text of the entries already written and the new ones: after
// going back and playing another way, the file holds the journal as it stands, every time.
TEST(Resume, TheFileIsTheJournalAsItStandsAfterGoingBackAndPlayingOn) {
    game g("resume-written-on");
    g.at_chapter(3);
    auto file_holds_the_journal = [&](const std::string& when) {
        g.s.step(story::resume_keeper::quiet_ticks + 1);
        EXPECT_EQ(read_text(g.dir / story::resume_file_name),
                  story::resume_text(g.story().journal()))
            << when;
    };
    tools::bot_options a;
    a.picks = "AAA";
    g.play_until([&] { return g.story().frame() >= 20; }, a);
    file_holds_the_journal("played to frame 20");
    // Back three lines and on again before the place is written: as many entries as
    // before, written at other ticks.
    const std::size_t entries = g.story().journal().entries.size();
    for (int i = 0; i < 3; ++i)
        g.s.key(keys::pointer_back, 2);
    for (int i = 0; i < 3; ++i)
        g.s.tap(790, 470, 2);
    EXPECT_EQ(g.story().journal().entries.size(), entries);
    file_holds_the_journal("three lines back and on again");
    const auto lines = g.story().history();
    ASSERT_GT(lines.size(), 4u);
    g.story().go_back(lines[2].keep);
    file_holds_the_journal("back to the third line");
    tools::bot_options c;
    c.picks = "CBA";
    g.play_until([&] { return g.story().frame() >= 30; }, c);
    file_holds_the_journal("played on another way");
}

} // namespace
