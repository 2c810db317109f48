// The player's place in a chapter, kept across sessions however each one ended, and the
// presses a player could not have meant. Played headless on the game's own chapters; the
// signals also on the real program.
#include "game/live_reload.hpp"
#include "platform/quit_signals.hpp"
#include "state/save_file.hpp"
#include "story/resume_file.hpp"
#include "support.hpp"
#include "tools/player_bot.hpp"
#include "views/choice_buttons.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <sstream>
#include <string_view>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace testing_support;
namespace keys = engine::keys;

// Where the player stands: what a Continue must bring back.
struct place {
    int chapter = 0;
    int frame = -1;
    std::string line;
    double popularity = 0, followers = 0;
    friend bool operator==(const place&, const place&) = default;
};

std::ostream& operator<<(std::ostream& out, const place& p) {
    return out << "chapter " << p.chapter << " frame " << p.frame << " \"" << p.line << "\" ("
               << p.popularity << ", " << p.followers << ")";
}

place place_in(headless::session& s) {
    const story::runner* r = s.story();
    if (!r)
        return {};
    return {r->number(), r->frame(), r->dialogue(), s.state().popularity, s.state().followers};
}

// A save at the start of chapter 3, which Continue opens.
void save_at_chapter_three(const std::filesystem::path& save) {
    state::game_state saved;
    saved.current_chapter = 3;
    ASSERT_TRUE(state::save_game(saved, save));
}

void continue_game(headless::session& s) {
    s.game().start_at(story::main_menu);
    press(s, "button_continue");
    s.step(2);
}

// Moves on as a player does: `lines` taps (or presses) that leave no box open.
void play_lines(headless::session& s, tools::player_bot& bot, int lines) {
    for (int moved = 0; moved < lines && !s.story()->ended();) {
        bot.move();
        if (!s.world().active_modal())
            ++moved;
    }
    while (s.world().active_modal())
        bot.move();
}

tools::bot_options picks() {
    tools::bot_options o;
    o.picks = "BCA";
    return o;
}

// A session in a process of its own that plays on from Continue and then waits, with its
// place not yet written, for a signal; it ends the way the desktop does when one arrives.
// Gives back where it stood.
place played_then_signalled(game::game_data& data, const std::filesystem::path& save,
                            const place& expected, int signal, int& exit_status) {
    int ready[2];
    EXPECT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        platform::catch_quit_signals();
        int code = 0;
        {
            headless::session s(data, save, 5);
            continue_game(s);
            if (!(place_in(s) == expected))
                code = 3;
            tools::player_bot bot(s, picks());
            play_lines(s, bot, 4);
            s.key(keys::pointer_back); // one line back
            play_lines(s, bot, 1);
            s.step(2); // far less than the quiet ticks: the place is not written yet
            const place p = place_in(s);
            std::ostringstream out;
            out << p.chapter << "\n"
                << p.frame << "\n"
                << p.popularity << "\n"
                << p.followers << "\n"
                << p.line;
            const std::string text = out.str();
            if (write(ready[1], text.data(), text.size()) != static_cast<ssize_t>(text.size()))
                code = 4;
            close(ready[1]);
            while (!platform::quit_signal_arrived())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            s.app().take(game::events::quit_asked{});
            s.step();
        }
        _exit(code);
    }
    close(ready[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(ready[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(ready[0]);
    kill(child, signal);
    int status = 0;
    waitpid(child, &status, 0);
    exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    place p;
    std::istringstream in(text);
    in >> p.chapter >> p.frame >> p.popularity >> p.followers;
    in.get();
    std::getline(in, p.line, '\0');
    return p;
}

// Five sessions on one save, each ended another way, with goings back, a live reload and a
// clock that jumps in between: every Continue lands on the line the last one left.
TEST(PlacesKept, FiveSessionsEachEndedAnotherWayEachContinueLandsOnTheLineLeft) {
    const auto dir = temp_dir("five-sessions");
    const auto save = dir / "savegame.ini";
    std::vector<engine::diagnostic> problems;
    const auto data_dir = copy_of_game_data("five-sessions-data");
    game::game_data data = game::load_game_data(data_dir, problems);
    ASSERT_TRUE(problems.empty());
    state::game_state saved;
    saved.current_chapter = 3;
    saved.popularity = 2;
    saved.player_name = "Rue";
    ASSERT_TRUE(state::save_game(saved, save));

    place left;
    // 1. Played from the title card, back a line, on again; Escape.
    {
        headless::session s(data, save, 1);
        continue_game(s);
        ASSERT_EQ(s.story()->frame(), 0);
        tools::player_bot bot(s, picks());
        play_lines(s, bot, 8);
        s.key(keys::pointer_back);
        play_lines(s, bot, 2);
        left = place_in(s);
        s.key(keys::escape);
        ASSERT_TRUE(s.world().ended());
    }
    // 2. Continue; on, a live reload, back a line, the clock jumping about; then the process
    //    is killed (SIGKILL): what was written by then is all there is.
    std::string written;
    {
        headless::session s(data, save, 2);
        continue_game(s);
        EXPECT_EQ(place_in(s), left) << "after Escape";
        tools::player_bot bot(s, picks());
        play_lines(s, bot, 3);
        game::live_reload reload(
            s.game(), data,
            game::chapter_source{data_dir / "chapters", "chapters", game::names_in(data_dir)});
        const game::reload_outcome out = reload.reload();
        EXPECT_TRUE(out.same_place) << out.summary();
        play_lines(s, bot, 2);
        s.key(keys::pointer_back);
        s.app().frame(1000.0);
        s.app().frame(1000.0 + 86400.0 * 365); // a year later
        s.app().frame(5.0);                    // and back before it
        s.step(story::resume_keeper::quiet_ticks + 1);
        left = place_in(s);
        written = read_text(dir / story::resume_file_name);
    }
    write_text(dir / story::resume_file_name, written);
    // 3 and 4. Continue, on and back, and the system ends it (SIGTERM) or the terminal closes
    //    (SIGHUP) a moment later, before the place was written in the usual way.
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGHUP");
        int status = -1;
        const place there = played_then_signalled(data, save, left, signal, status);
        EXPECT_EQ(status, 0) << "3: it did not land where the last session left; 4: the pipe";
        EXPECT_GT(there.frame, left.frame);
        left = there;
    }
    // 5. Continue, on, and the window loses the focus; the system then ends the program
    //    without a word (SIGKILL).
    {
        headless::session s(data, save, 3);
        continue_game(s);
        EXPECT_EQ(place_in(s), left) << "after SIGHUP";
        tools::player_bot bot(s, picks());
        play_lines(s, bot, 3);
        s.app().take(game::events::focus_lost{});
        left = place_in(s);
        written = read_text(dir / story::resume_file_name);
    }
    write_text(dir / story::resume_file_name, written);
    // And the sixth Continue finds the line the fifth session left.
    headless::session s(data, save, 4);
    continue_game(s);
    EXPECT_EQ(place_in(s), left) << "after focus loss";
    EXPECT_GT(left.frame, 10);
}

// A live reload after a Continue whose journal was lived long ago (its ticks in the
// hundreds of thousands) plays the journal entry by entry: it costs a few ticks, not the
// hours between the entries, and lands on the same line.
// While the story plays the place is written without waiting for the disk; when the window
// loses focus it is written again, waited for, even with nothing new to tell, and only once.
TEST(PlacesKept, APlaceWrittenWhilePlayingReachesTheDiskWhenTheWindowLosesFocus) {
    const auto dir = temp_dir("place-synced");
    const auto save = dir / "savegame.ini";
    ASSERT_NO_FATAL_FAILURE(save_at_chapter_three(save));
    headless::session s(real_data(), save, 1);
    continue_game(s);
    tools::player_bot bot(s, picks());
    play_lines(s, bot, 3);
    s.step(story::resume_keeper::quiet_ticks + 5);
    const int written = s.game().resume().writes();
    ASSERT_GT(written, 0);
    s.app().take(game::events::focus_lost{});
    EXPECT_EQ(s.game().resume().writes(), written + 1) << "written again, to the disk";
    s.app().take(game::events::focus_lost{});
    EXPECT_EQ(s.game().resume().writes(), written + 1) << "nothing more to wait for";
}

// The desktop game writes the place on a thread of its own: a Continue straight after a line
// still finds that line, and a session ended at once has left it too.
TEST(PlacesKept, APlaceWrittenOffTheGamesThreadIsTheOneContinueFinds) {
    const auto dir = temp_dir("place-background");
    const auto save = dir / "savegame.ini";
    ASSERT_NO_FATAL_FAILURE(save_at_chapter_three(save));
    place first, left;
    {
        headless::session s(real_data(), save, 1);
        s.game().resume().write_in_background();
        continue_game(s);
        tools::player_bot bot(s, picks());
        play_lines(s, bot, 4);
        s.step(story::resume_keeper::quiet_ticks + 1);
        first = place_in(s);
        s.key(keys::back); // back to the title
        continue_game(s);
        EXPECT_EQ(place_in(s), first) << "Continue in the same session";
        play_lines(s, bot, 3);
        left = place_in(s);
        s.app().take(game::events::focus_lost{});
    }
    headless::session s(real_data(), save, 2);
    continue_game(s);
    EXPECT_EQ(place_in(s), left) << "Continue in the next session";
    EXPECT_GT(left.frame, first.frame);
}

TEST(PlacesKept, ALiveReloadAfterALongSessionPlaysByEntryNotByTick) {
    const auto dir = temp_dir("long-reload");
    const auto save = dir / "savegame.ini";
    std::vector<engine::diagnostic> problems;
    const auto data_dir = copy_of_game_data("long-reload-data");
    game::game_data data = game::load_game_data(data_dir, problems);
    ASSERT_TRUE(problems.empty());
    ASSERT_NO_FATAL_FAILURE(save_at_chapter_three(save));
    story::journal lived;
    {
        headless::session s(data, save, 1);
        continue_game(s);
        tools::player_bot bot(s, picks());
        play_lines(s, bot, 20);
        lived = s.story()->journal();
    }
    ASSERT_GE(lived.entries.size(), 20u);
    long long hours = 0;
    for (story::journal_entry& e : lived.entries)
        e.at += (hours += 216000); // an hour between every two entries
    write_text(dir / story::resume_file_name, story::resume_text(lived));

    headless::session s(data, save, 1);
    continue_game(s);
    ASSERT_EQ(s.story()->journal().entries.size(), lived.entries.size());
    const place there = place_in(s);
    game::live_reload reload(
        s.game(), data,
        game::chapter_source{data_dir / "chapters", "chapters", game::names_in(data_dir)});
    const long long before = s.world().ticks();
    const game::reload_outcome out = reload.reload();
    EXPECT_LT(s.world().ticks() - before, 1000) << "the reload sat through the hours between";
    EXPECT_TRUE(out.same_place) << out.summary();
    EXPECT_EQ(place_in(s), there);
    // And the place is still one that the next Continue takes.
    s.step(story::resume_keeper::quiet_ticks + 1);
    tools::player_bot bot(s, picks());
    play_lines(s, bot, 2);
    s.step(story::resume_keeper::quiet_ticks + 1);
    const place later = place_in(s);
    s.key(keys::back); // restart
    continue_game(s);
    EXPECT_EQ(place_in(s), later);
}

// The real program ends through its usual way out, which keeps the place, on every signal
// that asks a program to end: the system's, the terminal closing, Ctrl+C and Ctrl+\.
TEST(PlacesKept, TheRealProgramEndsItsOwnWayOnEverySignalThatAsksItTo) {
    const struct {
        int signal;
        const char* name;
    } signals[] = {
        {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}, {SIGINT, "SIGINT"}, {SIGQUIT, "SIGQUIT"}};
    for (const auto& [signal, name] : signals) {
        SCOPED_TRACE(name);
        const auto dir = temp_dir("signalled");
        const std::string save_dir = dir.string();
        std::vector<std::string> all{JADEKEY_BINARY, "--windowed", "--save-dir",
                                     save_dir,       "--start",    story::chapter_screen_name(3)};
        std::vector<char*> argv;
        for (auto& a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        // What the sanitizers say of libraries the program loads (a driver's few bytes kept
        // to the end) is not this test's business: only how the program ends.
        std::vector<std::string> env_text{"ASAN_OPTIONS=detect_leaks=0"};
        for (char** e = environ; *e; ++e)
            if (std::string_view(*e).rfind("ASAN_OPTIONS=", 0) != 0)
                env_text.emplace_back(*e);
        std::vector<char*> env;
        for (auto& e : env_text)
            env.push_back(e.data());
        env.push_back(nullptr);
        pid_t child = 0;
        ASSERT_EQ(posix_spawn(&child, JADEKEY_BINARY, &actions, nullptr, argv.data(), env.data()),
                  0);
        posix_spawn_file_actions_destroy(&actions);
        // It is running once it holds the save folder's lock.
        for (int i = 0;
             i < 500 && !std::filesystem::exists(state::lock_file_for(dir / "savegame.ini")); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        kill(child, signal);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status)) << "ended by the signal itself, its place not kept";
        if (WIFEXITED(status)) {
            EXPECT_EQ(WEXITSTATUS(status), 0);
        }
    }
}

// A choice's buttons take no click or finger's tap in their first quarter second: a double
// click on the line before the choice picks nothing unseen. Keys and the tools' taps are
// not held back.
TEST(PressesMeant, AChoicesButtonsTakeNoClickBeforeThePlayerCouldSeeThem) {
    enum class how { click, scripted_tap, key };
    const struct {
        const char* what;
        how by;
        int ticks_after; // after the buttons appeared
        bool picks;
    } cases[] = {
        {"a double click, 120 ms apart", how::click, 7, false},
        {"a click just before a quarter second", how::click, 14, false},
        {"a click at a quarter second", how::click, 15, true},
        {"a scripted tap at once", how::scripted_tap, 1, true},
        {"the key 1 at once", how::key, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto dir = temp_dir("double-click");
        headless::session s(real_data(), dir / "savegame.ini", 3);
        s.game().start_at(story::chapter_screen_name(1));
        tools::player_bot bot(s, {});
        ASSERT_TRUE(bot.play_until([&] {
            const story::block* b = s.story()->block_for_tap();
            return b && b->frame == 27 && s.story()->options().empty() && !s.world().active_modal();
        })) << bot.stuck_reason;
        // Option A's place, where the first click lands before the buttons are there.
        const double x = 500, y = 200;
        s.click(x, y, c.ticks_after);
        ASSERT_FALSE(s.story()->options().empty());
        const engine::object* a = s.world().find(views::choice_kinds[0]);
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->hit_box()->contains({x, y}));
        if (c.by == how::click)
            s.click(x, y);
        else if (c.by == how::scripted_tap)
            s.tap(x, y);
        else
            s.key(keys::digit_1);
        EXPECT_EQ(s.story()->frame(), c.picks ? 28 : 27);
        EXPECT_EQ(s.story()->options().empty(), c.picks);
        EXPECT_EQ(s.state().popularity, c.picks ? 3 : 1);
    }
}

} // namespace
