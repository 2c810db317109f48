// The one object on a chapter screen: it plays the chapter's runner on taps and ticks, gives
// it the world's pictures, sounds, buttons and boxes, and draws the title card or the
// dialogue box with the speaker.
#pragma once

#include "engine/file_lock.hpp"
#include "engine/object.hpp"
#include "engine/ports.hpp"
#include "state/chapter_starts.hpp"
#include "story/now_playing.hpp"
#include "story/presentation.hpp"
#include "story/resume_file.hpp"
#include "story/runner.hpp"
#include "views/story_names.hpp"

#include <filesystem>
#include <memory>
#include <string_view>

namespace views {

inline constexpr const char* controller_family = "chapter_controller";
// How a save that failed is reported to the world's problems (and so to the log and tools).
inline constexpr std::string_view not_saved_report = "the game was not saved: ";

// What a chapter screen plays with, beyond the world it stands in.
struct chapter_ports {
    state::game_state& state;
    engine::audio_port& audio;
    engine::ads_port& ads;
    std::filesystem::path save_file;
    now_playing& playing;
    resume_keeper& resume;
    const engine::file_lock* save_lock = nullptr; // this copy's hold on the save folder
    // How the player has chosen to see the story; nullptr: as it has always been drawn.
    const presentation* look = nullptr;
    // How the save is written (and who hears that it was).
    engine::file_writer writer = {};
    // The language the story is told in (nullptr: as the chapter files write it).
    const engine::catalogue* words = nullptr;
    // Where the story keeps each chapter's start, and the chapter played again from the
    // chapter list (none: the story is only ever played through).
    state::chapter_starts* starts = nullptr;
    state::replay_state* replay = nullptr;
};

class chapter_controller final : public engine::object, private stage {
  public:
    chapter_controller(const chapter_ports& ports, const chapter& data);
    ~chapter_controller() override;

    void on_create() override;
    void on_tap_anywhere() override;
    void on_tick() override;
    void on_key(int code) override;
    void on_scroll(double lines) override;
    void on_draw(engine::display_list& out) override;
    bool waiting() const override { return runner_.reply_pending(); }

    const story::runner& runner() const { return runner_; }
    // Played again from the chapter list: the save, the starts and the place kept for
    // Continue are left alone, and the end leads back to the list.
    bool replaying() const { return replaying_; }

    // One line back (right-click, a pad's B); nothing at the title card or after the end.
    void go_back_one_line();
    void open_history();

  private:
    void tap_middle_of(const std::string& kind);
    void note_journal_changes();
    void set_backdrop(int number) override;
    int backdrop() const override;
    void stop_sound() override;
    void play(const std::string& name, bool looped) override;
    void show_choices(int count) override;
    void clear_choices() override;
    void show_look_picker() override;
    void clear_look_picker() override;
    int looks() const override;
    void show_notification() override;
    void clear_notifications() override;
    void ask_text(const std::string& prompt, const std::string& current,
                  std::function<void(const std::string&)> answer) override;
    double draw_uniform(double low, double high) override;
    void load_advert() override;
    void show_advert() override;
    bool save_game() override;
    void open_screen(const std::string& name) override;

    chapter_ports ports_;
    story::runner runner_;
    bool replaying_ = false;
    std::size_t changes_seen_ = 0;
    long long choices_shown_at_ = 0; // the tick the choice on display first showed its buttons
    // False once the controller has gone, for an overlay that answers after it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace views
