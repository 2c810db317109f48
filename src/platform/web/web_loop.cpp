#include "platform/web/web_loop.hpp"

#include "platform/web/web_page.hpp"

namespace platform::web {

void web_loop::frame(double now_seconds) {
    take_events();
    const int due = app_.frame(now_seconds);
    must_present_ = app_.take_redraw() || must_present_;
    follow_text_box();
    if (due > 0)
        present_if_changed();
    report_problems();
}

void web_loop::take_events() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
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

void web_loop::present_if_changed() {
    const bool changed = !(app_.picture() == shown_);
    if (!changed && !must_present_)
        return;
    must_present_ = false;
    shown_ = app_.picture();
    scene_.render(shown_);
    SDL_RenderPresent(renderer_);
    if (!first_shown_) {
        first_shown_ = true;
        first_picture_shown();
        pads_.start();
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
