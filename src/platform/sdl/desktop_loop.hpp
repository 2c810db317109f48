// The desktop's frame loop: it sleeps until the next tick or the player's next move, hands
// every SDL event to the game, runs the ticks due and presents the picture when it changed.
#pragma once

#include "game/app.hpp"
#include "platform/sdl/partial_redraw.hpp"
#include "platform/sdl/presenting_policy.hpp"
#include "platform/sdl/scene_renderer.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/sdl_events.hpp"
#include "platform/sdl/touch_gestures.hpp"
#include "platform/sdl/writer_reload.hpp"

#include <SDL.h>

#include <functional>
#include <optional>
#include <string>

namespace platform {

class desktop_loop final : private window_actions {
  public:
    desktop_loop(game::app& app, scene_renderer& scene, sdl_audio& audio, SDL_Window* window,
                 SDL_Renderer* renderer, double ambient_rate, bool first_frame_only);

    // The writers' F5 and --watch, when wanted.
    void set_writer_reload(writer_reload* writer) { writer_ = writer; }
    // Runs after the ticks of every frame (the voice hands over its sound).
    std::function<void()> each_frame;
    // Told every problem found while playing.
    std::function<void(const std::string&)> report;

    // Until the game ends (or the first picture, with first_frame_only).
    void run();

  private:
    std::optional<SDL_Event> wait_for_input_or_next_tick();
    void take_events(SDL_Event event);
    void window_changed();
    void switch_text_input();
    bool present_if_changed(int due);
    void present(const engine::display_list& picture);
    void first_picture_shown();

    bool toggle_full_screen() override;

    game::app& app_;
    scene_renderer& scene_;
    sdl_audio& audio_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    const bool first_frame_only_;

    presenting_policy pacing_;
    std::optional<partial_redraw> redraw_;
    engine::display_list shown_;
    std::string shown_screen_; // the screen that drew shown_
    bool text_input_ = false;
    bool first_shown_ = false;
    touch_gestures touches_;
    writer_reload* writer_ = nullptr;
};

} // namespace platform
