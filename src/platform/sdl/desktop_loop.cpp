#include "platform/sdl/desktop_loop.hpp"

#include "platform/quit_signals.hpp"
#include "platform/sdl/sdl_window.hpp"

#include <chrono>
#include <iostream>

namespace platform {

namespace {

// A screen that has stood still for a while, with no timer running, is waiting for the
// player: the loop sleeps until they do something, or this long.
constexpr double idle_wait_seconds = 0.1;

double seconds_now() {
    using clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(clock::now().time_since_epoch()).count();
}

} // namespace

desktop_loop::desktop_loop(game::app& app, scene_renderer& scene, sdl_audio& audio,
                           SDL_Window* window, SDL_Renderer* renderer, double ambient_rate,
                           bool first_frame_only)
    : app_(app), scene_(scene), audio_(audio), window_(window), renderer_(renderer),
      first_frame_only_(first_frame_only), pacing_(ambient_rate) {
    // SDL's software renderer draws into the window's own pixels, which stay between
    // presents: only what changed is drawn again, and only that is sent to the screen.
    if (draws_into_window_surface(renderer_))
        redraw_.emplace(scene_, renderer_);
}

void desktop_loop::run() {
    // Text input (and a phone's on-screen keyboard) is on only while a box asks for it.
    SDL_StopTextInput();
    while (!app_.ended()) {
        if (const std::optional<SDL_Event> first = wait_for_input_or_next_tick())
            take_events(*first);
        if (quit_signal_arrived())
            app_.take(game::events::quit_asked{}); // the terminal closed, the system asks
        if (writer_)
            writer_->poll(seconds_now(), app_);
        const int due = app_.frame(seconds_now());
        if (app_.take_redraw())
            window_changed(); // a reload, a window change: everything is drawn again
        if (each_frame)
            each_frame();
        switch_text_input();
        if (present_if_changed(due)) {
            if (first_frame_only_) {
                std::cout << "first picture presented" << std::endl;
                return;
            }
            if (!first_shown_)
                first_picture_shown();
        }
        for (const std::string& p : audio_.take_problems())
            report(p);
    }
}

// The first picture is on screen: now the sound can load and the pads be looked for, and
// the game checks the rest of its pictures.
void desktop_loop::first_picture_shown() {
    first_shown_ = true;
    audio_.open();
    pads.start();
    app_.take(game::events::first_picture_shown{});
}

// Sleeps until the next tick is due, or until the player does something; gives back the
// event that woke the loop, if one did.
std::optional<SDL_Event> desktop_loop::wait_for_input_or_next_tick() {
    // Rather than waking sixty times a second for ticks that change nothing.
    const bool idle = pacing_.picture_still() && app_.waiting_for_player();
    const double wait = idle ? idle_wait_seconds : app_.seconds_until_next_tick(seconds_now());
    SDL_Event event;
    const bool woken = SDL_WaitEventTimeout(&event, static_cast<int>(wait * 1000)) != 0;
    if (idle)
        app_.resync_clock(seconds_now()); // the ticks slept through changed nothing
    if (!woken)
        return std::nullopt;
    return event;
}

// The event that woke the loop and every one waiting behind it.
void desktop_loop::take_events(SDL_Event event) {
    do {
        for (engine::input_event& touch :
             touches_.take(event, app_.world().active_modal() != nullptr))
            app_.take(std::move(touch));
        if (!(writer_ && writer_->take_key(event)))
            deliver(translate_event(event), app_, *this);
    } while (SDL_PollEvent(&event) != 0);
}

bool desktop_loop::toggle_full_screen() {
    platform::toggle_full_screen(window_);
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void desktop_loop::window_changed() {
    pacing_.window_changed();
    if (redraw_)
        redraw_->forget();
}

void desktop_loop::switch_text_input() {
    const bool wants_text = app_.wants_text();
    if (wants_text == text_input_)
        return;
    text_input_ = wants_text;
    wants_text ? SDL_StartTextInput() : SDL_StopTextInput();
}

// Draws and presents the game's picture when the pacing says so, after ticks have run;
// true when it did.
bool desktop_loop::present_if_changed(int due) {
    if (due == 0)
        return false;
    const bool changed = !(app_.picture() == shown_);
    pacing_.ticks_ran(due, changed);
    if (!pacing_.should_present(changed))
        return false;
    pacing_.presented();
    shown_ = app_.picture();
    // What the picture no longer draws is let go first: the logo's pictures when the title
    // comes, before the title's are read. The screen is the one that drew the picture: the
    // tap that opens the menu is drawn on the title still, and were that picture taken for
    // the menu's, the title's pictures would stay behind it.
    const bool new_screen = app_.world().frame_screen() != shown_screen_;
    if (new_screen)
        shown_screen_ = app_.world().frame_screen();
    scene_.release_pictures_not_in(shown_, new_screen);
    present(shown_);
    for (const std::string& p : scene_.take_problems())
        report(p);
    return true;
}

void desktop_loop::present(const engine::display_list& picture) {
    if (!redraw_) {
        scene_.render(picture);
        SDL_RenderPresent(renderer_);
        return;
    }
    const std::vector<SDL_Rect> changed = redraw_->draw(picture, SDL_GetWindowSurface(window_));
    if (!changed.empty())
        SDL_UpdateWindowSurfaceRects(window_, changed.data(), static_cast<int>(changed.size()));
}

} // namespace platform
