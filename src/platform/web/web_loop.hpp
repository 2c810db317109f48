// The game's loop in a browser: the browser calls frame() once per animation frame; it hands
// the events that arrived since to the game, runs the ticks that are due and draws when the
// picture changed. The browser paces the frames, so nothing here sleeps.
#pragma once

#include "engine/display_list.hpp"
#include "game/app.hpp"
#include "platform/sdl/scene_renderer.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/sdl_events.hpp"
#include "platform/sdl/sdl_pads.hpp"
#include "platform/sdl/touch_gestures.hpp"

#include <SDL.h>

namespace platform::web {

class web_loop final : private window_actions {
  public:
    web_loop(game::app& app, scene_renderer& scene, sdl_audio& audio, SDL_Renderer* renderer)
        : app_(app), scene_(scene), audio_(audio), renderer_(renderer) {}

    void frame(double now_seconds);

  private:
    void take_events();
    void follow_text_box();
    void present_if_changed();
    void report_problems();

    bool toggle_full_screen() override;
    bool open_pad(int device) override { return pads_.open(device); }
    void close_pad(int instance_id) override { pads_.close(instance_id); }

    game::app& app_;
    scene_renderer& scene_;
    sdl_audio& audio_;
    SDL_Renderer* renderer_;

    engine::display_list shown_;
    touch_gestures touches_;
    sdl_pads pads_;
    bool must_present_ = true;
    bool text_field_ = false;
    bool first_shown_ = false;
};

} // namespace platform::web
