// The runtime's tick: the order of keys, taps, timers, updates and drawing, and what
// removal, screen changes and overlays do inside it.
#include "engine/message_box.hpp"
#include "engine/tick_clock.hpp"
#include "engine/world.hpp"
#include "platform/headless/recording_ports.hpp"

#include <gtest/gtest.h>

namespace {

using engine::vec2;

// The world is built with the audio, the random source and the sprites, so they stand before it:
// members are made in this order and destroyed in reverse.
struct fixture {
    headless::recording_audio audio;
    engine::random_source random{1};
    engine::sprite_catalogue sprites;
    engine::world world{audio, random, sprites};
    std::vector<std::string> log;
};

// An object that writes every handler call into the log; a press box of 100 x 100.
class probe : public engine::object {
  public:
    // Every probe has the kind "probe", which the tests count, and the family "probes", which
    // remove_family uses; `name` serves only to tell them apart in the log.
    probe(fixture& f, std::string name, int layer_ = 0)
        : engine::object("probe", "probes"), f_(f), name_(std::move(name)) {
        // The box is relative to the object's place: a probe at 300,300 is not hit by a tap at
        // 50,50.
        hit_area = engine::rect{0, 0, 100, 100};
        layer = layer_;
    }
    void on_key(int code) override { f_.log.push_back(name_ + ":key" + std::to_string(code)); }
    void on_tap_anywhere() override { f_.log.push_back(name_ + ":tap"); }
    // Writes its line before the removal, which takes this probe away along with the rest of the
    // family.
    void on_press() override {
        f_.log.push_back(name_ + ":press");
        if (remove_all_on_press)
            game_world().remove_family("probes");
    }
    // The tick number goes into the log, so a test can check when a timer fired as well as that it
    // did.
    void on_timer() override {
        f_.log.push_back(name_ + ":timer@" + std::to_string(game_world().ticks()));
    }
    void on_tick() override {
        // Off unless a test asks for it, so that an update line on every tick does not fill logs
        // that are compared whole.
        if (log_ticks)
            f_.log.push_back(name_ + ":tick");
    }
    bool remove_all_on_press = false;
    bool log_ticks = false;

  private:
    fixture& f_;
    std::string name_;
};

// The tap is queued before the key and still handled after it, so the kind of input decides and
// not the order of arrival. "elsewhere" has the highest layer but lies away from 50,50, so it
// hears the tap without being pressed.
TEST(Tick, KeysThenTapAnywhereThenPressesTopmostFirst) {
    fixture f;
    f.world.create(std::make_unique<probe>(f, "low", 0), {0, 0});
    f.world.create(std::make_unique<probe>(f, "high", 5), {0, 0});
    f.world.create(std::make_unique<probe>(f, "elsewhere", 9), {300, 300});
    f.world.queue(engine::tap_at(50, 50));
    f.world.queue(engine::key_press(65));
    f.world.step();
    const std::vector<std::string> expected{
        "low:key65",  "high:key65", "elsewhere:key65", // keys first
        "low:tap",    "high:tap",   "elsewhere:tap",   // every tap-anywhere handler
        "high:press", "low:press"};                    // then presses, topmost first
    EXPECT_EQ(f.log, expected);
}

TEST(Tick, AnObjectRemovedDuringATickHandlesNothingMoreInIt) {
    fixture f;
    f.world.create(std::make_unique<probe>(f, "under"), {0, 0});
    // Layer 1 puts it above "under", so its press comes first and can remove the other before that
    // one's turn.
    auto* top = f.world.create_at<probe>({0, 0}, f, std::string("top"), 1);
    top->remove_all_on_press = true;
    auto* ticking = f.world.create_at<probe>({500, 500}, f, std::string("ticking"));
    // Without this flag the missing update line would prove nothing, as the probe would log none
    // in any case.
    ticking->log_ticks = true;
    f.world.queue(engine::tap_at(10, 10));
    f.world.step();
    // The top one's press removed all three: the one under it takes no press, and no
    // update runs for the removed.
    EXPECT_EQ(f.log,
              (std::vector<std::string>{"under:tap", "top:tap", "ticking:tap", "top:press"}));
    EXPECT_EQ(f.world.count("probe"), 0);
}

TEST(Tick, ATimerSetToTenFiresOnTheTenthTickAfter) {
    fixture f;
    auto* p = f.world.create_at<probe>({0, 0}, f, std::string("p"));
    // Set during a tick's press, as a choice button does.
    class setter : public engine::object {
      public:
        explicit setter(engine::object* target) : engine::object("setter"), target_(target) {
            // Placed at 200,200, this box reaches to 210,210, so the tap at 205,205 presses the
            // setter and misses the probe's box.
            hit_area = engine::rect{0, 0, 10, 10};
            layer = 3;
        }
        // Presses come before timers within a tick, so this also checks that the tick of the press
        // is not counted as the first of the ten.
        void on_press() override { target_->set_timer(10); }
        engine::object* target_;
    };
    f.world.create(std::make_unique<setter>(p), {200, 200});
    f.world.queue(engine::tap_at(205, 205));
    f.world.step();
    const long long pressed_on = f.world.ticks();
    // Two ticks more than needed, so a timer that fired late or again straight away would show in
    // the log.
    for (int i = 0; i < 12; ++i)
        f.world.step();
    ASSERT_EQ(f.log.back(), "p:timer@" + std::to_string(pressed_on + 10));
    EXPECT_EQ(std::count_if(f.log.begin(), f.log.end(),
                            [](auto& s) { return s.find("timer") != std::string::npos; }),
              1);
}

TEST(Tick, AScreenChangeWaitsForTheEndOfTheTick) {
    fixture f;
    std::vector<std::string> made;
    class maker : public engine::object {
      public:
        maker(std::vector<std::string>& made, std::string name)
            : engine::object(name), made_(made) {}
        void on_create() override { made_.push_back(kind()); }
        void on_tick() override { made_.push_back(kind() + " ticks"); }
        std::vector<std::string>& made_;
    };
    f.world.add_screen({"one", 3, {{[&] { return std::make_unique<maker>(made, "a"); }, {0, 0}}}});
    f.world.add_screen({"two",
                        7,
                        {{[&] { return std::make_unique<maker>(made, "b"); }, {0, 0}},
                         {[&] { return std::make_unique<maker>(made, "c"); }, {0, 0}}}});
    f.world.set_start_hook([](engine::world& w) { w.open_screen("one"); });
    f.world.start();
    f.world.open_screen("two");
    EXPECT_EQ(f.world.screen(), "one");
    f.world.step();
    // "a" still had its update in the tick; then b and c were made, in their order.
    EXPECT_EQ(made, (std::vector<std::string>{"a", "a ticks", "b", "c"}));
    EXPECT_EQ(f.world.screen(), "two");
    EXPECT_EQ(f.world.backdrop(), 7);
    // That tick's picture is still the screen it left (what a window lets go of by it), and
    // the next tick's is the new one's.
    EXPECT_EQ(f.world.frame_screen(), "one");
    EXPECT_TRUE(std::holds_alternative<engine::draw_backdrop>(f.world.frame().commands()[1]) &&
                std::get<engine::draw_backdrop>(f.world.frame().commands()[1]).number == 3);
    f.world.step();
    EXPECT_EQ(f.world.frame_screen(), "two");
    f.world.open_screen("nowhere");
    f.world.step();
    EXPECT_EQ(f.world.screen(), "two");
    ASSERT_FALSE(f.world.problems().empty());
    EXPECT_NE(f.world.problems().back().find("nowhere"), std::string::npos);
}

TEST(Tick, AnOverlayHaltsTimersUpdatesAndInput) {
    fixture f;
    auto* p = f.world.create_at<probe>({0, 0}, f, std::string("p"));
    p->log_ticks = true;
    // Set before the box opens, so a timer that went on counting would fire within the five steps
    // below.
    p->set_timer(2);
    f.world.open_modal(std::make_unique<engine::message_box>("3"));
    for (int i = 0; i < 5; ++i)
        f.world.step();
    f.world.queue(engine::key_press(27));
    f.world.step();
    EXPECT_TRUE(f.log.empty()) << "the game ran while the box was open";
    EXPECT_EQ(f.world.active_modal(), nullptr) << "Escape closes the box, and goes no further";
    f.world.step();
    f.world.step();
    // The six steps under the box count for nothing. The first free step takes the timer from 2 to
    // 1 and updates; the second fires it, ahead of the update, and the world's own count is then
    // 2.
    EXPECT_EQ(f.log, (std::vector<std::string>{"p:tick", "p:timer@2", "p:tick"}));
}

TEST(Tick, PersistentObjectsLiveAcrossScreens) {
    fixture f;
    f.world.add_screen({"one", 0, {}});
    f.world.add_screen({"two", 0, {}});
    f.world.set_start_hook([&](engine::world& w) {
        auto* keeper = w.create_at<probe>({0, 0}, f, std::string("keeper"));
        // Set before any screen opens, since the flag decides whether the object survives a
        // change.
        keeper->persistent = true;
        w.create_at<probe>({0, 0}, f, std::string("passing"));
        w.open_screen("one");
    });
    f.world.start();
    f.world.open_screen("two");
    f.world.step();
    // Both objects are of the kind "probe": a count of 2 would mean nothing was cleared, and 0
    // that the flag was ignored.
    EXPECT_EQ(f.world.count("probe"), 1);
}

TEST(Clock, RunsSixtyTicksASecondAndCatchesUpOnlyABit) {
    engine::tick_clock clock;
    // The first call gives one tick whatever the time is; asking again at the same moment gives
    // none.
    EXPECT_EQ(clock.due(10.0), 1);
    EXPECT_EQ(clock.due(10.0), 0);
    // The extra billionth of a second keeps rounding from leaving the time just short of a full
    // tick.
    EXPECT_EQ(clock.due(10.0 + 1.0 / 60 + 1e-9), 1);
    // A two-second stall runs a few ticks, not 120, and the clock moves on from now.
    EXPECT_EQ(clock.due(12.0), engine::tick_clock::max_catch_up);
    // The ticks beyond the limit are dropped and not owed, so a millisecond later nothing is due.
    // The next one comes a sixtieth of a second after 12.0, about 0.0157 seconds away.
    EXPECT_EQ(clock.due(12.001), 0);
    EXPECT_NEAR(clock.seconds_until_next(12.001), 1.0 / 60 - 0.001, 1e-6);
}

} // namespace
