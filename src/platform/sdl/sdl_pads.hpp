// The game controllers plugged in, opened through SDL's game controller API as they come
// (any pad SDL knows) and closed as they go.
#pragma once

#include <SDL.h>

#include <map>

namespace platform {

class sdl_pads {
  public:
    sdl_pads() = default;
    ~sdl_pads();
    sdl_pads(const sdl_pads&) = delete;
    sdl_pads& operator=(const sdl_pads&) = delete;

    // Pads are looked for once the first picture is up: scanning the joysticks would hold up
    // the logo, and a pad already plugged in arrives then as one just plugged in.
    void start();
    // True when the pad at `device` opened.
    bool open(int device);
    void close(int instance_id);

  private:
    bool started_ = false;
    std::map<SDL_JoystickID, SDL_GameController*> open_;
};

} // namespace platform
