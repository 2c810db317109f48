// The save file: what it holds, how any name reads back, and what damaged files do.
#include "state/save_file.hpp"
#include "state/saved_numbers.hpp"

#include "support.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testing_support::read_text;
using testing_support::temp_dir;
using testing_support::write_text;

// Robin, 473 followers and chapter 8 all differ from the values a fresh state has (Player, 452 and
// 1), so the tests below can tell a loaded save from an untouched state. Fields not set here keep
// their starting values. Several tests compare with 473 and 8 as literals, so a change here has to
// be carried over to them.
state::game_state played() {
    state::game_state s;
    s.player_name = "Robin";
    s.player_look = 2;
    s.followers = 473;
    s.popularity = 6;
    s.current_chapter = 8;
    s.sophia_love = 1;
    s.chris_friend = 2;
    s.cory_love = 0;
    s.isaac_love = 1;
    return s;
}

TEST(SaveFile, WritesTheSeventeenKeysInTheirOrderAsWholeNumbers) {
    const auto file = temp_dir("order") / "savegame.ini";
    ASSERT_TRUE(state::save_game(played(), file));
    const std::string text = read_text(file);
    const char* order[] = {"player_name",     "player_look",    "followers",    "popularity",
                           "current_chapter", "sophia_friend",  "sophia_love",  "chris_friend",
                           "chris_love",      "cory_friend",    "cory_love",    "lily_friend",
                           "lily_love",       "chandra_friend", "chandra_love", "isaac_friend",
                           "isaac_love"};
    // The key search starts at the section header, so a key standing before it would not count.
    std::size_t at = text.find("[save1]");
    ASSERT_NE(at, std::string::npos);
    for (const char* key : order) {
        // The line break in front and the " = " behind make this match a whole key at the start of
        // a line, not a part of a longer one. Moving on to next + 1 lands on the key's own first
        // letter, so the following key has to stand further down, which is what proves the order.
        const std::size_t next = text.find(std::string("\n") + key + " = ", at);
        ASSERT_NE(next, std::string::npos) << key << " missing or out of order in\n" << text;
        at = next + 1;
    }
    EXPECT_NE(text.find("followers = 473\n"), std::string::npos);
    EXPECT_EQ(text.find(".0"), std::string::npos) << "whole numbers carry no fraction digits";
}

// Ties a key to its member by pointer, so one table both fills the state and checks it. The key
// serves only to name the field in a failure message.
struct saved_field {
    const char* key;
    double state::game_state::*field;
    double value;
};

TEST(SaveFile, RoundTripsEveryField) {
    // Every number a value of its own, and none a game-start value, so a field read back into
    // another's place, or not read at all, shows.
    using gs = state::game_state;
    const saved_field fields[] = {
        {"player_look", &gs::player_look, 2},        {"followers", &gs::followers, 3},
        {"popularity", &gs::popularity, 5},          {"current_chapter", &gs::current_chapter, 7},
        {"sophia_friend", &gs::sophia_friend, 11},   {"sophia_love", &gs::sophia_love, 13},
        {"chris_friend", &gs::chris_friend, 17},     {"chris_love", &gs::chris_love, 19},
        {"cory_friend", &gs::cory_friend, 23},       {"cory_love", &gs::cory_love, 29},
        {"lily_friend", &gs::lily_friend, 31},       {"lily_love", &gs::lily_love, 37},
        {"chandra_friend", &gs::chandra_friend, 41}, {"chandra_love", &gs::chandra_love, 43},
        {"isaac_friend", &gs::isaac_friend, 47},     {"isaac_love", &gs::isaac_love, 53},
    };
    // The extra 1 is player_name, which is text and has no row: 1 + 16 rows make the seventeen
    // keys. When saved_key_count grows, this stops the build until the new field gets a row.
    static_assert(1 + static_cast<int>(std::size(fields)) == state::saved_key_count,
                  "every saved field has a row here");
    const auto file = temp_dir("round") / "savegame.ini";
    state::game_state saved;
    saved.player_name = "Robin";
    for (const auto& f : fields)
        saved.*f.field = f.value;
    ASSERT_TRUE(state::save_game(saved, file));
    state::game_state loaded;
    state::load_game(loaded, file);
    EXPECT_EQ(loaded.player_name, "Robin");
    for (const auto& f : fields)
        EXPECT_EQ(loaded.*f.field, f.value) << f.key;
}

// The names go one after another into the same file, so each save after the first also has to
// replace the name before it completely.
TEST(SaveFile, AnyNameReadsBackExactlyAsTyped) {
    const auto file = temp_dir("names") / "savegame.ini";
    // The list mixes blanks at the ends, characters with a meaning in ini files, and text that
    // looks like an escape. "\\n" here is a backslash and a letter while "two\nlines" holds a real
    // line break, so a writer that escapes breaks but not backslashes would confuse the two. The
    // last name gives its length, 3 + 1 + 6 = 10, because a plain literal would end at the zero
    // byte.
    const std::vector<std::string> names{"Jo Ann",
                                         " leading",
                                         "trailing ",
                                         "  both  ",
                                         " ",
                                         "",
                                         "a=b",
                                         "semi;colon",
                                         "#hash",
                                         "[bracket]",
                                         "\"quoted\"",
                                         "'single'",
                                         "back\\slash",
                                         "\\n not a break",
                                         "two\nlines",
                                         "cr\rhere",
                                         "tab\there",
                                         "Zoë 星 🌴",
                                         "<<<EOF",
                                         "ends with backslash\\",
                                         "\\x41",
                                         std::string(5000, 'w'),
                                         std::string("nul\0inside", 10)};
    for (const auto& name : names) {
        state::game_state s;
        s.player_name = name;
        ASSERT_TRUE(state::save_game(s, file));
        state::game_state back;
        // Without this a load that skipped the name could go unnoticed; the empty name in
        // particular has to overwrite what is here.
        back.player_name = "something else";
        state::load_game(back, file);
        EXPECT_EQ(back.player_name, name) << "as written: " << read_text(file);
    }
}

// Saving merges into the file that is there: the foreign section and the unknown key inside
// [save1] stay, while followers goes from 1 to 473.
TEST(SaveFile, KeepsOtherSectionsAndKeys) {
    const auto file = temp_dir("others") / "savegame.ini";
    write_text(file, "[options]\nlanguage = fr\n\n[save1]\nfollowers = 1\nnote = kept\n");
    ASSERT_TRUE(state::save_game(played(), file));
    const std::string text = read_text(file);
    EXPECT_NE(text.find("language = fr"), std::string::npos);
    EXPECT_NE(text.find("note = kept"), std::string::npos);
    EXPECT_NE(text.find("followers = 473"), std::string::npos);
}

// The two numbers are what the state must hold after the load; 452 and 1 are the starting values,
// so they mean that nothing was taken from the file.
struct damaged_case {
    const char* what;
    std::string content;
    double followers, chapter;
};

TEST(SaveFile, DamagedFilesLeaveTheFieldsTheyCannotGive) {
    // A missing key is not damage: with only the chapter present, 14 is taken and followers stays
    // at 452. A garbled value is, so the valid chapter 5 next to "500abc" is refused too.
    // Hexadecimal does not count as a number either, or 0x10 would give chapter 16.
    const std::vector<damaged_case> cases{
        {"no section", "followers = 900\n", 452, 1},
        {"another section only", "[save2]\nfollowers = 900\n", 452, 1},
        {"only the chapter", "[save1]\ncurrent_chapter = 14\n", 452, 14},
        {"fraction digits", "[save1]\nfollowers = 452.0\ncurrent_chapter = 3.000000\n", 452, 3},
        {"not numbers", "[save1]\nfollowers = lots\ncurrent_chapter = 0x10\n", 452, 1},
        {"not finite", "[save1]\nfollowers = nan\ncurrent_chapter = inf\n", 452, 1},
        // A file with one garbled value is damaged as a whole: none of its values is taken.
        {"trailing rubbish", "[save1]\nfollowers = 500abc\ncurrent_chapter = 5\n", 452, 1},
        {"empty values", "[save1]\nfollowers =\ncurrent_chapter = \n", 452, 1},
        {"empty file", "", 452, 1},
    };
    const auto dir = temp_dir("damaged");
    for (const auto& c : cases) {
        write_text(dir / "savegame.ini", c.content);
        state::game_state s;
        state::load_game(s, dir / "savegame.ini");
        EXPECT_EQ(s.followers, c.followers) << c.what;
        EXPECT_EQ(s.current_chapter, c.chapter) << c.what;
        EXPECT_EQ(s.player_name, "Player") << c.what;
    }
}

// A save cut off at any line end (a disk that filled, a copy that stopped) is either read as
// the whole save it still is, or put aside for the backup; the backup is never replaced by it.
TEST(SaveFile, ASaveCutAtAnyLineEndNeverCostsTheBackup) {
    const auto dir = temp_dir("cut");
    const auto file = dir / "savegame.ini";
    // The two saves differ in chapter (7 and 8) and in followers (473 and 999), so the chapter
    // tells which one was loaded and comparing whole states exposes a mixture.
    state::game_state seventh = played();
    seventh.current_chapter = 7;
    state::game_state eighth = played();
    eighth.current_chapter = 8;
    eighth.followers = 999;
    ASSERT_TRUE(state::save_game(seventh, file));
    ASSERT_TRUE(state::save_game(eighth, file)); // the seventh is now the backup
    const std::string whole_save = read_text(file);
    // Kept as text because the rounds below change the backup on disk and have to put this one
    // back.
    const std::string backup = read_text(state::backup_file_for(file));
    // The same save as an older game wrote it, with no integrity line.
    const std::string older = whole_save.substr(0, whole_save.find("\n[save1_check]") + 1);
    ASSERT_EQ(older.find("save1_check"), std::string::npos);
    for (const std::string& text : {whole_save, older}) {
        const auto lines = testing_support::lines_of(text);
        std::string cut;
        // The cut grows by one line a round, from the first line alone up to the complete text.
        for (std::size_t n = 0; n < lines.size(); ++n) {
            cut += lines[n] + "\n";
            // The load may put a file aside and the save further down changes the backup, so each
            // round starts from an empty folder with just the cut file and the known backup.
            std::filesystem::remove_all(dir);
            std::filesystem::create_directories(dir);
            write_text(file, cut);
            write_text(state::backup_file_for(file), backup);
            state::game_state s;
            const state::load_result found = state::load_game(s, file);
            // Holds for every cut: if the file itself is not good enough, the backup has to step
            // in.
            ASSERT_TRUE(found.loaded) << "cut after line " << n + 1;
            // Chapter 8 can come only from the cut file and 7 only from the backup. The chapter
            // alone does not make the save whole: a cut just after the current_chapter line still
            // has 8 and 999 but lacks the love and friend values, and the full comparison with
            // eighth fails if such a file is accepted.
            const bool whole = s.current_chapter == 8;
            if (whole) {
                EXPECT_FALSE(found.from_backup);
                EXPECT_EQ(s, eighth) << "cut after line " << n + 1 << ":\n" << cut;
            } else {
                EXPECT_TRUE(found.from_backup) << "cut after line " << n + 1 << ":\n" << cut;
                EXPECT_EQ(s, seventh) << "cut after line " << n + 1 << ":\n" << cut;
                EXPECT_FALSE(found.put_aside.empty()) << "the cut file is kept aside";
            }
            // The next chapter's end keeps a whole save as the backup.
            state::game_state ninth = s;
            // Saving once more makes the file on disk the new backup if it was whole. After a
            // damaged one the backup must still be the seventh chapter, or the player's last good
            // save would be gone.
            ninth.current_chapter = 9;
            ASSERT_TRUE(state::save_game(ninth, file));
            state::game_state kept;
            state::load_game(kept, state::backup_file_for(file));
            EXPECT_EQ(kept, whole ? eighth : seventh) << "cut after line " << n + 1;
        }
    }
    // Values no game could have saved: the file is damaged, the backup is read.
    for (const char* value : {"followers = -1e308", "followers = -1", "current_chapter = 0",
                              "sophia_love = -2", "popularity = 1e300"}) {
        // Starts from the text without the integrity line, so it has to be the value itself that
        // gets the file refused, not a check that no longer matches.
        std::string forged = older;
        const std::string key = std::string(value).substr(0, std::string(value).find(' '));
        // Finds the key at the start of its line and replaces up to, but not including, the line
        // break, so the neighbouring lines stay as they were. For "followers = -1" the line
        // "followers = 999" is swapped out.
        const std::size_t at = forged.find("\n" + key + " = ") + 1;
        forged.replace(at, forged.find('\n', at) - at, value);
        write_text(file, forged);
        write_text(state::backup_file_for(file), backup);
        state::game_state s;
        const state::load_result found = state::load_game(s, file);
        EXPECT_TRUE(found.from_backup) << value;
        EXPECT_EQ(s, seventh) << value;
    }
}

TEST(SaveFile, RandomBytesAndHugeFilesNeverCrashTheReader) {
    const auto dir = temp_dir("bytes");
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 50; ++round) {
        std::string bytes(static_cast<std::size_t>(random() % 4000), '\0');
        for (auto& b : bytes)
            b = static_cast<char>(random());
        if (round % 2)
            bytes = "[save1]\n" + bytes; // garbage inside the section too
        write_text(dir / "savegame.ini", bytes);
        state::game_state s;
        state::load_game(s, dir / "savegame.ini");
        // The point is mainly that the load returns at all. The wide bound still catches a chapter
        // that is not a number, since any comparison with NaN is false.
        EXPECT_GE(s.current_chapter, -1e15);
    }
    // A file far larger than any save: ignored as a whole.
    write_text(dir / "savegame.ini", "[save1]\ncurrent_chapter = 9\n" + std::string(3 << 20, 'x'));
    state::game_state s;
    state::load_game(s, dir / "savegame.ini");
    // The chapter line at the top of the file is well formed, yet 9 is not taken: the size of 3
    // MiB rules out the file before its values count.
    EXPECT_EQ(s.current_chapter, 1);
    // Saving over such a file keeps a copy of it aside rather than losing it.
    ASSERT_TRUE(state::save_game(played(), dir / "savegame.ini"));
    EXPECT_TRUE(std::filesystem::exists(dir / "savegame.damaged.ini"));
    state::load_game(s, dir / "savegame.ini");
    EXPECT_EQ(s.current_chapter, 8);
}

// Starts from played() and not from a fresh state, so a load that reset the fields when it found
// no file would show.
TEST(SaveFile, NoFileChangesNothing) {
    state::game_state s = played();
    state::load_game(s, temp_dir("none") / "savegame.ini");
    EXPECT_EQ(s.followers, 473);
    EXPECT_EQ(s.player_name, "Robin");
}

TEST(SaveFile, AnUnwritableFolderFailsWithoutTouchingMemory) {
    const state::game_state s = played();
    // The kernel lets no one create folders under /proc, so the save fails here even when the
    // tests run as root.
    EXPECT_FALSE(state::save_game(s, "/proc/no-such-place/savegame.ini"));
}

// A process killed at any moment of a save leaves the old save or the new one, whole.
TEST(SaveFile, AKilledWriterNeverLeavesAHalfWrittenSave) {
    const auto dir = temp_dir("killed");
    const auto file = dir / "savegame.ini";
    state::game_state first = played();
    first.player_name = std::string(20000, 'a'); // a long name makes each write take a while
    ASSERT_TRUE(state::save_game(first, file));
    std::mt19937 random(11);
    // The file is not reset between rounds: each child starts on what the killed one before it
    // left behind.
    for (int round = 0; round < 200; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child never leaves this loop. Only SIGKILL ends it, which cannot be caught, so no
        // cleanup of its own runs.
        if (child == 0) {
            state::game_state s = first;
            for (int i = 0;; ++i) {
                // Letter and followers move together: i = 27 gives a name of b's and 1001
                // followers.
                s.player_name = std::string(20000, static_cast<char>('a' + i % 26));
                s.followers = 1000 + i % 26; // the followers tell which name belongs
                state::save_game(s, file);
            }
        }
        // Waits 100 to 1599 microseconds, so that the kill falls at different points of a save.
        usleep(static_cast<useconds_t>(100 + random() % 1500));
        kill(child, SIGKILL);
        // The file may be read only once the child is really gone; this also keeps 200 dead
        // processes from piling up.
        waitpid(child, nullptr, 0);
        state::game_state back;
        // Emptied so that a load that finds nothing fails the size check, which in turn has to
        // come before the first letter is read.
        back.player_name = "";
        state::load_game(back, file);
        ASSERT_EQ(back.player_name.size(), 20000u) << "round " << round;
        const char letter = back.player_name[0];
        EXPECT_EQ(back.player_name, std::string(20000, letter)) << "a mixture of two saves";
        // 473 means that no child has finished a save yet. After that the number has to fit the
        // letter: a name of c's goes with 1002.
        if (back.followers != 473) {
            EXPECT_EQ(back.followers, 1000 + (letter - 'a'))
                << "name and numbers from different saves";
        }
    }
}

// Over the system's limit on file size (ulimit -f) a save fails as a write: the program goes
// on, the old save stays, and no temporary file is left.
TEST(SaveFile, AWriteOverTheFileSizeLimitFailsAsAWrite) {
    const auto dir = temp_dir("file-size");
    const auto file = dir / "savegame.ini";
    ASSERT_TRUE(state::save_game(played(), file));
    // The limit is set in a child because it holds for the whole process, and a lowered hard limit
    // cannot be raised again without privileges; the tests that follow would run into it.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit small{4096, 4096};
        // Writing past this limit raises SIGXFSZ, which ends a process by default. The 20000
        // letters of the name are well over 4096 bytes, so the save has to get past the signal and
        // report a failed write.
        setrlimit(RLIMIT_FSIZE, &small);
        state::game_state big = played();
        big.player_name = std::string(20000, 'b');
        const state::save_result r = state::save_game(big, file);
        int left = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            left += entry.path().filename().string().ends_with(".tmp") ? 1 : 0;
        // The verdict travels as the exit code, since a failed expectation in the child would not
        // reach the parent. _exit skips the exit handlers and buffered output the child inherited
        // from the test runner.
        _exit(!r && !r.problem.empty() && left == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Checked before the exit code, which means something only for a process that ended by itself.
    ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save claimed success, or left a temporary file";
    state::game_state back;
    state::load_game(back, file);
    EXPECT_EQ(back, played());
}

// A write cut short by a kill leaves its temporary file; the next start of the game removes
// it, but never one that a running program is still writing.
TEST(SaveFile, TemporaryFilesLeftByAKillAreRemovedAtTheNextStart) {
    const auto dir = temp_dir("left-temporary");
    // A child that ends at once supplies a process number that belongs to no running program.
    const pid_t gone = fork();
    ASSERT_GE(gone, 0);
    if (gone == 0)
        _exit(0);
    // Until it is waited for, an ended child still holds its process number and could pass for a
    // running one.
    waitpid(gone, nullptr, 0);
    const std::string left = ".savegame.ini." + std::to_string(gone) + ".0badf00d.tmp";
    const std::string left_resume = ".resume.ini." + std::to_string(gone) + ".12345678.tmp";
    // The parent process outlives this test, so its number stands for another program in the
    // middle of a write.
    const std::string busy = ".savegame.ini." + std::to_string(getppid()) + ".0badf00d.tmp";
    const std::string others = ".notes.1.tmp"; // not the safe writer's
    for (const auto& name : {left, left_resume, busy, others})
        write_text(dir / name, "[save1]\nplayer_name = half\n");
    { headless::session s(testing_support::real_data(), dir / "savegame.ini"); }
    // The session above has opened and closed by now. The two files of the ended process must be
    // gone, whichever file they were meant for, and the other two untouched.
    EXPECT_FALSE(std::filesystem::exists(dir / left));
    EXPECT_FALSE(std::filesystem::exists(dir / left_resume));
    EXPECT_TRUE(std::filesystem::exists(dir / busy));
    EXPECT_TRUE(std::filesystem::exists(dir / others));
}

TEST(Numbers, FormatAndParse) {
    EXPECT_EQ(state::format_number(452), "452");
    EXPECT_EQ(state::format_number(-3), "-3");
    EXPECT_EQ(state::format_number(0.5), "0.5");
    EXPECT_EQ(state::parse_number("452.0"), 452);
    EXPECT_EQ(state::parse_number(" 7 "), 7);
    EXPECT_EQ(state::parse_number("1e3"), 1000);
    // Too large for a double: refused, not turned into infinity.
    EXPECT_FALSE(state::parse_number("1e999"));
    EXPECT_FALSE(state::parse_number("."));
    EXPECT_FALSE(state::parse_number("+"));
    // Clamped to 10^15, because converting a double outside the range of the integer type is
    // undefined behaviour.
    EXPECT_EQ(state::whole(1e300), 1'000'000'000'000'000LL);
}

} // namespace
