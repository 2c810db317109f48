/*
 * Keeps each opened controller in a map until it is unplugged or the owner goes. Until start()
 * succeeds, open() refuses every device; a failed start may be tried again.
 */
#include "platform/sdl/sdl_pads.hpp"

namespace platform {

sdl_pads::~sdl_pads() {
    for (auto& [id, pad] : open_)
        SDL_GameControllerClose(pad);
    // Comes after the pads are closed, while their subsystem still runs.
    if (started_)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void sdl_pads::start() {
    if (!started_)
        started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

bool sdl_pads::open(int device) {
    if (!started_ || !SDL_IsGameController(device))
        return false;
    SDL_GameController* pad = SDL_GameControllerOpen(device);
    if (!pad)
        return false;
    // Keyed by instance id, since removal events carry that and not the device index.
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    if (open_.count(id)) {
        SDL_GameControllerClose(pad); // already open: SDL counts each open
        return true;
    }
    open_[id] = pad;
    return true;
}

void sdl_pads::close(int instance_id) {
    const auto it = open_.find(instance_id);
    if (it == open_.end())
        return;
    SDL_GameControllerClose(it->second);
    open_.erase(it);
}

} // namespace platform
