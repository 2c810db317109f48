// The shell above the game, played headless on the game's own chapters: the quick controls,
// the settings and their file, auto and skip with the record of lines read, lines that
// appear letter by letter, and reading aloud.
#include "engine/message_box.hpp"
#include "engine/text_input_box.hpp"
#include "game/house_ads.hpp"
#include "shell/game_shell.hpp"
#include "shell/preferences.hpp"
#include "shell/quick_controls.hpp"
#include "shell/read_lines.hpp"
#include "shell/settings_overlay.hpp"
#include "story/presentation.hpp"
#include "story/scene_drawing.hpp"
#include "support.hpp"
#include "tools/player_bot.hpp"
#include "views/history_overlay.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sys/stat.h>

namespace {

using namespace testing_support;
namespace keys = engine::keys;
using shell::quick_control;

struct game {
    explicit game(const char* name, std::uint64_t seed = 21) : game(temp_dir(name), seed) {}
    // A game played in a folder that holds what games before it left there.
    explicit game(std::filesystem::path folder, std::uint64_t seed = 21)
        : dir(std::move(folder)), s(real_data(), dir / "savegame.ini", seed) {}
    void at_chapter(int n, std::optional<state::game_state> from = {}) {
        s.game().start_at(story::chapter_screen_name(n), from);
    }
    story::runner& story() { return *story_on_screen(s); }
    shell::game_shell& shell() { return s.game().shell(); }
    void play_until(const std::function<bool()>& done, tools::bot_options o = {}) {
        tools::player_bot bot(s, o);
        ASSERT_TRUE(bot.play_until(done)) << bot.stuck_reason;
    }
    void set(const std::function<void(shell::preferences&)>& edit) {
        shell::preferences p = shell().prefs();
        edit(p);
        shell().change(p);
    }
    void tap_control(quick_control c) {
        const engine::rect a =
            shell::quick_row(shell().text_size())[static_cast<std::size_t>(c)].area;
        s.tap((a.x1 + a.x2) / 2, (a.y1 + a.y2) / 2);
    }
    // A line on display that a tap would move on from.
    void to_a_waiting_line(int chapter) {
        at_chapter(chapter);
        play_until([&] { return story().frame() >= 2 && story().options().empty(); });
    }
    std::filesystem::path dir;
    headless::session s;
};

bool drawn(const engine::display_list& frame, const std::string& text) {
    const auto all = texts(frame);
    return std::find(all.begin(), all.end(), text) != all.end();
}

// What a journal says happened, without when.
struct happened {
    story::journal_entry::kind what;
    int frame;
    int option;
    std::string text;
    friend bool operator==(const happened&, const happened&) = default;
};
std::vector<happened> without_times(const story::journal& j) {
    std::vector<happened> out;
    for (const auto& e : j.entries)
        out.push_back({e.what, e.frame, e.option, e.text});
    return out;
}

// Every press on an option is followed by its reply, and by nothing else first: no tap ran
// a block while the reply was on its way.
void expect_every_reply_seen(const story::journal& j) {
    using kind = story::journal_entry::kind;
    for (std::size_t i = 0; i < j.entries.size(); ++i)
        if (j.entries[i].what == kind::choose) {
            ASSERT_LT(i + 1, j.entries.size());
            EXPECT_EQ(j.entries[i + 1].what, kind::reply)
                << "after the press at frame " << j.entries[i].frame;
        }
}

// ---- the quick controls ----------------------------------------------------------------

TEST(QuickControls, APressOnEachControlNeverRunsATapBlockAndDoesItsOwnJob) {
    game g("shell-controls");
    g.to_a_waiting_line(3);
    ASSERT_TRUE(g.shell().controls_visible());
    EXPECT_TRUE(drawn(g.s.world().frame(), "History"));
    const std::size_t entries = g.story().journal().entries.size();
    const int frame = g.story().frame();
    auto unchanged = [&] {
        g.s.step(3);
        EXPECT_EQ(g.story().journal().entries.size(), entries);
        EXPECT_EQ(g.story().frame(), frame);
    };

    g.tap_control(quick_control::history);
    EXPECT_NE(g.s.world().active_modal_as<views::history_overlay>(), nullptr);
    g.s.key(keys::h); // closes it
    EXPECT_EQ(g.s.world().active_modal(), nullptr);
    unchanged();

    g.tap_control(quick_control::auto_play);
    EXPECT_TRUE(g.shell().auto_on());
    g.tap_control(quick_control::auto_play);
    EXPECT_FALSE(g.shell().auto_on());
    unchanged();

    g.tap_control(quick_control::skip); // the line on display is new: skipping stops at once
    unchanged();
    EXPECT_FALSE(g.shell().skip_on());

    g.tap_control(quick_control::settings);
    EXPECT_NE(g.s.world().active_modal_as<shell::settings_overlay>(), nullptr);
    g.s.key(keys::escape);
    EXPECT_EQ(g.s.world().active_modal(), nullptr);
    unchanged();
    EXPECT_FALSE(g.s.world().ended()); // Escape went to the settings, not to the game

    // Beside the controls, a tap is a tap anywhere as ever.
    g.s.tap(790, 470);
    EXPECT_EQ(g.story().frame(), frame + 1);
}

TEST(QuickControls, HiddenOnTheTitleCardUnderOverlaysAndWhenTheSettingSaysSo) {
    game g("shell-hidden");
    g.at_chapter(3);
    g.s.step();
    EXPECT_FALSE(g.shell().controls_visible());
    EXPECT_FALSE(drawn(g.s.world().frame(), "History"));
    g.tap_control(quick_control::history); // on the title card: a tap anywhere
    EXPECT_EQ(g.story().frame(), 1);
    EXPECT_EQ(g.s.world().active_modal(), nullptr);
    EXPECT_TRUE(g.shell().controls_visible());

    g.s.key(keys::h);
    EXPECT_FALSE(g.shell().controls_visible()); // under the history
    g.s.key(keys::h);

    g.set([](shell::preferences& p) { p.controls_shown = false; });
    g.s.step();
    EXPECT_FALSE(drawn(g.s.world().frame(), "History"));
    g.tap_control(quick_control::settings); // nothing there now: a tap anywhere
    EXPECT_EQ(g.story().frame(), 2);
    EXPECT_EQ(g.s.world().active_modal(), nullptr);
    g.s.key(keys::p); // the keys still work
    EXPECT_TRUE(g.shell().auto_on());
}

// ---- settings --------------------------------------------------------------------------

TEST(Preferences, EverySettingRoundTripsThroughItsFile) {
    const std::filesystem::path file = temp_dir("prefs-round") / shell::preferences_file_name;
    shell::preferences p;
    p.music_volume = 30;
    p.effects_volume = 70;
    p.text_speed = 40;
    p.auto_delay = 4;
    p.skip_all = true;
    p.voice = true;
    p.voice_rate = 250;
    p.readable = true;
    p.controls_shown = false;
    p.full_screen = false;
    ASSERT_TRUE(shell::save_preferences(p, file));
    std::string problem;
    EXPECT_TRUE(shell::load_preferences(file, problem) == p);
    EXPECT_EQ(problem, "");
    // No file: the defaults, and nothing to say.
    EXPECT_TRUE(shell::load_preferences(file.parent_path() / "none.ini", problem) ==
                shell::preferences{});
    EXPECT_EQ(problem, "");
}

TEST(Preferences, ADamagedFileGivesTheDefaultsAndSaysWhere) {
    const struct {
        const char* text;
        const char* where;
    } damaged[] = {
        {"[preferences]\nmusic_volume = loud\n", "preferences.ini:2: music_volume"},
        {"[preferences]\nvoice = on\ntext_speed = 999\n", "preferences.ini:3: text_speed"},
        {"[preferences]\nreadable = maybe\n", "preferences.ini:2: readable"},
        {"[sound]\nmusic_volume = 10\n", "preferences.ini:1: unknown section"},
        {"[preferences]\nmusic_volume = 10\n\x01\x02garbage\n", "preferences.ini:3:"},
        {"music_volume = 10\n", "preferences.ini:1:"},
        {"[preferences]\nmusic_volume = 10x\n", "preferences.ini:2: music_volume"},
    };
    const std::filesystem::path dir = temp_dir("prefs-damaged");
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.text);
        std::ofstream(dir / shell::preferences_file_name, std::ios::binary) << d.text;
        std::string problem;
        EXPECT_TRUE(shell::load_preferences(dir / shell::preferences_file_name, problem) ==
                    shell::preferences{});
        EXPECT_EQ(problem.rfind(d.where, 0), 0u) << problem;
    }
}

// What is odd but harmless is told with its line and costs nothing: an editor's byte-order
// mark, a key of no setting, a key set twice. A pipe in place of the file is never waited on.
TEST(Preferences, OddLinesAreToldAndCostNothing) {
    std::string problem;
    std::vector<std::string> notes;
    const auto p = shell::parse_preferences("\xEF\xBB\xBF[preferences]\nmusic_volume = 30\n"
                                            "colour = green\nmusic_volume = 40\n",
                                            "preferences.ini", problem, &notes);
    ASSERT_TRUE(p.has_value()) << problem;
    EXPECT_EQ(p->music_volume, 40);
    EXPECT_EQ(notes, (std::vector<std::string>{
                         "preferences.ini:3: `colour` is no setting of this game; it is left alone",
                         "preferences.ini:4: `music_volume` is set twice; the later one counts"}));

    const std::filesystem::path dir = temp_dir("prefs-pipe");
    ASSERT_EQ(::mkfifo((dir / shell::preferences_file_name).c_str(), 0600), 0);
    EXPECT_TRUE(shell::load_preferences(dir / shell::preferences_file_name, problem) ==
                shell::preferences{});
    EXPECT_NE(problem.find("not a regular file"), std::string::npos) << problem;
}

// Settings that cannot be written still apply, and the player is told once that they will not
// last (here the file's name is taken by a folder).
TEST(Settings, SettingsThatCannotBeKeptAreToldOnce) {
    const std::filesystem::path dir = temp_dir("settings-unkept");
    std::filesystem::create_directories(dir / shell::preferences_file_name / "in-the-way");
    game g(dir);
    g.to_a_waiting_line(3);
    auto turn_music_down = [&] {
        g.s.key(keys::o);
        g.s.key(keys::left); // music volume down a step
        g.s.key(keys::escape);
    };
    turn_music_down();
    ASSERT_NE(g.s.world().active_modal_as<engine::message_box>(), nullptr);
    g.s.key(keys::enter);
    turn_music_down();
    EXPECT_EQ(g.s.world().active_modal(), nullptr) << "told once, not at every close";
    EXPECT_EQ(g.shell().prefs().music_volume, 80) << "they apply all the same";
    const auto& problems = g.s.world().problems();
    EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [](const std::string& p) {
        return p == "preferences.ini: the settings could not be kept";
    }));
}

TEST(Settings, ADamagedFileStartsTheGameOnDefaultsSaysSoAndIsMendedOnClose) {
    const std::filesystem::path dir = temp_dir("settings-damaged");
    std::ofstream(dir / shell::preferences_file_name) << "[preferences]\nmusic_volume = 7 0\n";
    {
        game g(dir);
        g.s.game().start_at(story::main_menu);
        g.s.step();
        const auto problems = g.s.world().problems();
        ASSERT_FALSE(problems.empty());
        EXPECT_EQ(problems.front().rfind("preferences.ini:2: music_volume", 0), 0u);
        EXPECT_TRUE(g.shell().prefs() == shell::preferences{});

        press(g.s, "button_settings");
        const auto* overlay = g.s.world().active_modal_as<shell::settings_overlay>();
        ASSERT_NE(overlay, nullptr);
        g.s.step();
        EXPECT_TRUE(
            drawn(g.s.world().frame(), "The settings file was damaged: these are the defaults."));
        g.s.key(keys::left); // music volume, 100 to 90 %, heard at once
        EXPECT_DOUBLE_EQ(g.s.audio.music_level, 0.9);
        EXPECT_DOUBLE_EQ(g.s.audio.effects_level, 1.0);
        g.s.key(keys::down);
        g.s.key(keys::left);
        g.s.key(keys::left);
        EXPECT_DOUBLE_EQ(g.s.audio.effects_level, 0.8);
        EXPECT_EQ(g.s.audio.gain, 1); // the sound toggle keeps its own meaning
        g.s.key(keys::escape);
        EXPECT_EQ(g.s.world().active_modal(), nullptr);
        EXPECT_EQ(g.s.world().screen(), story::main_menu);
    }
    game again(dir);
    EXPECT_EQ(again.shell().prefs().music_volume, 90);
    EXPECT_EQ(again.shell().prefs().effects_volume, 80);
    again.s.game().start_at(story::main_menu);
    again.s.step();
    EXPECT_TRUE(again.s.world().problems().empty());
}

TEST(Settings, TheOverlayStepsEveryRowWithKeysAndTaps) {
    game g("settings-rows");
    g.to_a_waiting_line(3);
    g.s.key(keys::o);
    auto* overlay = g.s.world().active_modal_as<shell::settings_overlay>();
    ASSERT_NE(overlay, nullptr);
    auto tap_in = [&](engine::rect r) { g.s.tap((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2); };
    const int text_speed = overlay->row_of("text_speed");
    tap_in(overlay->step_up_area(text_speed));
    EXPECT_EQ(overlay->values().text_speed, 20);
    tap_in(overlay->step_down_area(text_speed));
    tap_in(overlay->step_down_area(text_speed));
    EXPECT_EQ(overlay->values().text_speed, 0); // it stops at Instant
    tap_in(overlay->row_area(overlay->row_of("readable")));
    EXPECT_TRUE(overlay->values().readable);
    for (int i = 0; i < 4; ++i)
        g.s.key(keys::up); // from readable mode up to auto
    EXPECT_EQ(overlay->focus(), overlay->row_of("auto_delay"));
    g.s.key(keys::right);
    EXPECT_EQ(overlay->values().auto_delay, 3);
    tap_in(overlay->row_area(overlay->close_row()));
    EXPECT_EQ(g.s.world().active_modal(), nullptr);
    EXPECT_TRUE(g.shell().prefs().readable);
    EXPECT_EQ(g.shell().prefs().auto_delay, 3);
    std::string problem;
    EXPECT_TRUE(shell::load_preferences(g.dir / shell::preferences_file_name, problem) ==
                g.shell().prefs());
}

// A table longer than the card comes a page at a time: the focus turns the pages, a tap
// reaches only the rows on the card, and Close stays in its place.
TEST(Settings, ATableLongerThanTheCardComesInPages) {
    // Music volumes, more than the card holds.
    const std::vector<shell::setting> table(shell::settings_overlay::rows_per_page + 3,
                                            shell::setting_table()[0]);
    shell::settings_overlay overlay({}, "", {}, {}, {}, {}, table);
    const int last_of_first = shell::settings_overlay::rows_per_page - 1;
    const int first_of_second = shell::settings_overlay::rows_per_page;
    ASSERT_EQ(overlay.pages(), 2);
    EXPECT_EQ(overlay.row_area(first_of_second), engine::rect{}); // not on the card yet
    const engine::rect close_first = overlay.row_area(overlay.close_row());

    for (int i = 0; i < first_of_second; ++i)
        overlay.handle(engine::key_press(keys::down));
    EXPECT_EQ(overlay.focus(), first_of_second);
    EXPECT_EQ(overlay.page(), 1);
    EXPECT_EQ(overlay.row_area(last_of_first), engine::rect{});
    // The second page's first row stands where the first page's first row stood.
    const engine::rect down = overlay.step_down_area(first_of_second);
    overlay.handle(engine::tap_at((down.x1 + down.x2) / 2, (down.y1 + down.y2) / 2));
    EXPECT_EQ(overlay.values().music_volume, 90);
    EXPECT_EQ(overlay.row_area(overlay.close_row()), close_first);

    overlay.handle(engine::key_press(keys::up));
    EXPECT_EQ(overlay.page(), 0);
    engine::display_list picture;
    overlay.draw(picture);
    EXPECT_TRUE(
        std::any_of(picture.commands().begin(), picture.commands().end(), [](const auto& c) {
            const auto* text = std::get_if<engine::draw_text>(&c);
            return text && text->text == "1 of 2 (Up and Down)";
        }));
}

// ---- auto and skip ---------------------------------------------------------------------

// Picks by the digit keys when a choice waits; otherwise lets the shell play on.
void play_by_itself(game& g, const std::string& picks, bool skipping) {
    std::size_t picked = 0;
    for (int tick = 0; tick < 60 * 60 * 20 && !g.story().ended(); ++tick) {
        if (!g.story().options().empty() && !g.story().reply_pending()) {
            const char pick = picked < picks.size() ? picks[picked] : 'A';
            ++picked;
            g.s.key(keys::digit_1 + (pick - 'A'));
            if (skipping && !g.shell().skip_on())
                g.s.key(keys::tab);
            continue;
        }
        if (skipping && !g.shell().skip_on())
            g.s.key(keys::tab);
        else
            g.s.step();
    }
    EXPECT_TRUE(g.story().ended());
}

TEST(AutoAndSkip, PlayChapters3And11AsPatientTapsDoAndNeverPassOverAReply) {
    const struct {
        int chapter;
        const char* picks;
        bool skip;
    } cases[] = {{3, "ABA", false}, {3, "BAB", true}, {11, "AB", false}, {11, "BA", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("chapter " + std::to_string(c.chapter) + (c.skip ? " skip" : " auto"));
        game tapped("auto-tapped"), played("auto-played");
        tapped.at_chapter(c.chapter);
        tools::bot_options o;
        o.picks = c.picks;
        tapped.play_until([&] { return tapped.story().ended(); }, o);

        played.at_chapter(c.chapter);
        if (c.skip)
            played.set([](shell::preferences& p) { p.skip_all = true; });
        else
            played.s.key(keys::p);
        play_by_itself(played, c.picks, c.skip);
        expect_every_reply_seen(played.story().journal());
        EXPECT_EQ(without_times(played.story().journal()), without_times(tapped.story().journal()));
        EXPECT_TRUE(played.s.state() == tapped.s.state());
    }
}

TEST(Auto, WaitsLongerOnLongerLinesAndStopsAtChoices) {
    game g("auto-wait");
    g.to_a_waiting_line(3);
    g.s.key(keys::p);
    const auto& entries = g.story().journal().entries;
    std::vector<long long> waits; // ticks each line stood, against its length
    std::vector<std::size_t> lengths;
    while (g.story().options().empty()) {
        const std::size_t before = entries.size();
        const long long since = g.story().ticks();
        const std::size_t length = g.story().dialogue().size();
        while (entries.size() == before && g.story().options().empty())
            g.s.step();
        if (entries.back().what == story::journal_entry::kind::tap) {
            waits.push_back(g.story().ticks() - since);
            lengths.push_back(length);
        }
    }
    ASSERT_GE(waits.size(), 2u);
    for (std::size_t i = 0; i < waits.size(); ++i) {
        EXPECT_GE(waits[i], 120); // two seconds at the least
        for (std::size_t j = 0; j < waits.size(); ++j) {
            if (lengths[i] > lengths[j] + 10) {
                EXPECT_GT(waits[i], waits[j]);
            }
        }
    }
    // At the choice it waits for the player as long as it takes.
    const std::size_t at_choice = entries.size();
    g.s.step(60 * 30);
    EXPECT_EQ(entries.size(), at_choice);
    EXPECT_TRUE(g.shell().auto_on());
}

// The auto wait is a fixed time for the setting and a fixed time more for every letter:
// at the default two seconds, two seconds and a letter every 1.5 ticks (forty a second).
TEST(Auto, WaitsTwoSecondsAndAFixedTimeForEachLetter) {
    game g("auto-letters");
    g.to_a_waiting_line(5); // a chapter of plain lines
    ASSERT_EQ(g.shell().prefs().auto_delay, 2);
    g.s.key(keys::p);
    const auto& entries = g.story().journal().entries;
    int measured = 0;
    while (g.story().options().empty() && measured < 8 && !g.story().ended()) {
        const std::size_t before = entries.size();
        const long long since = g.story().ticks();
        std::size_t letters = 0;
        for (const unsigned char c : g.story().dialogue())
            letters += (c & 0xC0) != 0x80;
        while (entries.size() == before && g.story().options().empty())
            g.s.step();
        if (entries.back().what != story::journal_entry::kind::tap || measured++ == 0)
            continue; // the first line was already standing when auto was switched on
        const long long expected = 120 + static_cast<long long>(letters) * 2 * 3 / 4;
        EXPECT_NEAR(static_cast<double>(g.story().ticks() - since), static_cast<double>(expected),
                    2)
            << letters << " letters: \"" << g.story().dialogue() << "\"";
    }
    EXPECT_GE(measured, 3);
}

TEST(Skip, PassesOnlyLinesReadBeforeAndStopsAtTheFirstUnreadLineOfAnotherPath) {
    game g("skip-read");
    g.at_chapter(3);
    tools::bot_options o;
    o.picks = "AAA";
    g.play_until([&] { return g.story().ended(); }, o);
    const std::size_t read_first_time = g.shell().read().size();

    g.at_chapter(3);
    g.s.key(keys::tab);
    const auto& entries = g.story().journal().entries;
    g.s.step(60 * 20);
    // Stopped at the first choice, every line before it passed a few ticks apart.
    ASSERT_FALSE(g.story().options().empty());
    EXPECT_FALSE(g.shell().skip_on());
    for (std::size_t i = 2; i < entries.size(); ++i)
        EXPECT_GE(entries[i].at - entries[i - 1].at, shell::game_shell::skip_every_ticks);
    g.s.key(keys::digit_1); // A, as before
    g.s.key(keys::tab);
    g.s.step(60 * 20);
    ASSERT_FALSE(g.story().options().empty());
    EXPECT_EQ(g.story().frame(), 14); // the second choice: A's reply was read, and passed
    g.s.key(keys::digit_1 + 1);       // B this time
    g.s.key(keys::tab);
    g.s.step(60 * 5);
    EXPECT_FALSE(g.shell().skip_on());
    EXPECT_EQ(entries.back().what, story::journal_entry::kind::reply);
    EXPECT_EQ(g.story().dialogue().rfind("The Lantern.", 0), 0u);
    EXPECT_FALSE(g.shell().line_was_read());
    EXPECT_EQ(g.story().journal().entries.back().frame, 15);
    expect_every_reply_seen(g.story().journal());
    EXPECT_GT(g.shell().read().size(), read_first_time);
}

// A line is read once for who says it, where and what: the same words from another
// speaker, at another frame or in another chapter are a line not yet read.
TEST(Skip, ALineReadIsKnownByItsChapterFrameSpeakerAndWords) {
    using shell::read_lines;
    const std::uint64_t line = read_lines::key(3, 12, "Sophia", "Ready?");
    EXPECT_EQ(line, read_lines::key(3, 12, "Sophia", "Ready?"));
    EXPECT_NE(line, read_lines::key(3, 12, "Chris", "Ready?"));
    EXPECT_NE(line, read_lines::key(3, 12, "", "Ready?"));
    EXPECT_NE(line, read_lines::key(3, 13, "Sophia", "Ready?"));
    EXPECT_NE(line, read_lines::key(4, 12, "Sophia", "Ready?"));
    EXPECT_NE(line, read_lines::key(3, 12, "Sophia", "Ready!"));
    EXPECT_NE(read_lines::key(3, 12, "Sophia", "Ready?"),
              read_lines::key(3, 12, "Sophi", "aReady?"));
}

// A line is known by its id: rewritten words keep it read, and a record made before lines
// had ids (which knew a line by its words) still counts it, from then on by its id.
TEST(Skip, ALineKeepsBeingReadThroughARewriteAndFromARecordMadeBeforeIds) {
    using shell::read_lines;
    const std::filesystem::path data = copy_of_game_data("read-by-id");
    const std::filesystem::path chapter = data / "chapters" / "chapter_02.story";
    std::string text = read_text(chapter);
    const std::string old_words = "Strange, isn't it? A floating town.";
    ASSERT_NE(text.find(old_words), std::string::npos);
    std::filesystem::remove(chapter);
    write_text(chapter,
               text.replace(text.find(old_words), old_words.size(), "A town that floats."));
    std::vector<engine::diagnostic> problems;
    ::game::game_data rewritten = ::game::load_game_data(data, problems);
    ASSERT_TRUE(problems.empty()) << engine::text_lines(problems)[0];

    const auto at_isaacs_line = [](headless::session& s) {
        s.game().start_at(story::chapter_screen_name(2));
        tools::player_bot bot(s, {});
        return bot.play_until([&] { return story_on_screen(s)->frame() == 3; });
    };
    {
        const std::filesystem::path dir = temp_dir("read-by-id-rewrite");
        {
            headless::session first(real_data(), dir / "savegame.ini");
            ASSERT_TRUE(at_isaacs_line(first));
            first.step(2);
            EXPECT_FALSE(first.game().shell().line_was_read());
        }
        headless::session again(rewritten, dir / "savegame.ini");
        ASSERT_TRUE(at_isaacs_line(again));
        again.step(2);
        EXPECT_EQ(story_on_screen(again)->written_line().rfind("A town that floats.", 0), 0u);
        EXPECT_TRUE(again.game().shell().line_was_read()) << "the same line, in new words";
    }
    {
        const std::filesystem::path dir = temp_dir("read-by-id-old-record");
        const std::string line = "Strange, isn't it? A floating town. Two thousand people who "
                                 "all agree, for three days, to pretend the sea isn't there "
                                 "underneath them.";
        write_text(
            dir / shell::read_lines_file_name, "the jade key: lines read, 1\n" + [&] {
                char code[32];
                std::snprintf(
                    code, sizeof code, "%016llx",
                    static_cast<unsigned long long>(read_lines::key(2, 3, "Isaac", line)));
                return std::string(code);
            }() + "\n");
        headless::session s(real_data(), dir / "savegame.ini");
        ASSERT_TRUE(at_isaacs_line(s));
        s.step(2);
        EXPECT_TRUE(s.game().shell().line_was_read());
        EXPECT_TRUE(s.game().shell().read().contains(read_lines::key_of_id("02-003")));
    }
}

TEST(Skip, HoldingCtrlSkipsUntilLetGoAndTheRecordOutlivesTheGame) {
    std::size_t lines_read = 0;
    const std::filesystem::path dir = temp_dir("skip-ctrl");
    {
        game g(dir);
        g.at_chapter(2);
        g.play_until([&] { return g.story().ended(); });
        lines_read = g.shell().read().size();
    }
    game g(dir);
    EXPECT_EQ(g.shell().read().size(), lines_read);
    g.to_a_waiting_line(2);
    const int frame = g.story().frame();
    g.s.key(keys::ctrl_down);
    g.s.step(4 * 5);
    const int skipped_to = g.story().frame();
    EXPECT_GE(skipped_to, frame + 4);
    g.s.key(keys::ctrl_up);
    g.s.step(60);
    EXPECT_EQ(g.story().frame(), skipped_to);
    EXPECT_FALSE(g.shell().skipping());

    // A damaged record is said once and treated as nothing read.
    std::ofstream(g.dir / shell::read_lines_file_name) << "the jade key: lines read, 1\nzz\n";
    std::string problem;
    shell::read_lines damaged(g.dir / shell::read_lines_file_name);
    damaged.load(problem);
    EXPECT_EQ(problem.rfind("read_lines.txt:2:", 0), 0u) << problem;
    EXPECT_EQ(damaged.size(), 0u);
}

// ---- lines that appear letter by letter ------------------------------------------------

TEST(TextSpeed, TheLineAppearsLetterByLetterAndTheFirstTapCompletesIt) {
    game g("text-speed");
    g.to_a_waiting_line(3);
    g.set([](shell::preferences& p) { p.text_speed = 60; });
    g.s.tap(790, 470);
    const std::string line = g.story().dialogue();
    const std::size_t entries = g.story().journal().entries.size();
    auto shown = [&] {
        for (const auto& t : texts(g.s.world().frame()))
            if (line.rfind(t, 0) == 0 && t.size() < line.size())
                return t.size();
        return drawn(g.s.world().frame(), line) ? line.size() : std::size_t{0};
    };

    EXPECT_LE(shown(), 2u);
    g.s.step(10);
    EXPECT_GE(shown(), 9u);
    EXPECT_LE(shown(), 12u);
    EXPECT_TRUE(g.shell().busy()); // the game keeps ticking while it appears
    g.s.tap(790, 470);             // completes the line, runs nothing
    EXPECT_EQ(shown(), line.size());
    EXPECT_EQ(g.story().journal().entries.size(), entries);
    g.s.tap(790, 470);
    EXPECT_EQ(g.story().journal().entries.size(), entries + 1);
}

TEST(TextSpeed, InstantByDefaultDrawsTheWholeLineAtOnce) {
    game g("text-instant");
    g.to_a_waiting_line(3);
    EXPECT_TRUE(drawn(g.s.world().frame(), g.story().dialogue()));
    EXPECT_FALSE(g.shell().busy());
}

// ---- reading aloud ---------------------------------------------------------------------

TEST(Voice, ReadsTheLineWithItsSpeakerAndTheChoiceWithNumbers) {
    game g("voice-choice");
    state::game_state from;
    state::set_game_start_values(from);
    from.player_name = "Kit";
    g.at_chapter(3, from);
    g.s.key(keys::v);
    EXPECT_TRUE(g.shell().prefs().voice);
    g.play_until([&] { return !g.story().options().empty(); }); // the first choice
    g.s.key(keys::digit_1);
    g.play_until([&] { return !g.story().options().empty(); }); // the second
    ASSERT_EQ(g.story().frame(), 14);
    const auto& said = g.s.voice.said;
    ASSERT_GE(said.size(), 2u);
    // What was said is what the screen showed: the speaker's name and the line with the
    // player's name in it, then the question with its options numbered.
    const auto& entries = g.story().journal().entries;
    ASSERT_GE(entries.size(), 2u);
    const story::journal_entry& before = entries[entries.size() - 2];
    EXPECT_EQ(before.speaker, "Sophia");
    EXPECT_EQ(said[said.size() - 2], "Sophia: " + before.text);
    EXPECT_NE(said[said.size() - 2].find("Kit"), std::string::npos) << said[said.size() - 2];
    const std::string& options = said.back();
    EXPECT_EQ(options.rfind(entries.back().text + " 1: " + g.story().label(0), 0), 0u) << options;
    EXPECT_NE(options.find(" 2: " + g.story().label(1)), std::string::npos) << options;
    EXPECT_EQ(g.s.voice.last_rate, 175);
    g.s.key(keys::v); // off: it stops at once and says no more
    EXPECT_GE(g.s.voice.hushed, 1);
    const std::size_t count = said.size();
    g.s.key(keys::digit_1);
    g.s.step(30);
    EXPECT_EQ(said.size(), count);
}

TEST(Voice, TheNameBoxTheTitleCardAndTheMenuFocusAreRead) {
    game g("voice-name");
    g.set([](shell::preferences& p) { p.voice = true; });
    g.at_chapter(1);
    g.s.step();
    EXPECT_EQ(g.s.voice.said.back(), "Chapter 01. " + g.story().chapter_title());
    tools::bot_options o;
    g.play_until([&] { return g.s.world().active_modal() != nullptr; }, o);
    ASSERT_NE(g.s.world().active_modal_as<engine::text_input_box>(), nullptr);
    g.s.step();
    EXPECT_EQ(g.s.voice.said.back(), "Enter your name.");
    g.s.key(keys::enter);

    g.s.game().start_at(story::main_menu);
    g.s.key(keys::down);
    EXPECT_EQ(g.s.voice.said.back(), "New Game");
    g.s.key(keys::up);
    EXPECT_EQ(g.s.voice.said.back(), "Settings");
    g.s.key(keys::enter);
    ASSERT_NE(g.s.world().active_modal_as<shell::settings_overlay>(), nullptr);
    EXPECT_EQ(g.s.voice.said.back(), "Music volume: 100 %");
    g.s.key(keys::down);
    EXPECT_EQ(g.s.voice.said.back(), "Sound effects volume: 100 %");
}

} // namespace

namespace {

// Turning the voice on reads what is on screen now, not what an overlay said while the voice
// was off: V (off), O, Down, Escape, V reads the line on display.
TEST(Voice, TurnedOnItReadsWhatIsOnScreenNow) {
    game g("voice-after-settings");
    g.to_a_waiting_line(5);
    const std::string line = g.story().dialogue();
    g.s.key(keys::o);
    ASSERT_NE(g.s.world().active_modal_as<shell::settings_overlay>(), nullptr);
    g.s.key(keys::down);
    g.s.key(keys::escape);
    ASSERT_EQ(g.s.world().active_modal(), nullptr);
    EXPECT_TRUE(g.s.voice.said.empty()) << "the voice was off";
    g.s.key(keys::v);
    ASSERT_FALSE(g.s.voice.said.empty());
    EXPECT_NE(g.s.voice.said.back().find(line), std::string::npos) << g.s.voice.said.back();
    // In the settings it reads the row in focus, as before.
    g.s.key(keys::v);
    g.s.key(keys::o);
    g.s.key(keys::down);
    g.set([](shell::preferences& p) { p.voice = true; });
    EXPECT_EQ(g.s.voice.said.back(), "Sound effects volume: 100 %");
}

// Skipping shows each line whole, however slowly lines appear: six lines read before pass
// in a moment, not in the time it takes their letters to appear.
TEST(Skip, ShowsEachLineWholeWhateverTheTextSpeed) {
    for (const int speed : {0, 20}) {
        SCOPED_TRACE(speed);
        game g("skip-letters");
        g.set([speed](shell::preferences& p) {
            p.text_speed = speed;
            p.skip_all = true;
        });
        g.to_a_waiting_line(5);
        const int from = g.story().frame();
        g.s.key(keys::tab);
        int ticks = 0;
        while (g.story().frame() < from + 6 && ticks < 3000) {
            g.s.step();
            ++ticks;
        }
        EXPECT_EQ(g.story().frame(), from + 6);
        EXPECT_LE(ticks, 6 * (shell::game_shell::skip_every_ticks + 2));
    }
}

} // namespace

namespace {

// In a window opened with --windowed the Full screen row says Off, and its first press goes
// full screen; the file keeps the player's own setting until the player changes that row.
TEST(Settings, TheFullScreenRowShowsTheWindowAsItIs) {
    game g("full-screen-row");
    std::vector<bool> asked;
    g.shell().set_full_screen_hook([&asked](bool on) { asked.push_back(on); });
    g.shell().window_opened(false);
    g.to_a_waiting_line(3);
    g.s.key(keys::o);
    auto* overlay = g.s.world().active_modal_as<shell::settings_overlay>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->values().full_screen);
    // Another row changed and the settings closed: the file still says full screen.
    g.s.key(keys::left); // music volume
    g.s.key(keys::escape);
    std::string problem;
    const auto file = g.dir / shell::preferences_file_name;
    EXPECT_TRUE(shell::load_preferences(file, problem).full_screen);
    EXPECT_EQ(shell::load_preferences(file, problem).music_volume, 90);
    EXPECT_TRUE(asked.empty());
    // The row's first press goes full screen.
    g.s.key(keys::o);
    overlay = g.s.world().active_modal_as<shell::settings_overlay>();
    ASSERT_NE(overlay, nullptr);
    // (The row stands on the card's second page: the focus turns to it.)
    while (overlay->focus() != overlay->row_of("full_screen"))
        g.s.key(keys::down);
    const engine::rect row = overlay->row_area(overlay->row_of("full_screen"));
    g.s.tap((row.x1 + row.x2) / 2, (row.y1 + row.y2) / 2);
    EXPECT_EQ(asked, std::vector<bool>{true});
    EXPECT_TRUE(overlay->values().full_screen);
    g.s.key(keys::escape);
    EXPECT_TRUE(shell::load_preferences(file, problem).full_screen);
}

} // namespace

namespace {

bool tap_mark_drawn(const engine::display_list& frame) {
    for (const auto& c : frame.commands())
        if (const auto* r = std::get_if<engine::draw_round_rect>(&c))
            if (r->filled && r->area == story::tap_mark)
                return true;
    return false;
}

// The studio's card closes with the keys a player tries (Space, Enter, a pad's A, Escape),
// once its first second is up; the empty end frame behind it then shows the mark that a tap
// goes on, in every mode.
TEST(Advert, ClosesWithTheKeysAPlayerTriesAndTheEndFrameThenShowsTheTapMark) {
    for (const int key : {keys::space, keys::enter, keys::pad_a, keys::escape}) {
        SCOPED_TRACE(key);
        const auto dir = temp_dir("advert-keys");
        headless::session s(real_data(), dir / "savegame.ini", 3, true);
        s.game().start_at(story::chapter_screen_name(5));
        tools::player_bot bot(s, {});
        ASSERT_TRUE(bot.play_until([&] {
            return s.world().active_modal_as<::game::house_card>() != nullptr;
        })) << bot.stuck_reason;
        auto* card = s.world().active_modal_as<::game::house_card>();
        while (!card->can_close())
            s.step();
        s.key(key);
        s.step();
        EXPECT_EQ(s.world().active_modal(), nullptr);
        ASSERT_NE(s.story(), nullptr);
        EXPECT_TRUE(s.story()->dialogue().empty());
        EXPECT_TRUE(tap_mark_drawn(s.world().frame()));
    }
}

} // namespace

namespace {

bool overlap(const engine::rect& a, const engine::rect& b) {
    return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

// A notification rises from the bottom edge to where it fades, in both looks, and never
// crosses the quick controls: readable mode's plate leaves every letter in view.
TEST(QuickControls, StandClearOfTheNotificationsPath) {
    for (const bool readable : {false, true}) {
        SCOPED_TRACE(readable ? "readable" : "as drawn");
        game g("notification-path");
        g.set([readable](shell::preferences& p) { p.readable = readable; });
        g.at_chapter(5);
        g.play_until([&] { return g.s.world().find("notification") != nullptr; });
        int seen = 0;
        for (int tick = 0; tick < 320 && g.s.world().find("notification"); ++tick) {
            for (const auto& c : g.s.world().frame().commands()) {
                engine::rect area;
                if (const auto* plate = std::get_if<engine::draw_round_rect>(&c);
                    plate && plate->fill == story::readable_plate && plate->area.y2 > 130)
                    area = plate->area;
                else if (const auto* t = std::get_if<engine::draw_text>(&c);
                         t && t->text == g.s.state().notification_message)
                    area = {t->at.x, t->at.y, t->at.x + 200, t->at.y + 28};
                else
                    continue;
                ++seen;
                for (const auto& place : shell::quick_row(g.shell().text_size()))
                    EXPECT_FALSE(overlap(area, place.area)) << place.label << " at tick " << tick;
            }
            g.s.step();
        }
        EXPECT_GT(seen, 0);
    }
}

// Through chapter 1 (the look picker and Confirm, the player and the friends speaking, the
// choice buttons) at every text size, no picture the story draws lies under the row, and the
// row never covers the dialogue box.
TEST(QuickControls, CoverNoPictureOfTheStoryAtAnyTextSize) {
    for (const int size : story::text_sizes) {
        SCOPED_TRACE("text size " + std::to_string(size));
        game g("row-clear");
        g.set([size](shell::preferences& p) { p.text_size = size; });
        g.at_chapter(1);
        std::set<std::string> seen;
        auto check = [&] {
            if (!g.shell().controls_visible())
                return;
            const auto row = shell::quick_row(size);
            EXPECT_GE(row[0].area.y1, story::dialogue_layout_at(size).box.y2);
            for (const auto& c : g.s.world().frame().commands()) {
                const auto* d = std::get_if<engine::draw_sprite>(&c);
                const engine::sprite_info* info =
                    d ? g.s.world().sprites().find(d->sprite) : nullptr;
                if (!info || d->sprite.starts_with("bg"))
                    continue;
                const engine::rect box{d->at.x - info->origin.x * d->scale.x,
                                       d->at.y - info->origin.y * d->scale.y,
                                       d->at.x + (info->width - info->origin.x) * d->scale.x,
                                       d->at.y + (info->height - info->origin.y) * d->scale.y};
                seen.insert(d->sprite);
                for (const auto& place : row)
                    EXPECT_FALSE(overlap(box, place.area)) << place.label << " over " << d->sprite;
            }
        };
        g.play_until([&] {
            check();
            return g.story().frame() >= 40;
        });
        for (const char* drawn : {"spr_npc_player", "spr_npc_sophia", "player_look_choose",
                                  "button_confirm_look", "button_choice_a"})
            EXPECT_TRUE(seen.count(drawn)) << drawn << " was never drawn beside the row";
    }
}

} // namespace
