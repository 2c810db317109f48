// The game's loop in a browser: the browser calls frame() once per animation frame; it takes
// the events that arrived since, runs the ticks that are due and draws when the picture
// changed. The browser paces the frames, so nothing here sleeps.
#pragma once

#include "engine/display_list.hpp"
#include "engine/input.hpp"
#include "engine/tick_clock.hpp"
#include "engine/world.hpp"
#include "platform/sdl/scene_renderer.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/touch_gestures.hpp"

#include <SDL.h>

namespace platform::web {

class web_loop {
  public:
    web_loop(engine::world& world, scene_renderer& scene, sdl_audio& audio, SDL_Renderer* renderer)
        : world_(world), scene_(scene), audio_(audio), renderer_(renderer) {}

    void frame(double now_seconds);
    // Typing and keys from the page's text field (a phone's keyboard types there).
    void queue(engine::input_event event) { world_.queue(std::move(event)); }

  private:
    void take_events();
    void follow_text_box();
    void present_if_changed();
    void report_problems();

    engine::world& world_;
    scene_renderer& scene_;
    sdl_audio& audio_;
    SDL_Renderer* renderer_;

    engine::tick_clock clock_;
    engine::display_list shown_;
    touch_gestures touches_;
    bool must_present_ = true;
    bool text_field_ = false;
    bool first_shown_ = false;
};

} // namespace platform::web
