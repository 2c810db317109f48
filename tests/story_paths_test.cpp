// The chapters of the voyage and the arrival, played headless along the paths a player can
// take, read from the transcript the studio's autoplay prints.
#include "state/save_file.hpp"
#include "support.hpp"
#include "tools/player_bot.hpp"

#include <gtest/gtest.h>

namespace {

using namespace testing_support;

// One journal entry of the path, as the transcript shows it.
struct line {
    // Both numbers stay 0 when nothing sets them, and at() searches by this pair.
    int chapter = 0;
    int frame = 0;
    std::string what, speaker;
    // A value of -1 means no backdrop was given; 0 cannot serve for that because it is a real
    // backdrop, which chapter 7 shows at frame 27.
    int backdrop = -1;
    std::string sounds, notify, text;
};

// The glue goes in only once there is text before it, so {"stop", "once:bgm_calm_night"} with a
// space gives "stop once:bgm_calm_night". No parts, or only empty ones, give "-", never an empty
// string.
std::string joined(const std::vector<std::string>& parts, const char* glue) {
    std::string out;
    for (const auto& p : parts)
        out += (out.empty() ? "" : glue) + p;
    return out.empty() ? "-" : out;
}

// Flattens the bot's journals into one list, in the order they were written, which is what lets
// at() return the earliest match.
std::vector<line> lines_of(const tools::player_bot& bot) {
    std::vector<line> out;
    for (const story::journal& j : bot.journals())
        for (std::size_t i = 0; i < j.entries.size(); ++i) {
            const story::journal_entry& e = j.entries[i];
            std::vector<std::string> sounds = e.sounds;
            // Sounds that belong to the whole journal go in front of the first entry's own, and no
            // later entry repeats them. A journal without entries gives no line, so its sounds do
            // not appear.
            if (i == 0)
                sounds.insert(sounds.begin(), j.sounds.begin(), j.sounds.end());
            // The values must keep the order of the fields of line: several neighbours are
            // strings, so a swapped pair would still compile.
            out.push_back({j.chapter, e.frame, story::transcript_word(e.what), e.speaker,
                           e.backdrop, joined(sounds, " "), joined(e.notes, " | "), e.text});
        }
    return out;
}

// Holds copies, because the session and the bot that produced them end with play().
struct played {
    std::vector<line> lines;
    state::game_state end;
};

// Plays from chapter `first` to the end of chapter `last` with the given picks.
played play(int first, int last, const std::string& picks, bool hurry = false,
            const std::string& name = "Player") {
    // temp_dir empties the folder on each call, so a second play in the same test starts without
    // the save of the first.
    headless::session s(real_data(), temp_dir("paths") / "savegame.ini", 4);
    tools::bot_options options;
    options.picks = picks;
    options.hurry = hurry;
    options.name = name;
    tools::player_bot bot(s, options);
    s.game().start_at(story::chapter_screen_name(first));
    s.state().player_name = name; // as if typed in chapter 1
    // An EXPECT and not an ASSERT, since a gtest ASSERT cannot be used in a function that returns
    // a value. A bot that gets stuck fails the test here, and the lines it reached are still
    // returned.
    EXPECT_TRUE(bot.play_until([&] { return bot.last_ended_chapter() == last; }))
        << bot.stuck_reason;
    return {lines_of(bot), s.state()};
}

// Returns the first line of that chapter and frame; an empty `what` accepts every kind of entry.
// The pointer leads into p.lines, so `p` has to outlive it, and nullptr means that the path never
// showed such a line.
const line* at(const played& p, int chapter, int frame, const std::string& what = "") {
    for (const auto& l : p.lines)
        if (l.chapter == chapter && l.frame == frame && (what.empty() || l.what == what))
            return &l;
    return nullptr;
}

// The line of option `k` written under the block at `frame` (tap or reply script).
std::string variant_text(int chapter, int frame, int k, bool reply) {
    // The result of the search is used at once, so the chapter must be in the data; the tests make
    // sure of that by asking written() first.
    const story::chapter& c =
        *std::find_if(real_data().chapters.begin(), real_data().chapters.end(),
                      [&](const auto& ch) { return ch.number == chapter; });
    // The same frame can have a block in both lists, so `reply` decides which one is read. Options
    // count from 0: pick A is 0, B is 1 and C is 2.
    for (const auto& b : reply ? c.reply : c.tap)
        if (b.frame == frame)
            for (const auto& st : b.steps)
                if (const auto* v = std::get_if<story::steps::variants>(&st))
                    for (const auto& one : v->by_option)
                        if (one.option == k)
                            return one.text;
    // A text to compare with, so a missing option shows up as a readable mismatch.
    return "(none)";
}

// Lets a test skip itself while the data has no script for its chapter.
bool written(int chapter) {
    return std::any_of(real_data().chapters.begin(), real_data().chapters.end(),
                       [&](const auto& c) { return c.number == chapter; });
}

TEST(Voyage, ChapterTwoFollowsTheOptionsPickedAndPlaysItsNightTrackOnce) {
    if (!written(2))
        GTEST_SKIP();
    // The first pick, B, is option 1 and decides frames 24 to 26; the second, C, is option 2 and
    // decides frame 31.
    const played p = play(2, 2, "BC");
    EXPECT_EQ(at(p, 2, 24, "reply")->text, variant_text(2, 24, 1, true));
    EXPECT_EQ(at(p, 2, 25)->text, variant_text(2, 25, 1, false));
    EXPECT_EQ(at(p, 2, 26)->text, variant_text(2, 26, 1, false));
    EXPECT_EQ(at(p, 2, 31, "reply")->text, variant_text(2, 31, 2, true));
    EXPECT_EQ(at(p, 2, 12)->sounds, "stop once:bgm_calm_night");
    EXPECT_EQ(at(p, 2, 12)->backdrop, 12);
    EXPECT_EQ(at(p, 2, 37)->sounds, "once:sfx_thud");
    // Frame 12 starts the track, so only later frames are searched for a second start.
    for (const auto& l : p.lines)
        if (l.chapter == 2 && l.frame > 12) {
            EXPECT_EQ(l.sounds.find("bgm_calm_night"), std::string::npos)
                << "restarted at frame " << l.frame;
        }
    EXPECT_EQ(p.end.sophia_love, 1);
}

TEST(Voyage, ChapterThreeFrameFourShowsTheReplyOrSophiasLine) {
    if (!written(3))
        GTEST_SKIP();
    // Without hurry the bot lets the reply arrive at frame 4; with it, the same pick leads to
    // Sophia's tap line instead. Each run must show exactly one of the two.
    const played waited = play(3, 3, "B", false);
    ASSERT_NE(at(waited, 3, 4, "reply"), nullptr);
    EXPECT_EQ(at(waited, 3, 4, "tap"), nullptr);
    EXPECT_EQ(at(waited, 3, 4, "reply")->text, variant_text(3, 4, 1, true));
    const played hurried = play(3, 3, "B", true);
    ASSERT_NE(at(hurried, 3, 4, "tap"), nullptr);
    EXPECT_EQ(at(hurried, 3, 4, "tap")->speaker, "Sophia");
    EXPECT_EQ(at(hurried, 3, 4, "reply"), nullptr);
    for (const played* p : {&waited, &hurried})
        ASSERT_NE(at(*p, 3, 5, "tap"), nullptr) << "frame 5 comes next either way";
}

TEST(Voyage, ChapterFourBackdropsFollowChrisVisitAndTheFollowerCount) {
    if (!written(4))
        GTEST_SKIP();
    const played a = play(4, 4, "AA"), b = play(4, 4, "BB");
    EXPECT_EQ(at(a, 4, 20)->backdrop, 13);
    // Frames 17 to 25, both included, stay on backdrop 12 along path B; at frame 26 the two paths
    // meet again on 13.
    for (int frame = 17; frame <= 25; ++frame)
        EXPECT_EQ(at(b, 4, frame)->backdrop, 12) << frame;
    EXPECT_EQ(at(a, 4, 26)->backdrop, 13);
    EXPECT_EQ(at(b, 4, 26)->backdrop, 13);
    // Frame 7: popularity + 3 first, then one notification with the gain that counts it.
    const auto* seven = at(a, 4, 7);
    // An ASSERT, because the number is cut out by the length of this prefix and std::stoi throws
    // when no digits follow. A note "Gained Followers +9" gives 9.
    ASSERT_NE(seven->notify.find("Gained Followers +"), std::string::npos);
    EXPECT_EQ(seven->notify.find(" | "), std::string::npos) << "a single notification";
    const int gain = std::stoi(seven->notify.substr(std::string("Gained Followers +").size()));
    // The gain must lie between 7 and 12, both ends included.
    EXPECT_GE(gain, 3 + 4);
    EXPECT_LE(gain, 8 + 4);
}

TEST(Voyage, TheFollowerCountInChapterFourIncludesTheEarlierGains) {
    if (!written(4))
        GTEST_SKIP();
    // Starts at chapter 1 and not at 4, so that the gains of the earlier chapters are in the count
    // when chapter 4 shows it.
    headless::session s(real_data(), temp_dir("count") / "savegame.ini", 8);
    tools::bot_options options;
    options.picks = "AAABAB";
    tools::player_bot bot(s, options);
    s.game().start_at("myroom_chapter_01");
    ASSERT_TRUE(bot.play_until(
        [&] { return s.world().screen() == "myroom_chapter_04" && s.state().current_frame == 4; }));
    // The count must be above 460, so 460 itself fails.
    EXPECT_GT(s.state().followers, 452 + 8) << "two photos have been posted";
    // The bot stops on this frame, so the last line is the one that names the count. It is
    // searched for the number as format_number writes it, not for bare digits.
    EXPECT_NE(lines_of(bot).back().text.find(state::format_number(s.state().followers)),
              std::string::npos)
        << lines_of(bot).back().text;
}

TEST(Arrival, ChapterSevenTakesThePathOfTheAfternoonAndSaysTheNameThreeTimes) {
    if (!written(7))
        GTEST_SKIP();
    // Afternoons A and B lead to the same backdrop at frame 33 and C to another; by frame 41 all
    // three are on 20.
    const std::pair<const char*, int> paths[] = {{"A", 18}, {"B", 18}, {"C", 22}};
    for (const auto& [pick, backdrop] : paths) {
        // A name other than play()'s default, so a line that always said "Player" would fail.
        const played p = play(7, 7, pick, false, "Noor");
        EXPECT_EQ(at(p, 7, 33)->backdrop, backdrop) << pick;
        EXPECT_EQ(at(p, 7, 41)->backdrop, 20) << pick;
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means the text begins with the name.
        EXPECT_EQ(at(p, 7, 27)->text.rfind("Noor", 0), 0u) << at(p, 7, 27)->text;
        EXPECT_EQ(at(p, 7, 28)->text, "Noor");
        EXPECT_EQ(at(p, 7, 29)->text.rfind("Noor", 0), 0u) << at(p, 7, 29)->text;
        EXPECT_EQ(at(p, 7, 27)->backdrop, 0);
        EXPECT_EQ(at(p, 7, 29)->sounds, "stop loop:bgm_possible_tropical");
    }
}

} // namespace
