// The one game object every back end drives: it loads and checks the game's data once,
// builds the game (state, screens, chapters, shell, adverts, the writers' reload) over the
// ports the back end answers, takes every event the back end sees and runs the ticks that
// are due. A back end only translates: its events in, the display list and sound calls out.
#pragma once

#include "engine/diagnostics.hpp"
#include "engine/display_list.hpp"
#include "engine/ports.hpp"
#include "engine/random_source.hpp"
#include "engine/tick_clock.hpp"
#include "game/app_events.hpp"
#include "game/game_data.hpp"
#include "game/house_ads.hpp"
#include "game/jade_game.hpp"
#include "game/live_reload.hpp"
#include "shell/voice_port.hpp"
#include "story/chapter_checker.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct app_options {
    std::filesystem::path data_dir;
    std::filesystem::path save_file;    // empty: nothing is saved
    std::filesystem::path chapters_dir; // for the writers: the chapters come from here
    std::string start_screen;           // empty: the studio logo
    std::uint64_t seed = 1;             // chance (the follower gains)
    // How deep the pictures are checked before the game starts; with `layout`, the rest of
    // the check follows once the first picture is on screen.
    engine::png_depth pictures = engine::png_depth::chunks;
    bool house_ads = true; // the studio's card at chapter ends, when the settings allow it
    // The language the system asks for ("" or "en": the story as written); the player's own
    // choice in the settings wins over it.
    std::string language;
    // The back end can end the program (a desktop window). A browser tab cannot: there,
    // ending the game ends the session as a phone app does (the closing screen, and a tap
    // back to the title).
    bool can_end_program = true;
    // Files of the data that arrive while the game plays (the browser's later downloads):
    // checked as they come rather than at start. Null: all are there at start.
    const engine::late_files* late = nullptr;
};

// What only a back end has. Every function may be empty.
struct app_ports {
    app_ports(engine::audio_port& a, engine::link_port& l) : audio(a), links(l) {}
    engine::audio_port& audio;
    engine::link_port& links;
    engine::ads_port* ads = nullptr;    // nullptr: the studio's house card
    shell::voice_port* voice = nullptr; // nullptr: the game is not read aloud
    // A problem for the log or the page (the game goes on unless it says otherwise).
    std::function<void(const std::string&)> report;
    // The setting asks for full screen or a window.
    std::function<void(bool)> set_full_screen;
    // The dialogue's font, for the writers' reload to prove every line still fits.
    const story::box_fit* fit = nullptr;
    // A player's file (the save, the place, the settings) is in place whole.
    engine::file_writer::listener file_written;
    // The place in a chapter is written off the loop's thread (where there are threads): a
    // long chapter's file then costs a frame only its newest lines.
    bool place_written_in_background = false;
};

class app {
  public:
    // Reads and checks the data (with the writers' chapters in place of the data folder's);
    // nullptr, with the problems, when anything is missing or damaged.
    static std::unique_ptr<app> open(const app_options& options, const app_ports& ports,
                                     std::vector<engine::diagnostic>& problems);
    // Over data already read (the tests read it once for many games).
    app(game_data& data, const app_options& options, const app_ports& ports);
    ~app();
    app(const app&) = delete;
    app& operator=(const app&) = delete;

    // The first screen opens; false (reported) when the screen asked for does not exist.
    bool start();
    // Every kind of event, from any back end.
    void take(const app_event& event);
    // Runs the ticks due at `now` (seconds, any steady origin); how many ran.
    int frame(double now);
    // Runs `ticks` ticks at once, with no clock (the headless back end).
    void step(int ticks);

    // Seconds until the next tick is due, and a fresh count from `now` after a deliberate
    // sleep (the ticks slept through changed nothing).
    double seconds_until_next_tick(double now) const { return clock_.seconds_until_next(now); }
    void resync_clock(double now) { clock_.resync(now); }
    // Nothing counts down, in the game or in a box open over it: the picture changes only on
    // the player's input.
    bool waiting_for_player() const;
    bool wants_text() const;
    // The picture must be drawn whole again (a reload, a window change); asks once.
    bool take_redraw() { return std::exchange(redraw_, false); }
    bool ended() const;
    // The game stopped on damaged data found after the first picture.
    bool failed() const { return failed_; }
    const engine::display_list& picture() const;

    jade_game& game() { return game_; }
    engine::world& world() { return game_.world(); }
    const game_data& data() const { return data_; }

  private:
    app(std::unique_ptr<game_data> owned, const app_options& options, const app_ports& ports);
    void report(const std::string& problem) const;
    void report_all(const std::vector<engine::diagnostic>& problems) const;
    void reload_chapters();
    void check_pictures_whole();

    std::unique_ptr<game_data> owned_;
    game_data& data_;
    app_options options_;
    app_ports ports_;
    house_ads house_;
    engine::random_source random_;
    jade_game game_;
    std::optional<live_reload> reload_;
    engine::tick_clock clock_;
    bool redraw_ = false;
    bool failed_ = false;
    bool resync_ = false;
};

} // namespace game
