// The game put together: its state, settings and chapters, every screen and the first one.
// Platforms make one of these over their ports and drive its world one tick at a time.
#pragma once

#include "engine/file_lock.hpp"
#include "engine/world.hpp"
#include "game/game_data.hpp"
#include "shell/game_shell.hpp"
#include "state/chapter_starts.hpp"
#include "state/game_state.hpp"
#include "story/now_playing.hpp"
#include "story/presentation.hpp"
#include "story/resume_file.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace game {

class jade_game {
  public:
    jade_game(game_data& data, engine::audio_port& audio, engine::ads_port& ads,
              engine::link_port& links, engine::random_source& random,
              std::filesystem::path save_file, engine::file_writer writer = {});

    engine::world& world() { return world_; }
    const engine::world& world() const { return world_; }
    state::game_state& state() { return state_; }
    const game_data& data() const { return data_; }
    // The chapter being played, for the tools and tests that follow the story.
    story::now_playing& playing() { return playing_; }
    const story::chapter* chapter(int number) const;
    const std::filesystem::path& save_file() const { return save_file_; }
    // Where the chapter being played is kept for Continue (resume.ini beside the save).
    story::resume_keeper& resume() { return resume_; }
    // Each chapter's start as the story reached it (chapter_starts.ini beside the save), and
    // the chapter being played again from the chapter list, if any.
    state::chapter_starts& starts() { return starts_; }
    const state::replay_state& replay() const { return replay_; }
    // The shell above the world: quick controls, settings, auto and skip, reading aloud.
    shell::game_shell& shell() { return shell_; }
    // The window lost focus or the app went to the background: keep the place now.
    void keep_place() {
        resume_.flush();
        shell_.keep_place();
    }
    // Where the program cannot end (a browser tab), Quit ends the session as a phone app
    // does: the place is kept, the sound stops and the closing screen shows; a tap there
    // leads back to the title, not to the credits.
    void end_session();
    // This copy of the game holds the save folder's lock (one writer at a time); when
    // another copy has it, this one leaves the save alone and says why.
    const engine::file_lock& save_lock() const { return save_lock_; }

    // The language the game is told in: "" or "en" for English as written, else the code of a
    // catalogue in the data folder's locale/ ("es"). A change applies at once, to the line on
    // display too. False, with `problem` naming the file, when the catalogue cannot be read;
    // the game is then told in English.
    bool set_language(const std::string& language, std::string& problem);
    // The language the system asks for: the game speaks it while the settings choose none.
    void set_system_language(const std::string& language);
    const std::string& language() const { return language_; }
    const engine::catalogue& words() const { return words_; }

    // The game's first screen: the studio logo.
    void start() { world_.start(); }
    // Starts at a given screen instead (the tools begin at a chapter); with `from`, the game
    // state is that rather than the game-start values (to play a journal again).
    void start_at(const std::string& screen, std::optional<state::game_state> from = {});
    // Opens `screen` at once on the state `from`, as start_at does, while a later restart
    // (the Back key) still begins where it began before (a live reload puts the writer back
    // in the chapter this way).
    void reopen(const std::string& screen, const state::game_state& from);

  private:
    void add_screens();

    game_data& data_;
    // Before the world, which is let go first: the objects on screen use these to the end
    // (the chapter on screen keeps its place under the save's lock as it goes).
    state::game_state state_;
    engine::audio_port& audio_;
    engine::ads_port& ads_;
    engine::link_port& links_;
    std::filesystem::path save_file_;
    engine::file_writer writer_; // the save, the place, the settings and the lines read
    engine::file_lock save_lock_;
    // Before the world: the chapter on screen writes to it when the world lets it go.
    story::resume_keeper resume_;
    state::chapter_starts starts_;
    state::replay_state replay_;
    story::now_playing playing_;
    story::presentation presentation_;
    engine::catalogue words_;
    std::string language_;
    std::string system_language_;
    void offer_languages();
    std::vector<shell::word_choice> languages_offered() const;
    void follow_settings_language(const std::string& chosen);
    // Before the world, which it filters: it outlives every object that draws with it.
    shell::game_shell shell_;
    engine::world world_;
    std::string first_screen_;
    std::optional<state::game_state> first_state_;
    bool session_ended_ = false; // the closing screen opens for an ended session
};

} // namespace game
