// The one game object every back end drives: every kind of event a back end can send
// reaches the game and does what a player expects of it, and the files the game writes are
// told to the back end (the browser copies them into its storage then).
#include "engine/message_box.hpp"
#include "engine/text_input_box.hpp"
#include "game/app.hpp"
#include "platform/headless/recording_ports.hpp"
#include "state/chapter_starts.hpp"
#include "state/save_file.hpp"
#include "story/resume_file.hpp"
#include "support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace testing_support;

// A fresh save folder that goes when the test ends, whether it passed or not.
struct save_folder {
    explicit save_folder(const std::string& name) : path(temp_dir(name)) {}
    ~save_folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

// A game made through the app over the game's own data, with what it tells the back end
// recorded.
struct app_game {
    explicit app_game(const fs::path& dir, bool can_end_program = true) : ports(audio, links) {
        ports.report = [this](const std::string& p) { reports.push_back(p); };
        ports.file_written = [this](const fs::path& f) { written.push_back(f.filename()); };
        game::app_options how;
        how.save_file = dir / "savegame.ini";
        how.data_dir = game_data_dir();
        how.house_ads = false;
        how.can_end_program = can_end_program;
        app.emplace(real_data(), how, ports);
    }
    engine::world& world() { return app->world(); }
    const story::runner* story() { return app->game().playing().on_screen(); }
    void press(const std::string& kind) {
        engine::object* o = world().find(kind);
        ASSERT_NE(o, nullptr) << "nothing named " << kind;
        const auto box = o->hit_box();
        ASSERT_TRUE(box.has_value());
        app->take(engine::tap_at((box->x1 + box->x2) / 2, (box->y1 + box->y2) / 2));
        app->step(30);
    }
    void tap_beside_everything() {
        app->take(engine::tap_at(790, 470));
        app->step(30);
    }
    void continue_from_menu() {
        app->game().start_at(story::main_menu);
        app->step(1);
        press("button_continue");
    }
    bool heard(const std::string& file) const {
        return std::find(written.begin(), written.end(), fs::path(file)) != written.end();
    }
    bool reported(const std::string& part) const {
        return std::any_of(reports.begin(), reports.end(),
                           [&](const std::string& r) { return r.find(part) != r.npos; });
    }

    headless::recording_audio audio;
    headless::recording_links links;
    game::app_ports ports;
    std::vector<std::string> reports;
    std::vector<fs::path> written;
    std::optional<game::app> app;
};

// Leaving the window or hiding the page keeps the place at once, and the back end hears the
// file to copy; Continue in the next session lands on the very line that was showing.
TEST(App, LeavingTheWindowOrThePageKeepsThePlace) {
    const game::app_event ways_out[] = {game::events::hidden{}, game::events::focus_lost{}};
    for (const game::app_event& leave : ways_out) {
        SCOPED_TRACE("event kind " + std::to_string(leave.index()));
        save_folder folder("app-leave");
        state::game_state saved;
        saved.current_chapter = 5;
        ASSERT_TRUE(state::save_game(saved, folder.path / "savegame.ini"));
        int frame = 0;
        state::game_state there;
        {
            app_game g(folder.path);
            g.continue_from_menu();
            ASSERT_NE(g.story(), nullptr);
            for (int i = 0; i < 4; ++i)
                g.tap_beside_everything();
            // A tap, and the window goes before the place would be written on its own.
            g.app->take(engine::tap_at(790, 470));
            g.app->step(1);
            g.written.clear();
            g.app->take(leave);
            EXPECT_TRUE(g.heard(story::resume_file_name));
            frame = g.story()->frame();
            ASSERT_GT(frame, 1) << "past the title card";
            there = g.app->game().state();
        }
        app_game again(folder.path);
        again.continue_from_menu();
        ASSERT_NE(again.story(), nullptr);
        EXPECT_EQ(again.story()->frame(), frame);
        EXPECT_TRUE(again.app->game().state() == there);
    }
}

// The window loop sleeps while nothing is due: on a waiting line, and under a box that
// changes only when the player does something (the history, the settings, a message); never
// while a box counts ticks of its own (the name box's caret).
TEST(App, TheWindowMaySleepOnlyWhileNothingIsDue) {
    save_folder folder("app-sleep");
    app_game g(folder.path);
    g.app->game().start_at(story::chapter_screen_name(6));
    g.app->step(30);
    g.tap_beside_everything(); // past the title card, to the first line
    g.app->step(120);
    ASSERT_NE(g.story(), nullptr);
    EXPECT_TRUE(g.app->waiting_for_player());

    const struct {
        const char* name;
        int key;
    } overlays[] = {{"the history", engine::keys::h}, {"the settings", engine::keys::o}};
    for (const auto& o : overlays) {
        SCOPED_TRACE(o.name);
        g.app->take(engine::key_press(o.key));
        g.app->step(2);
        ASSERT_NE(g.world().active_modal(), nullptr);
        EXPECT_TRUE(g.app->waiting_for_player());
        g.app->take(engine::key_press(o.key)); // the key that opens it closes it
        g.app->step(2);
        ASSERT_EQ(g.world().active_modal(), nullptr);
        ASSERT_NE(g.story(), nullptr) << g.world().screen();
    }

    g.world().open_modal(std::make_unique<engine::message_box>("A message"));
    g.app->step(2);
    EXPECT_TRUE(g.app->waiting_for_player());
    g.app->take(engine::tap_at(400, 240));
    g.app->step(2);
    ASSERT_EQ(g.world().active_modal(), nullptr);

    g.world().open_modal(
        std::make_unique<engine::text_input_box>("Your name", "", [](const std::string&) {}));
    g.app->step(2);
    EXPECT_FALSE(g.app->waiting_for_player()) << "the caret blinks on its own";
}

// The save at a chapter's end is told to the back end with its backup, as the place and the
// chapter's start are.
TEST(App, EveryFileWrittenIsToldToTheBackEnd) {
    save_folder folder("app-written");
    app_game g(folder.path);
    g.app->game().start_at(story::chapter_screen_name(5));
    for (int i = 0; i < 400 && g.story() && !g.story()->ended(); ++i)
        g.tap_beside_everything();
    EXPECT_TRUE(g.heard("savegame.ini"));
    EXPECT_TRUE(g.heard(story::resume_file_name));
    EXPECT_TRUE(g.heard(state::chapter_starts_file_name)) << "kept as the chapter opened";
    EXPECT_TRUE(fs::exists(folder.path / "savegame.ini"));
}

// The rest of the kinds, each with what it does.
TEST(App, EveryOtherKindOfEventDoesWhatItSays) {
    save_folder folder("app-kinds");
    app_game g(folder.path);
    ASSERT_TRUE(g.app->start());

    g.app->take(game::events::window_changed{});
    EXPECT_TRUE(g.app->take_redraw());
    EXPECT_FALSE(g.app->take_redraw()) << "asked once";

    g.app->take(game::events::full_screen_switched{false});
    EXPECT_FALSE(g.app->game().shell().prefs().full_screen);

    // Back from the background: the time away is not caught up tick by tick.
    EXPECT_GE(g.app->frame(1.0), 1);
    g.app->take(game::events::shown{});
    EXPECT_EQ(g.app->frame(500.0), 1);

    g.app->take(game::events::reload_asked{true});
    EXPECT_TRUE(g.reported("chapters reloaded"));

    g.app->take(game::events::pad_added{});
    g.app->take(game::events::pad_removed{});
    g.app->take(game::events::first_picture_shown{});
    g.app->step(1);
    EXPECT_FALSE(g.app->failed());
    EXPECT_FALSE(g.app->ended());

    g.app->take(game::events::quit_asked{});
    g.app->step(1);
    EXPECT_TRUE(g.app->ended());
}

// Where the back end cannot end the program (a browser tab), every way of ending the game
// ends the session instead: the place is kept, the sound stops, the closing screen shows and
// a tap there leads back to the title (not on to the credits); where it can, the game ends.
TEST(App, WhereTheProgramCannotEndQuitShowsTheClosingScreenAndATapGoesToTheTitle) {
    struct way {
        const char* what;
        const char* screen; // where the player is
        std::function<void(app_game&)> end;
    };
    const way ways[] = {
        {"Quit on the main menu", story::main_menu, [](app_game& g) { g.press("button_quit"); }},
        {"Back on the title", story::title_screen,
         [](app_game& g) {
             g.app->take(engine::key_press(engine::keys::back));
             g.app->step(1);
         }},
        {"Escape in a chapter", "myroom_chapter_05",
         [](app_game& g) {
             g.app->take(engine::key_press(engine::keys::escape));
             g.app->step(1);
         }},
    };
    for (const way& w : ways) {
        for (const bool can_end : {true, false}) {
            SCOPED_TRACE(std::string(w.what) + (can_end ? ", desktop" : ", browser"));
            save_folder folder("app-quit");
            state::game_state saved;
            saved.current_chapter = 5;
            ASSERT_TRUE(state::save_game(saved, folder.path / "savegame.ini"));
            app_game g(folder.path, can_end);
            if (std::string(w.screen) == story::main_menu)
                g.app->game().start_at(story::main_menu);
            else if (std::string(w.screen) == story::title_screen)
                g.app->game().start_at(story::title_screen);
            else
                g.continue_from_menu();
            g.app->step(30);
            ASSERT_EQ(g.world().screen(), w.screen);
            for (int i = 0; g.story() && i < 4; ++i)
                g.tap_beside_everything();
            const int frame = g.story() ? g.story()->frame() : -1;
            g.audio.calls.clear();
            w.end(g);
            if (can_end) {
                EXPECT_TRUE(g.app->ended());
                continue;
            }
            g.app->step(1);
            EXPECT_FALSE(g.app->ended());
            EXPECT_EQ(g.world().screen(), story::closing_screen);
            EXPECT_NE(g.world().find("menu_title_staytuned"), nullptr);
            ASSERT_FALSE(g.audio.calls.empty());
            EXPECT_EQ(g.audio.calls.back(), "stop") << "an ended session is silent";
            g.tap_beside_everything();
            EXPECT_EQ(g.world().screen(), story::title_screen);
            EXPECT_EQ(g.audio.calls.back(), "loop:bgm_menu");
            // The session begins again as a new one: the title leads to the menu, and
            // Continue finds the place where the session ended.
            g.tap_beside_everything();
            ASSERT_EQ(g.world().screen(), story::main_menu);
            if (frame >= 0) {
                g.press("button_continue");
                ASSERT_NE(g.story(), nullptr);
                EXPECT_EQ(g.story()->frame(), frame);
            }
        }
    }
    // The closing screen after the last chapter still leads on to the credits.
    save_folder folder("app-quit-credits");
    app_game g(folder.path, false);
    g.app->game().start_at(story::main_menu);
    g.app->step(30);
    g.press("button_quit");
    g.tap_beside_everything();
    ASSERT_EQ(g.world().screen(), story::title_screen);
    g.app->game().start_at(story::closing_screen);
    g.app->step(1);
    g.tap_beside_everything();
    EXPECT_EQ(g.world().screen(), story::credits_screen);
}

// Missing data is told file by file before anything is made; a start screen that does not
// exist is told and nothing starts.
TEST(App, WhatCannotStartIsToldAndNothingPlays) {
    save_folder empty("app-no-data");
    headless::recording_audio audio;
    headless::recording_links links;
    std::vector<std::string> reports;
    game::app_ports ports(audio, links);
    ports.report = [&](const std::string& p) { reports.push_back(p); };
    game::app_options how;
    how.data_dir = empty.path;
    std::vector<engine::diagnostic> problems;
    EXPECT_EQ(game::app::open(how, ports, problems), nullptr);
    EXPECT_FALSE(problems.empty());

    how.data_dir = game_data_dir();
    how.start_screen = "no_such_screen";
    game::app game(real_data(), how, ports);
    EXPECT_FALSE(game.start());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "there is no screen named no_such_screen");
}

} // namespace

namespace {

// The writers' chapters (--chapters DIR) are checked as strictly as the game's own: one with
// a frame missing keeps the game from starting, naming nothing of the story played.
TEST(App, TheWritersChaptersAreCheckedAsTheGamesOwnAre) {
    const fs::path chapters = temp_dir("writers-chapters");
    for (const auto& entry : fs::directory_iterator(game_data_dir() / "chapters"))
        fs::copy_file(entry.path(), chapters / entry.path().filename());
    std::string text = read_text(chapters / "chapter_05.story");
    const std::size_t frame_7 = text.find("\n7 ");
    ASSERT_NE(frame_7, std::string::npos);
    text.erase(frame_7 + 1, text.find('\n', frame_7 + 1) - frame_7);
    fs::remove(chapters / "chapter_05.story");
    write_text(chapters / "chapter_05.story", text);

    const fs::path saves = temp_dir("writers-chapters-saves");
    const program_run broken = run_game_program({"--windowed", "--first-frame-only", "--chapters",
                                                 chapters.string(), "--save-dir", saves.string()});
    EXPECT_EQ(broken.exit_code, 1);
    EXPECT_EQ(broken.output.find("first picture presented"), std::string::npos) << broken.output;
    const program_run whole =
        run_game_program({"--windowed", "--first-frame-only", "--chapters",
                          (game_data_dir() / "chapters").string(), "--save-dir", saves.string()});
    EXPECT_EQ(whole.exit_code, 0);
}

} // namespace
