// How often the window loop presents: counted over ten seconds of ticks with no window,
// against a picture that moves on every tick, stands still, or changes once.
#include "platform/sdl/presenting_policy.hpp"

#include <gtest/gtest.h>

namespace {

// A picture that changes on the ticks `moves` says, and the loop's pacing in front of it.
struct paced_picture {
    platform::presenting_policy pacing;
    long version = 0; // the picture the world has now
    long shown = -1;  // the one on screen
    int presents = 0;
    std::vector<int> presented_at; // tick numbers

    explicit paced_picture(double rate) : pacing(rate) {}

    // Runs `due` ticks at once, as the loop does after a late wake-up.
    void run(int due, bool moves, int tick) {
        if (moves)
            ++version;
        const bool changed = version != shown;
        pacing.ticks_ran(due, changed);
        if (pacing.should_present(changed)) {
            pacing.presented();
            shown = version;
            ++presents;
            presented_at.push_back(tick);
        }
    }
};

TEST(PresentingPolicy, AMovingPictureIsPresentedAtTheRateAskedAndNoMore) {
    struct row {
        double rate;
        int due_at_once; // ticks run per wake-up
        int presents_in_ten_seconds;
    };
    for (const row r : {row{30, 1, 300}, row{20, 1, 200}, row{15, 1, 150}, row{10, 1, 100},
                        row{5, 1, 50}, row{60, 1, 600}, row{30, 2, 300}, row{15, 3, 150}}) {
        paced_picture p(r.rate);
        for (int tick = 0; tick < 600; tick += r.due_at_once)
            p.run(r.due_at_once, true, tick);
        EXPECT_EQ(p.presents, r.presents_in_ten_seconds)
            << r.rate << " a second, " << r.due_at_once << " ticks a wake-up";
        // Evenly: never two presents closer than the period.
        const int period = p.pacing.ticks_per_present();
        for (std::size_t i = 1; i < p.presented_at.size(); ++i)
            EXPECT_GE(p.presented_at[i] - p.presented_at[i - 1], std::min(period, r.due_at_once))
                << r.rate;
    }
}

TEST(PresentingPolicy, AStillPictureIsPresentedOnceAndAChangeAfterStillnessAtOnce) {
    paced_picture p(10);
    for (int tick = 0; tick < 600; ++tick)
        p.run(1, tick == 0 || tick == 300, tick);
    ASSERT_EQ(p.presents, 2);
    EXPECT_EQ(p.presented_at[1], 300) << "a new line waits for no period";
    EXPECT_TRUE(p.pacing.picture_still());
}

TEST(PresentingPolicy, AHeldBackPictureIsStillPresentedWhenTheMovingStops) {
    paced_picture p(10); // every sixth tick
    for (int tick = 0; tick < 100; ++tick)
        p.run(1, tick < 3, tick);
    // Moved on ticks 0, 1 and 2: presented at 0, then the last picture within the period.
    ASSERT_EQ(p.presents, 2);
    EXPECT_EQ(p.presented_at[1], 6);
    EXPECT_EQ(p.shown, p.version);
}

TEST(PresentingPolicy, AnUncoveredWindowIsPresentedAgainThoughNothingChanged) {
    paced_picture p(30);
    for (int tick = 0; tick < 20; ++tick)
        p.run(1, tick == 0, tick);
    ASSERT_EQ(p.presents, 1);
    p.pacing.window_changed();
    p.run(1, false, 20);
    EXPECT_EQ(p.presents, 2);
}

} // namespace
