// The shell sits between the platform and the world. It sees every tick's input first and
// keeps what is its own: presses on its quick controls, its keys (Tab and Ctrl skip, P plays
// on by itself, V reads aloud, O opens the settings, M mutes) and the tap that completes a line
// still being revealed. Everything else goes to the game unchanged. It also plays the story on by
// itself (auto) or quickly through what was read (skip), as a tap anywhere would, keeps the
// record of lines read, reads the story aloud and holds the player's settings.
#pragma once

#include "engine/file_writer.hpp"
#include "engine/input.hpp"
#include "engine/ports.hpp"
#include "shell/preferences.hpp"
#include "shell/read_lines.hpp"
#include "shell/setting_table.hpp"
#include "shell/voice_port.hpp"
#include "story/now_playing.hpp"
#include "story/presentation.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class world;
class modal;
class object;
} // namespace engine

namespace shell {

class game_shell {
  public:
    // A skipped line stays on screen this many ticks: fast, but the player sees it pass.
    static constexpr int skip_every_ticks = 4;
    // The record of lines read is written once it has not changed for this many ticks.
    static constexpr int record_quiet_ticks = 120;

    // `folder`: the user data folder, for preferences.ini and the record of lines read (none:
    // nothing is kept).
    game_shell(engine::world& world, story::now_playing& playing, engine::audio_port& audio,
               story::presentation& look, const std::filesystem::path& folder,
               engine::file_writer writer = {});
    ~game_shell();
    game_shell(const game_shell&) = delete;
    game_shell& operator=(const game_shell&) = delete;

    // The game (re)starts: the quick controls go up, the settings are applied.
    void start();
    // The world's input filter.
    void filter(std::vector<engine::input_event>& events);

    const preferences& prefs() const { return prefs_; }
    // A setting changed (from the settings): apply it now and keep it.
    void change(const preferences& p);
    void open_settings();
    // Reads `text` aloud when reading aloud is on (an overlay's focus, say).
    void speak(const std::string& text) { say(text); }
    // Writes the settings if they changed since they were last written.
    void save_settings();
    void set_voice(voice_port* voice) {
        voice_ = voice;
        if (voice_)
            voice_->set_language(voice_language_);
    }
    // The voice reads in the language the game is told in.
    void set_voice_language(const std::string& language) {
        voice_language_ = language;
        if (voice_)
            voice_->set_language(language);
    }
    // The platform switches full screen; told once at start and on every change.
    void set_full_screen_hook(std::function<void(bool)> hook) {
        full_screen_hook_ = std::move(hook);
    }
    // The languages the game has, the system's first (its word ""), asked for when the
    // settings open (so none is read at start), and what tells the game the one the settings
    // chose: the hook hears the choice at start and on every change of it.
    void set_languages(std::function<std::vector<word_choice>()> languages,
                       std::function<void(const std::string&)> hook) {
        languages_ = std::move(languages);
        language_hook_ = std::move(hook);
    }
    // M mutes and unmutes everything, as the main menu's sound toggle does.
    void set_mute_hook(std::function<void()> hook) { mute_hook_ = std::move(hook); }
    // The window switched full screen by itself (F11): the setting follows.
    void full_screen_switched(bool on);
    // The window opened full screen or in a window, whatever the setting said (--windowed
    // opens a window): the settings show the window as it is, and the file keeps the
    // player's setting until the player changes it.
    void window_opened(bool full_screen);
    // The window lost focus or the game is going: keep what is unsaved now.
    void keep_place();

    bool auto_on() const { return auto_on_; }
    bool skip_on() const { return skip_on_; }
    bool skipping() const { return skip_on_ || ctrl_held_; }
    bool controls_visible() const;
    int text_size() const; // the dialogue's, in per cent: the quick controls stand under it
    // The chapter's empty end frame waits for a tap: the shell marks it, in every mode.
    bool end_frame_waits() const;
    // Something counts down (an auto wait, a line appearing): the game must keep ticking.
    bool busy() const;
    bool revealing() const;
    // The line on display had been read before it was shown.
    bool line_was_read() const { return line_was_read_; }
    const read_lines& read() const { return read_; }
    // The settings file was damaged at start (the message), or "".
    const std::string& preferences_problem() const { return prefs_problem_; }

    // Called before each tick draws, with the chapter on screen as the tick leaves it: a new line
    // starts appearing, is marked read and read aloud.
    void follow(const story::runner& r);
    // Each tick, on every screen, after the input: the settings open if they were asked for,
    // and what has the keys' focus is read aloud.
    void each_tick();

  private:
    void toggle_auto();
    void toggle_skip();
    void toggle_voice();
    void press(int control, std::vector<engine::input_event>& events);
    void complete_line();
    bool can_play_on(const story::runner& r) const;
    void play_on(std::vector<engine::input_event>& events);
    int auto_wait_ticks() const;
    void new_line(const story::runner& r);
    std::string line_utterance_of(const story::runner& r) const;
    std::string on_screen_now() const;
    void say(const std::string& text);
    void follow_overlay();
    void follow_focus();
    void apply();
    std::size_t letters(const std::string& text) const;

    engine::world& world_;
    story::now_playing& playing_;
    engine::audio_port& audio_;
    story::presentation& look_;
    engine::file_writer writer_;
    std::filesystem::path prefs_file_;
    preferences prefs_;
    std::string prefs_problem_;
    std::vector<std::string> prefs_notes_; // odd but harmless lines of the file, for the log
    bool told_unkept_ = false;             // the player knows the settings will not last
    bool prefs_unsaved_ = false;
    read_lines read_;
    std::string read_problem_;
    bool reported_ = false;
    std::string last_said_;
    voice_port* voice_ = nullptr;
    std::function<void(bool)> full_screen_hook_;
    std::function<std::vector<word_choice>()> languages_;
    std::string voice_language_;
    std::function<void(const std::string&)> language_hook_;
    std::optional<std::string> language_told_; // what the hook last heard
    std::function<void()> mute_hook_;
    std::optional<bool> saved_full_screen_; // the file's setting, while the window differs

    bool auto_on_ = false;
    bool skip_on_ = false;
    bool ctrl_held_ = false;
    bool settings_asked_ = false;
    int since_line_ = 0;  // ticks the line has been all there (and spoken)
    int since_skip_ = 0;  // ticks since skipping last moved on
    double revealed_ = 0; // letters of the line shown so far
    std::size_t line_letters_ = 0;
    bool line_was_read_ = false;
    const story::runner* runner_seen_ = nullptr;
    // Speaker, line, title card and options, as last seen: compared in place every tick,
    // copied only when they change.
    struct seen_line {
        std::string speaker, text, number, title;
        std::vector<std::string> labels;
        bool taken = false; // nothing seen yet: whatever comes is new
        bool same_as(const story::runner& r) const;
        void take(const story::runner& r);
    };
    seen_line line_seen_;
    int quiet_ticks_ = 0; // since the record of lines read last changed
    const engine::modal* overlay_seen_ = nullptr;
    const engine::object* focus_seen_ = nullptr;
};

} // namespace shell
