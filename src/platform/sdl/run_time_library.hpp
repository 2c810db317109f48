// A shared library opened while the game runs rather than linked: its functions are taken
// by name into a table of pointers. The picture, font, sound and voice libraries all come
// this way, so the window's first frame never waits for them to be mapped.
#pragma once

#include <SDL.h>

#include <string>

namespace platform {

// The library's file on this system.
constexpr const char* library_file([[maybe_unused]] const char* windows,
                                   [[maybe_unused]] const char* mac,
                                   [[maybe_unused]] const char* other) {
#if defined(_WIN32)
    return windows;
#elif defined(__APPLE__)
    return mac;
#else
    return other;
#endif
}

// Opens `file` and hands out its functions. The first thing missing is kept as the problem,
// in words for the player: "the font library did not load (…)" or "the font library is not
// the one the game needs (…)", each followed by `advice`.
class run_time_library {
  public:
    run_time_library(const char* file, std::string what, std::string advice = {})
        : handle_(SDL_LoadObject(file)), what_(std::move(what)), advice_(std::move(advice)) {
        if (!handle_)
            problem_ = "the " + what_ + " library did not load (" + SDL_GetError() + ")" + advice_;
    }

    // Fills `slot` with the function `name`, unless something is missing already.
    template <class F> void take(F*& slot, const char* name) {
        if (!problem_.empty())
            return;
        slot = reinterpret_cast<F*>(SDL_LoadFunction(handle_, name));
        if (!slot)
            problem_ = "the " + what_ + " library is not the one the game needs (" +
                       SDL_GetError() + ")" + advice_;
    }

    const std::string& problem() const { return problem_; }
    // The library stays open after the opener goes (its functions are used to the end);
    // this is for a caller that closes it itself.
    void* handle() const { return handle_; }

  private:
    void* handle_;
    std::string what_, advice_;
    std::string problem_;
};

} // namespace platform
