#include "platform/web/web_loop.hpp"

#include "platform/web/web_page.hpp"

#include <emscripten.h>
#include <emscripten/eventloop.h>

namespace platform::web {

namespace {

// A pad's buttons are read by polling: a resting loop with a pad plugged in still looks
// this often.
constexpr int pad_poll_milliseconds = 100;

double seconds_now() {
    return emscripten_get_now() / 1000.0;
}

} // namespace

void web_loop::frame(double now_seconds) {
    take_events();
    if (still_waiting(now_seconds))
        return;
    const int due = app_.frame(now_seconds);
    if (app_.take_redraw()) {
        must_present_ = true;
        still_ticks_ = 0;
    }
    follow_text_box();
    if (due > 0)
        present_if_changed(due);
    if (waiting_for_.empty())
        if (std::string track = audio_.waiting_for(); !track.empty())
            waiting_for(waiting_for_ = std::move(track));
    report_problems();
    if (waiting_for_.empty())
        rest_if_still();
}

// A picture the screen shows, or the track it plays, has not arrived yet: the game holds
// still (no tick runs, the picture before stays up) until it is here, so no picture is ever
// drawn missing and no track is skipped. The player's input waits in the game's queue.
std::string web_loop::file_wanted_now() const {
    std::string file = scene_.waiting_for(app_.picture());
    return file.empty() ? audio_.waiting_for() : file;
}

bool web_loop::still_waiting(double now_seconds) {
    if (waiting_for_.empty())
        return false;
    const std::string file = file_wanted_now();
    if (!file.empty()) {
        if (file != waiting_for_)
            waiting_for(waiting_for_ = file);
        return true;
    }
    waiting_for_.clear();
    waiting_for({});
    audio_.play_arrived();
    app_.resync_clock(now_seconds); // the time waited is not made up in a burst of ticks
    must_present_ = true;
    present_if_changed(0);
    return false;
}

// Nothing has moved for a while, no input came, nothing counts down and no box is open: the
// ticks would change nothing until the player does something, so the browser stops calling.
// Any SDL event wakes the loop (SDL hands the page's events over as they come); a pad's
// buttons are read only when asked, so with a pad plugged in they are looked at now and then.
void web_loop::rest_if_still() {
    if (resting_ || hidden_ || !first_shown_ || still_ticks_ < still_ticks_before_rest ||
        !app_.waiting_for_player())
        return;
    resting_ = true;
    emscripten_pause_main_loop();
    look_at_pads_later();
}

void web_loop::look_at_pads_later() {
    if (SDL_NumJoysticks() > 0)
        emscripten_set_timeout(
            [](void* self) {
                auto& loop = *static_cast<web_loop*>(self);
                if (!loop.resting_ || loop.hidden_)
                    return;
                SDL_PumpEvents(); // a button pressed meanwhile arrives as an event, and wakes
                if (loop.resting_)
                    loop.look_at_pads_later();
            },
            pad_poll_milliseconds, this);
}

void web_loop::wake() {
    still_ticks_ = 0;
    if (!resting_)
        return;
    resting_ = false;
    app_.resync_clock(seconds_now()); // the ticks rested through changed nothing
    if (!hidden_)
        emscripten_resume_main_loop();
}

void web_loop::page_hidden() {
    hidden_ = true;
    emscripten_pause_main_loop();
}

// The frames start again; the loop rests again once the picture stands still.
void web_loop::page_shown() {
    hidden_ = false;
    resting_ = false;
    still_ticks_ = 0;
    emscripten_resume_main_loop();
}

void web_loop::take_events() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        still_ticks_ = 0;
        for (engine::input_event& touch :
             touches_.take(event, app_.world().active_modal() != nullptr))
            app_.take(std::move(touch));
        deliver(translate_event(event), app_, *this);
    }
}

// The page goes full screen or back; the setting follows, as F11 does on the desktop.
bool web_loop::toggle_full_screen() {
    return web::toggle_full_screen();
}

// The name box asks for text: the page's hidden field takes the focus, so a phone shows its
// keyboard; SDL's own text events serve a desktop keyboard when the field has lost it.
void web_loop::follow_text_box() {
    const bool wants_text = app_.wants_text();
    if (wants_text == text_field_)
        return;
    text_field_ = wants_text;
    wants_text ? SDL_StartTextInput() : SDL_StopTextInput();
    want_text_field(wants_text);
}

// A picture that moves on every tick (the title's pulse) is presented 30 times a second, as
// on the desktop; any other change at once.
void web_loop::present_if_changed(int due) {
    const bool changed = !(app_.picture() == shown_);
    still_ticks_ = changed ? 0 : still_ticks_ + due;
    pacing_.ticks_ran(due, changed);
    if (must_present_)
        pacing_.window_changed();
    if (!pacing_.should_present(changed))
        return;
    if (std::string file = file_wanted_now(); !file.empty()) {
        must_present_ = true; // drawn once it is here
        waiting_for(waiting_for_ = std::move(file));
        return;
    }
    must_present_ = false;
    pacing_.presented();
    shown_ = app_.picture();
    scene_.render(shown_);
    SDL_RenderPresent(renderer_);
    if (!first_shown_) {
        first_shown_ = true;
        first_picture_shown();
        pads.start();
        app_.take(game::events::first_picture_shown{});
    }
}

void web_loop::report_problems() {
    for (const auto& p : audio_.take_problems())
        show_problem(p);
    for (const auto& p : scene_.take_problems())
        show_problem(p);
}

} // namespace platform::web
