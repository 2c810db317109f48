// Fingers on a touch screen: which touches become taps, which open the history, which
// scroll it and which are nothing; then a swipe and a drag played on the game's chapter 1.
#include "platform/sdl/touch_gestures.hpp"
#include "views/history_overlay.hpp"
#include "support.hpp"
#include "tools/player_bot.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

using platform::touch_gestures;

// One thing a finger does, at a place in logical units, and whether an overlay is open as
// it arrives.
struct touch {
    Uint32 type;
    SDL_FingerID finger;
    double x, y;
    bool overlay = false;
};

touch down(double x, double y, SDL_FingerID finger = 1) {
    return {SDL_FINGERDOWN, finger, x, y};
}
touch move(double x, double y, SDL_FingerID finger = 1) {
    return {SDL_FINGERMOTION, finger, x, y};
}
touch up(double x, double y, SDL_FingerID finger = 1) {
    return {SDL_FINGERUP, finger, x, y};
}
// The same over an open overlay.
touch over(touch t) {
    t.overlay = true;
    return t;
}

SDL_Event event_of(const touch& t) {
    SDL_Event e;
    SDL_zero(e);
    e.type = t.type;
    e.tfinger.touchId = 7;
    e.tfinger.fingerId = t.finger;
    e.tfinger.x = static_cast<float>(t.x / engine::logical_width);
    e.tfinger.y = static_cast<float>(t.y / engine::logical_height);
    return e;
}

SDL_Event of_type(Uint32 type) {
    SDL_Event e;
    SDL_zero(e);
    e.type = type;
    return e;
}

// What the game gets, written out so a failure shows the whole sequence.
std::string shown(const std::vector<engine::input_event>& events) {
    std::ostringstream out;
    for (const engine::input_event& e : events) {
        if (e.what == engine::input_event::kind::tap)
            out << "tap " << std::lround(e.at.x) << "," << std::lround(e.at.y) << "; ";
        else if (e.what == engine::input_event::kind::scroll)
            out << "scroll " << e.amount << "; ";
        else
            out << "other; ";
    }
    return out.str();
}

std::string play(touch_gestures& g, const std::vector<SDL_Event>& events,
                 const std::vector<bool>& overlay) {
    std::vector<engine::input_event> got;
    for (std::size_t i = 0; i < events.size(); ++i)
        for (engine::input_event& e : g.take(events[i], overlay[i]))
            got.push_back(std::move(e));
    return shown(got);
}

struct gesture_case {
    std::string name;
    std::vector<touch> touches;
    std::string expected;
};

std::ostream& operator<<(std::ostream& out, const gesture_case& c) {
    return out << c.name;
}

class TouchGestures : public testing::TestWithParam<gesture_case> {};

TEST_P(TouchGestures, BecomeWhatAPhonePlayerMeans) {
    const gesture_case& c = GetParam();
    std::vector<SDL_Event> events;
    std::vector<bool> overlay;
    for (const touch& t : c.touches) {
        events.push_back(event_of(t));
        overlay.push_back(t.overlay);
    }
    touch_gestures g;
    EXPECT_EQ(play(g, events, overlay), c.expected);
}

const gesture_case cases[] = {
    // Taps: at the lift, at the place the finger went down.
    {"QuickTouchTapsWhereItWentDown", {down(400, 240), up(400, 240)}, "tap 400,240; "},
    {"TouchTowardsTheTopLeft", {down(200, 48), up(200, 48)}, "tap 200,48; "},
    {"TouchThatMovesALittleStillTaps",
     {down(400, 240), move(405, 247), move(407, 248), up(406, 248)},
     "tap 400,240; "},
    {"TouchThatMovedAwayAndCameBackIsNothing", {down(400, 240), move(400, 255), up(400, 240)}, ""},
    {"TouchInsideTheHistoryStillTaps", {over(down(700, 50)), over(up(702, 52))}, "tap 700,50; "},

    // Pulled down with nothing open: the history opens, once, and nothing is tapped.
    {"SwipeDownOpensTheHistory",
     {down(400, 100), move(402, 140), move(405, 170), move(400, 300), up(400, 320)},
     "scroll 1; "},
    {"SwipeSeenOnlyAtTheLift", {down(400, 100), up(420, 200)}, "scroll 1; "},
    {"ShortPullDownIsNothing", {down(400, 100), move(400, 150), up(400, 155)}, ""},
    {"SwipeUpIsNothing", {down(400, 300), move(400, 200), up(400, 100)}, ""},
    {"SidewaysDragIsNothing", {down(100, 240), move(300, 270), move(500, 320), up(600, 330)}, ""},
    {"PullWhileAnOverlayIsOpenOpensNothing",
     {down(400, 100), over(move(400, 200)), over(up(400, 200))},
     ""},

    // Inside the history the lines follow the finger, one for each line's height moved.
    {"DragDownInsideTheHistoryShowsOlderLines",
     {over(down(400, 100)), over(move(400, 130)), over(move(401, 175)), over(up(401, 176))},
     "scroll 1; scroll 1; scroll 1; "},
    {"DragUpInsideTheHistoryShowsNewerLines",
     {over(down(400, 300)), over(move(390, 250)), over(up(390, 250))},
     "scroll -1; scroll -1; "},
    {"DragDownAndPartWayBack",
     {over(down(400, 100)), over(move(400, 150)), over(move(400, 110)), over(up(400, 110))},
     "scroll 1; scroll 1; scroll -1; "},
    {"HistoryClosedUnderTheFingerEndsTheDrag",
     {over(down(400, 300)), over(move(400, 270)), move(400, 200), move(400, 400), up(400, 400)},
     "scroll -1; "},

    // Two fingers: each is its own touch; a pull with both opens the history once.
    {"TwoQuickOverlappingTouchesAreTwoTaps",
     {down(100, 100, 1), down(700, 400, 2), up(100, 100, 1), up(700, 400, 2)},
     "tap 100,100; tap 700,400; "},
    {"TwoFingersPulledDownOpenTheHistoryOnce",
     {down(300, 100, 1), down(500, 100, 2), move(300, 200, 1), move(500, 200, 2), up(300, 200, 1),
      up(500, 200, 2)},
     "scroll 1; "},
    {"ALiftNeverSeenDownIsNothing", {up(400, 240, 9)}, ""},
};

INSTANTIATE_TEST_SUITE_P(Table, TouchGestures, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<gesture_case>& info) {
                             return info.param.name;
                         });

TEST(TouchGesturesOutside, FingersDownWhenTheWindowLosesFocusAreForgotten) {
    for (const Uint32 losing : {Uint32(SDL_WINDOWEVENT), Uint32(SDL_APP_WILLENTERBACKGROUND)}) {
        touch_gestures g;
        SDL_Event lost = of_type(losing);
        lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        EXPECT_EQ(play(g, {event_of(down(400, 240)), lost, event_of(up(400, 240))},
                       {false, false, false}),
                  "");
        // and the next touch is a tap as ever
        EXPECT_EQ(play(g, {event_of(down(10, 10)), event_of(up(10, 10))}, {false, false}),
                  "tap 10,10; ");
    }
}

TEST(TouchGesturesOutside, TheMouseIsNoFinger) {
    touch_gestures g;
    SDL_Event press = of_type(SDL_MOUSEBUTTONDOWN);
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 123;
    press.button.y = 45;
    SDL_Event wheel = of_type(SDL_MOUSEWHEEL);
    wheel.wheel.y = 1;
    EXPECT_EQ(play(g, {press, wheel, of_type(SDL_MOUSEBUTTONUP)}, {false, false, false}), "");
}

// ---- played on chapter 1 --------------------------------------------------------------

struct touched_game {
    touched_game()
        : s(testing_support::real_data(), testing_support::temp_dir("touch") / "savegame.ini", 21) {
    }
    // Hands a finger's doings to the game as the desktop loop does, then runs a tick.
    void finger(const std::vector<touch>& touches) {
        for (const touch& t : touches)
            for (engine::input_event& e :
                 gestures.take(event_of(t), s.world().active_modal() != nullptr))
                s.world().queue(std::move(e));
        s.step();
    }
    const views::history_overlay* history() {
        return s.world().active_modal_as<views::history_overlay>();
    }
    headless::session s;
    touch_gestures gestures;
};

TEST(TouchPlay, SwipeDownAtALineOpensTheHistoryAndADragScrollsIt) {
    touched_game g;
    g.s.game().start_at(story::chapter_screen_name(1));
    tools::player_bot bot(g.s, {});
    ASSERT_TRUE(bot.play_until([&] { return testing_support::story_on_screen(g.s)->frame() >= 8; }))
        << bot.stuck_reason;
    story::runner& story = *testing_support::story_on_screen(g.s);
    const int frame = story.frame();

    // A touch at the line plays on, as a tap would, once the finger lifts.
    g.finger({down(400, 300)});
    EXPECT_EQ(story.frame(), frame) << "nothing happens while the finger is down";
    g.finger({up(401, 302)});
    g.s.step(2);
    ASSERT_EQ(story.frame(), frame + 1);

    // Pulled down the line: the history opens and the line stays where it was.
    g.finger({down(400, 120), move(400, 160), move(404, 220), up(404, 260)});
    ASSERT_NE(g.history(), nullptr);
    EXPECT_EQ(g.history()->scrolled(), 0u);
    g.s.step(5);
    EXPECT_EQ(story.frame(), frame + 1) << "the swipe was no tap";

    // Dragged down inside it, older lines come into view; back up, the newest again.
    g.finger({down(400, 150), move(400, 180), move(400, 205)});
    EXPECT_EQ(g.history()->scrolled(), 2u);
    g.finger({move(400, 150), up(400, 150)});
    EXPECT_EQ(g.history()->scrolled(), 0u);
    ASSERT_NE(g.history(), nullptr);

    // A touch on its close control closes it, going back nowhere.
    const engine::rect close = views::history_overlay::close_control;
    g.finger({over(down((close.x1 + close.x2) / 2, (close.y1 + close.y2) / 2)),
              up((close.x1 + close.x2) / 2, (close.y1 + close.y2) / 2)});
    EXPECT_EQ(g.history(), nullptr);
    EXPECT_EQ(story.frame(), frame + 1);
}

} // namespace
