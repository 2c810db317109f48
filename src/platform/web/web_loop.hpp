// The game's loop in a browser: the browser calls frame() once per animation frame; it hands
// the events that arrived since to the game, runs the ticks that are due and draws when the
// picture changed. The browser paces the frames. While nothing moves (a line waiting for a
// tap, nothing counting down) the loop rests: the browser stops calling it until the player
// does something, so a waiting page costs nothing between frames.
#pragma once

#include "engine/display_list.hpp"
#include "game/app.hpp"
#include "platform/sdl/presenting_policy.hpp"
#include "platform/sdl/scene_renderer.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/sdl_events.hpp"
#include "platform/sdl/touch_gestures.hpp"
#include "story/resume_file.hpp"

#include <SDL.h>

namespace platform::web {

class web_loop final : private window_actions {
  public:
    web_loop(game::app& app, scene_renderer& scene, sdl_audio& audio, SDL_Renderer* renderer)
        : app_(app), scene_(scene), audio_(audio), renderer_(renderer) {}

    void frame(double now_seconds);
    // The player did something (any SDL event, a letter typed in the page's field): a
    // resting loop takes the frames again, with one tick due at once.
    void wake();
    // The page went out of sight or came back: no frame runs while it is hidden.
    void page_hidden();
    void page_shown();
    // A file of the data arrived (whole or damaged): a wait for it may be over.
    void file_arrived() { wake(); }

    // Ticks the picture stands still, with no input, before the loop rests: past the quiet
    // spell after which the place in a chapter is written, so that it is written first.
    static constexpr int still_ticks_before_rest = story::resume_keeper::quiet_ticks + 1;
    // Presents a second of a picture that moves on every tick: the desktop's rate.
    static constexpr double ambient_rate = 30;

  private:
    void take_events();
    void follow_text_box();
    void present_if_changed(int due);
    void report_problems();
    void rest_if_still();
    void look_at_pads_later();
    std::string file_wanted_now() const;
    bool still_waiting(double now_seconds);

    bool toggle_full_screen() override;

    game::app& app_;
    scene_renderer& scene_;
    sdl_audio& audio_;
    SDL_Renderer* renderer_;

    engine::display_list shown_;
    presenting_policy pacing_{ambient_rate};
    touch_gestures touches_;
    bool must_present_ = true;
    bool text_field_ = false;
    bool first_shown_ = false;
    int still_ticks_ = 0;
    bool resting_ = false;
    bool hidden_ = false;
    std::string waiting_for_; // a file of the data the game holds still for
};

} // namespace platform::web
