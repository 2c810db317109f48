// Controls for a fingertip: on a phone held sideways the picture shows at about 0.81 CSS px a
// unit, so every control a finger presses takes presses in an area at least 56 units tall,
// no two of them on one screen share a point, and a tap just inside the edge of the grown
// area presses the control. A mouse player gets the areas and pictures as drawn.
#include "engine/question_box.hpp"
#include "engine/text_input_box.hpp"
#include "screens/chapter_list.hpp"
#include "shell/game_shell.hpp"
#include "shell/quick_controls.hpp"
#include "shell/settings_overlay.hpp"
#include "story/scene_drawing.hpp"
#include "support.hpp"
#include "tools/player_bot.hpp"
#include "views/history_overlay.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace testing_support;
using shell::quick_control;

struct game {
    explicit game(const char* name) : dir(temp_dir(name)), s(real_data(), dir / "save.ini", 5) {}
    story::runner& story() { return *story_on_screen(s); }
    shell::game_shell& shell() { return s.game().shell(); }
    void finger(double x, double y) {
        if (story_on_screen(s)) {
            frame_before = story().frame();
            entries_before = story().journal().entries.size();
        }
        s.app().take(engine::finger_tap_at(x, y));
        s.step();
    }
    void finger_in(engine::rect r) { finger((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2); }
    void mouse_in(engine::rect r) { s.click((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2); }
    // A line of chapter 3 on display, whole (the text shows at once unless `letters`).
    void to_a_line(bool letters = false) {
        if (!letters) {
            shell::preferences p = shell().prefs();
            p.text_speed = 0;
            shell().change(p);
        }
        s.game().start_at(story::chapter_screen_name(3));
        tools::player_bot bot(s, {});
        ASSERT_TRUE(bot.play_until([&] {
            return story().frame() >= 2 && story().options().empty() && !story().dialogue().empty();
        })) << bot.stuck_reason;
    }
    void to_a_choice() {
        s.game().start_at(story::chapter_screen_name(3));
        tools::player_bot bot(s, {});
        ASSERT_TRUE(bot.play_until([&] { return !story().options().empty(); })) << bot.stuck_reason;
        s.step(30); // the buttons take presses after their first quarter second
    }
    void to_menu() {
        s.game().start();
        s.tap(400, 240); // skips the logo
        s.tap(400, 240); // leaves the title
    }
    engine::rect quick(quick_control c) {
        return shell::quick_row_for_finger(shell().text_size())[static_cast<std::size_t>(c)].area;
    }
    shell::settings_overlay* settings() {
        return s.world().active_modal_as<shell::settings_overlay>();
    }
    views::history_overlay* history() {
        return s.world().active_modal_as<views::history_overlay>();
    }
    // Three lines read by finger, then the history opened by finger.
    void to_history_by_finger() {
        to_a_line();
        for (int k = 0; k < 2; ++k)
            finger(400, 300);
        finger_in(quick(quick_control::history));
    }
    void to_settings_by_finger() {
        to_a_line(true);
        finger_in(quick(quick_control::settings));
    }
    std::filesystem::path dir;
    headless::session s;
    int frame_before = -1;
    std::size_t entries_before = 0;
};

// A control on a screen: how the test reaches it, where a finger presses it, and whether
// the last tap pressed it.
struct control {
    std::string screen, name;
    std::function<void(game&)> reach;
    std::function<engine::rect(game&)> area;
    std::function<bool(game&)> pressed;
};

bool no_overlay(game& g) {
    return g.s.world().active_modal() == nullptr;
}

engine::rect object_box(game& g, const std::string& kind) {
    for (engine::object* o : g.s.world().live())
        if (o->kind() == kind)
            if (auto box = o->hit_box())
                return *box;
    ADD_FAILURE() << "no " << kind << " on screen";
    return {};
}

void open_question(game& g) {
    g.to_menu();
    g.s.world().open_modal(std::make_unique<engine::question_box>(
        "Start anew?", "Yes", "No", [&g](bool yes) { g.s.world().report(yes ? "yes" : "no"); }));
    g.s.step();
}

bool answered(game& g, const char* answer) {
    const auto& p = g.s.world().problems();
    return no_overlay(g) && !p.empty() && p.back() == answer;
}

void open_name_box(game& g) {
    g.to_menu();
    g.s.world().open_modal(std::make_unique<engine::text_input_box>(
        "Your name", "Mira", [&g](const std::string& name) { g.s.world().report(name); }));
    g.s.type("x");
}

void open_chapter_list(game& g) {
    g.to_menu();
    g.s.world().open_modal(std::make_unique<screens::chapter_list>(
        std::vector<screens::chapter_list::entry>(21, {1, "Daydream"}),
        std::vector<std::string>{"Chapters", "", "Back"}, 0, false,
        [&g](int n) { g.s.world().report("picked " + std::to_string(n)); }));
    g.s.step();
}

// The list as the main menu's Chapters button opens it after a finger's tap.
void open_chapter_list_for_finger(game& g) {
    g.to_menu();
    std::vector<screens::chapter_list::entry> entries;
    for (int n = 1; n <= 20; ++n)
        entries.push_back({n, "Daydream"});
    entries.push_back({0, "Credits"});
    auto list = std::make_unique<screens::chapter_list>(
        std::move(entries), std::vector<std::string>{"Chapters", "", "Back"}, 0, false,
        [&g](int n) { g.s.world().report("picked " + std::to_string(n)); });
    list->lay_out_for_finger(true);
    g.s.world().open_modal(std::move(list));
    g.s.step();
}

screens::chapter_list& chapters(game& g) {
    return *g.s.world().active_modal_as<screens::chapter_list>();
}

std::vector<control> every_control() {
    const auto line = [](game& g) { g.to_a_line(); };
    const auto quick = [](quick_control c) { return [c](game& g) { return g.quick(c); }; };
    std::vector<control> all = {
        {"line", "History", line, quick(quick_control::history),
         [](game& g) { return g.s.world().active_modal_as<views::history_overlay>() != nullptr; }},
        {"line", "Auto", line, quick(quick_control::auto_play),
         [](game& g) { return g.shell().auto_on(); }},
        {"line", "Skip", line, quick(quick_control::skip),
         // On a line that is new, skipping stops at once: the line stays where a miss
         // would have moved on.
         [](game& g) { return no_overlay(g) && g.story().frame() == g.frame_before; }},
        {"line", "Settings", line, quick(quick_control::settings),
         [](game& g) { return g.settings() != nullptr; }},
        {"history", "Close",
         [](game& g) {
             g.to_a_line();
             g.finger_in(g.quick(quick_control::history));
         },
         [](game&) { return engine::finger_area(views::history_overlay::close_control); },
         no_overlay},
        {"history", "an earlier line", [](game& g) { g.to_history_by_finger(); },
         [](game& g) {
             const auto rows = g.history()->layout();
             return rows.at(rows.size() - 2).area;
         },
         // Back to that line: the chapter forgets what came after it.
         [](game& g) {
             return no_overlay(g) && g.story().journal().entries.size() < g.entries_before;
         }},
        {"settings card", "Close", [](game& g) { g.to_settings_by_finger(); },
         [](game& g) { return g.settings()->row_area(g.settings()->close_row()); }, no_overlay},
        {"settings card", "next page", [](game& g) { g.to_settings_by_finger(); },
         [](game& g) { return g.settings()->page_turn_area(1); },
         [](game& g) { return g.settings()->page() == 1; }},
        {"settings card", "previous page", [](game& g) { g.to_settings_by_finger(); },
         [](game& g) { return g.settings()->page_turn_area(-1); },
         [](game& g) { return g.settings()->page() == g.settings()->pages() - 1; }},
        {"settings card", "text speed's step up", [](game& g) { g.to_settings_by_finger(); },
         [](game& g) { return g.settings()->step_up_area(g.settings()->row_of("text_speed")); },
         [](game& g) { return g.settings()->values().text_speed == 20; }},
        {"settings card", "text speed's step down", [](game& g) { g.to_settings_by_finger(); },
         [](game& g) { return g.settings()->step_down_area(g.settings()->row_of("text_speed")); },
         [](game& g) { return g.settings()->values().text_speed == 0; }},
        {"settings card", "music volume's row", [](game& g) { g.to_settings_by_finger(); },
         [](game& g) { return g.settings()->row_area(g.settings()->row_of("music_volume")); },
         [](game& g) { return g.settings()->values().music_volume != 100; }},
        {"question", "Yes", open_question,
         [](game&) { return engine::finger_area(engine::question_box::yes_button); },
         [](game& g) { return answered(g, "yes"); }},
        {"question", "No", open_question,
         [](game&) { return engine::finger_area(engine::question_box::no_button); },
         [](game& g) { return answered(g, "no"); }},
        {"name box", "OK", open_name_box,
         [](game&) { return engine::finger_area(engine::text_input_box::ok_button); },
         [](game& g) { return answered(g, "Mirax"); }},
        {"name box", "Cancel", open_name_box,
         [](game&) { return engine::finger_area(engine::text_input_box::cancel_button); },
         [](game& g) { return answered(g, "Mira"); }},
        {"chapter list", "Back", open_chapter_list,
         [](game& g) {
             auto* list = g.s.world().active_modal_as<screens::chapter_list>();
             return list->tap_area(list->back_row(), true);
         },
         [](game& g) { return no_overlay(g) && g.s.world().problems().empty(); }},
        {"chapter list for a finger", "Back", open_chapter_list_for_finger,
         [](game& g) { return chapters(g).row_area(chapters(g).back_row()); },
         [](game& g) { return no_overlay(g) && g.s.world().problems().empty(); }},
        {"chapter list for a finger", "chapter 5", open_chapter_list_for_finger,
         [](game& g) { return chapters(g).row_area(4); },
         [](game& g) { return answered(g, "picked 5"); }},
        {"chapter list for a finger", "chapter 6", open_chapter_list_for_finger,
         [](game& g) { return chapters(g).row_area(5); },
         [](game& g) { return answered(g, "picked 6"); }},
        {"chapter list for a finger", "next page", open_chapter_list_for_finger,
         [](game& g) { return chapters(g).page_turn_area(1); },
         [](game& g) { return chapters(g).page() == 1; }},
        {"chapter list for a finger", "previous page", open_chapter_list_for_finger,
         [](game& g) { return chapters(g).page_turn_area(-1); },
         [](game& g) { return chapters(g).page() == chapters(g).pages() - 1; }},
        {"main menu", "sound", [](game& g) { g.to_menu(); },
         [](game& g) { return object_box(g, "button_sound"); },
         [](game& g) { return g.s.state().master_volume == 0; }},
        {"main menu", "settings", [](game& g) { g.to_menu(); },
         [](game& g) { return object_box(g, "button_settings"); },
         [](game& g) { return g.settings() != nullptr; }},
    };
    return all;
}

double height(engine::rect r) {
    return r.y2 - r.y1;
}

bool overlap(engine::rect a, engine::rect b) {
    return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

// Every control of the table is tall enough for a finger and a finger tap just inside the
// top edge and just inside the bottom edge of its area presses it; then each screen's
// controls, the table's and the game's own objects there, share no point.
TEST(FingerAreas, EveryControlIsTallEnoughAndPressedAtItsEdges) {
    for (const control& c : every_control()) {
        SCOPED_TRACE(c.screen + ": " + c.name);
        for (const double edge : {0.5, -0.5}) {
            game g("finger_edges");
            c.reach(g);
            const engine::rect a = c.area(g);
            EXPECT_GE(height(a), engine::finger_size);
            EXPECT_GE(a.x2 - a.x1, 40.0);
            const double y = edge > 0 ? a.y1 + edge : a.y2 + edge;
            g.finger((a.x1 + a.x2) / 2, y);
            EXPECT_TRUE(c.pressed(g)) << "a finger at y " << y;
        }
    }
}

TEST(FingerAreas, NoTwoControlsOnAScreenOverlap) {
    // A screen's areas: the table's controls that stand on it and the objects there.
    const auto check = [](const std::string& what, const std::vector<engine::rect>& areas) {
        SCOPED_TRACE(what);
        for (std::size_t i = 0; i < areas.size(); ++i) {
            EXPECT_GE(height(areas[i]), engine::finger_size) << "control " << i;
            for (std::size_t j = i + 1; j < areas.size(); ++j)
                EXPECT_FALSE(overlap(areas[i], areas[j])) << "controls " << i << " and " << j;
        }
    };
    const auto quick_row = [](game& g) {
        std::vector<engine::rect> out;
        for (const auto& p : shell::quick_row_for_finger(g.shell().text_size()))
            out.push_back(p.area);
        return out;
    };
    for (const int size : {100, 125, 150}) {
        game g("finger_choice");
        shell::preferences p = g.shell().prefs();
        p.text_size = size;
        g.shell().change(p);
        g.to_a_choice();
        std::vector<engine::rect> areas = quick_row(g);
        for (engine::object* o : g.s.world().live())
            if (o->family() == "choice" || o->kind().rfind("button_choice", 0) == 0)
                if (auto box = o->hit_box())
                    areas.push_back(*box);
        ASSERT_GT(areas.size(), 4u) << "no choice buttons at text size " << size;
        check("a choice at text size " + std::to_string(size), areas);
        // The row stays out of the dialogue box but for its bottom edge.
        const double box_bottom = story::dialogue_layout_at(size).box.y2;
        EXPECT_GE(areas.front().y1, box_bottom - 8);
    }
    {
        game g("finger_look");
        g.s.game().start_at(story::chapter_screen_name(1));
        tools::player_bot bot(g.s, {});
        ASSERT_TRUE(bot.play_until([&] { return g.story().look_picker_shown(); }))
            << bot.stuck_reason;
        std::vector<engine::rect> areas = quick_row(g);
        for (const char* kind : {"player_look_choose", "button_confirm_look"})
            areas.push_back(object_box(g, kind));
        check("the look picker", areas);
    }
    {
        game g("finger_menu");
        g.to_menu();
        std::vector<engine::rect> areas;
        for (engine::object* o : g.s.world().live())
            if (o->kind().rfind("button_", 0) == 0)
                if (auto box = o->hit_box())
                    areas.push_back(*box);
        ASSERT_GE(areas.size(), 4u);
        check("the main menu", areas);
    }
    {
        game g("finger_history");
        g.to_history_by_finger();
        ASSERT_NE(g.history(), nullptr);
        std::vector<engine::rect> areas{engine::finger_area(views::history_overlay::close_control)};
        for (const auto& row : g.history()->layout())
            areas.push_back(row.area);
        ASSERT_GE(areas.size(), 3u);
        check("the history", areas);
    }
    {
        // A history of short narration, whose rows are drawn lower than a fingertip.
        std::vector<views::history_overlay::row> rows(8);
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i] = {i + 1, "", engine::colours::white, "Waves.", false};
        views::history_overlay short_lines(rows, rows.size(), nullptr, nullptr);
        short_lines.lay_out_for_finger(true);
        std::vector<engine::rect> areas{engine::finger_area(views::history_overlay::close_control)};
        for (const auto& row : short_lines.layout())
            areas.push_back(row.area);
        ASSERT_GE(areas.size(), 3u);
        check("a history of short lines", areas);
    }
    {
        game g("finger_settings");
        g.to_settings_by_finger();
        auto* card = g.settings();
        ASSERT_NE(card, nullptr);
        ASSERT_TRUE(card->for_finger());
        for (int page = 0; page < card->pages(); ++page) {
            std::vector<engine::rect> areas{card->page_turn_area(-1), card->page_turn_area(1)};
            for (int row = 0; row < card->row_count(); ++row) {
                const engine::rect r = card->row_area(row);
                if (r.x2 <= r.x1)
                    continue;
                areas.push_back(r);
                if (row != card->close_row()) {
                    EXPECT_EQ(height(card->step_down_area(row)), height(r));
                    EXPECT_EQ(height(card->step_up_area(row)), height(r));
                }
                EXPECT_LE(r.y2, shell::settings_overlay::card.y2);
            }
            check("the settings card's page " + std::to_string(page + 1), areas);
            g.finger_in(card->page_turn_area(1));
        }
        EXPECT_EQ(card->page(), 0); // round to the first again
    }
    {
        game g("finger_chapters");
        open_chapter_list_for_finger(g);
        auto& list = chapters(g);
        ASSERT_EQ(list.pages(), 3);
        std::vector<int> seen(static_cast<std::size_t>(list.row_count()), 0);
        for (int page = 0; page < list.pages(); ++page) {
            std::vector<engine::rect> areas{list.page_turn_area(-1), list.page_turn_area(1)};
            for (int row = 0; row < list.row_count(); ++row) {
                const engine::rect r = list.row_area(row);
                if (r.x2 <= r.x1)
                    continue;
                ++seen[static_cast<std::size_t>(row)];
                areas.push_back(r);
                EXPECT_LE(r.y2, screens::chapter_list::card.y2);
            }
            // The focus ring stands on the card: the focus is on the page shown.
            EXPECT_GT(list.row_area(list.focus()).x2, 0) << "page " << page + 1;
            check("the chapter list's page " + std::to_string(page + 1), areas);
            g.finger_in(list.page_turn_area(1));
        }
        // Every entry is on exactly one page; Back on each.
        for (int row = 0; row < list.back_row(); ++row)
            EXPECT_EQ(seen[static_cast<std::size_t>(row)], 1) << "entry " << row;
        EXPECT_EQ(seen.back(), list.pages());
        // The keys still reach every entry, the pages following the focus.
        for (int i = 0; i < 15; ++i)
            g.s.key(engine::keys::down);
        EXPECT_EQ(list.focus(), 15);
        EXPECT_EQ(list.page(), 1);
        g.s.key(engine::keys::left);
        EXPECT_EQ(list.focus(), 10);
    }
    check("the name box", {engine::finger_area(engine::text_input_box::ok_button),
                           engine::finger_area(engine::text_input_box::cancel_button)});
    check("the question", {engine::finger_area(engine::question_box::yes_button),
                           engine::finger_area(engine::question_box::no_button)});
}

// A mouse player, even after a finger has played, presses the controls where they are drawn
// and gets the settings card as it always was.
TEST(FingerAreas, AMousePlayerGetsTheControlsAsDrawn) {
    {
        // Before any press the game is laid out for a mouse, unless the platform knows the
        // screen is a touch screen; a mouse's click then lays it out for the mouse again.
        game t("touch_screen");
        t.to_menu();
        EXPECT_FALSE(t.s.world().by_finger());
        t.s.world().expect_fingers();
        EXPECT_TRUE(t.s.world().by_finger());
        t.s.click(5, 5);
        EXPECT_FALSE(t.s.world().by_finger());
        t.finger(5, 5);
        EXPECT_TRUE(t.s.world().by_finger());
    }
    game g("mouse_areas");
    g.to_a_line();
    g.finger_in(g.quick(quick_control::auto_play)); // a finger played first: Auto on and off
    g.finger_in(g.quick(quick_control::auto_play));
    ASSERT_FALSE(g.shell().auto_on());
    const auto place = [&] {
        return std::pair(g.story().frame(), g.story().journal().entries.size());
    };
    const auto before = place();
    // Just under History as drawn: a mouse's click there is no control's and moves the story on.
    const engine::rect history =
        shell::quick_row(g.shell().text_size())[static_cast<std::size_t>(quick_control::history)]
            .area;
    ASSERT_TRUE(shell::quick_control_at({333, history.y2 + 2}, g.shell().text_size(), true));
    EXPECT_FALSE(shell::quick_control_at({333, history.y2 + 2}, g.shell().text_size(), false));
    g.s.click(333, history.y2 + 2);
    EXPECT_TRUE(no_overlay(g));
    EXPECT_NE(place(), before);

    game m("mouse_settings");
    m.to_a_line();
    m.finger_in(m.quick(quick_control::auto_play));
    m.mouse_in(shell::quick_row(m.shell().text_size())[3].area);
    auto* card = m.settings();
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->for_finger());
    EXPECT_EQ(card->row_area(0), (engine::rect{126, 70, 674, 100}));
    EXPECT_EQ(card->step_down_area(0), (engine::rect{380, 70, 416, 100}));
    EXPECT_EQ(card->step_up_area(0), (engine::rect{622, 70, 658, 100}));
    EXPECT_EQ(card->page_turn_area(1), engine::rect{});
    EXPECT_EQ(card->pages(), 2);
    // The chapter list opened by a mouse: one page, its rows and Back where they always were.
    game c("mouse_chapters");
    open_chapter_list(c);
    auto& list = chapters(c);
    EXPECT_FALSE(list.for_finger());
    EXPECT_EQ(list.pages(), 1);
    EXPECT_EQ(list.row_area(0), (engine::rect{60, 80, 392, 110}));
    EXPECT_EQ(list.row_area(10), (engine::rect{408, 80, 740, 110}));
    EXPECT_EQ(list.row_area(list.back_row()), (engine::rect{330, 424, 470, 458}));
    EXPECT_EQ(list.tap_area(list.back_row(), false), list.row_area(list.back_row()));
    // The boxes' buttons take a mouse's press only where they are drawn.
    engine::question_box q("?", "Yes", "No", {});
    q.handle(engine::pointer_tap_at(300, engine::question_box::yes_button.y1 - 0.5));
    EXPECT_FALSE(q.finished());
    q.handle(engine::finger_tap_at(300, engine::question_box::yes_button.y1 - 0.4));
    EXPECT_TRUE(q.finished());
}

} // namespace

namespace {

// The card laid out for a finger turns its pages with the arrows beside Close, so its page
// count names no keys; opened with the keyboard or a mouse it still says Up and Down.
TEST(FingerAreas, TheSettingsPageCountNamesKeysOnlyWhenKeysTurnIt) {
    auto page_text = [](game& g) {
        for (const auto& c : g.s.world().frame().commands())
            if (const auto* t = std::get_if<engine::draw_text>(&c);
                t && t->text.starts_with("1 of "))
                return t->text;
        return std::string();
    };
    game by_finger("finger-page-count");
    by_finger.to_settings_by_finger();
    EXPECT_EQ(page_text(by_finger), "1 of " + std::to_string(by_finger.settings()->pages()));
    game by_mouse("mouse-page-count");
    by_mouse.to_a_line();
    by_mouse.mouse_in(shell::quick_row(by_mouse.shell().text_size())[3].area);
    ASSERT_NE(by_mouse.settings(), nullptr);
    EXPECT_EQ(page_text(by_mouse), "1 of 2 (Up and Down)");
}

} // namespace
