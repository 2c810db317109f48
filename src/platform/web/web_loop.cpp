#include "platform/web/web_loop.hpp"

#include "platform/sdl/sdl_events.hpp"
#include "platform/web/web_page.hpp"

namespace platform::web {

void web_loop::frame(double now_seconds) {
    take_events();
    const int due = clock_.due(now_seconds);
    for (int i = 0; i < due && !world_.ended(); ++i)
        world_.step();
    follow_text_box();
    if (due > 0)
        present_if_changed();
    report_problems();
}

void web_loop::take_events() {
    using kind = translated_event::kind;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        for (engine::input_event& touch : touches_.take(event, world_.active_modal() != nullptr))
            world_.queue(std::move(touch));
        translated_event e = translate_event(event);
        switch (e.what) {
        case kind::input:
            world_.queue(std::move(e.input));
            break;
        case kind::toggle_full_screen:
            toggle_full_screen();
            break;
        case kind::window_changed:
            must_present_ = true;
            break;
        case kind::quit: // a page is closed by the browser, not by the game
        case kind::nothing:
            break;
        }
    }
}

// The name box asks for text: the page's hidden field takes the focus, so a phone shows its
// keyboard; SDL's own text events serve a desktop keyboard when the field has lost it.
void web_loop::follow_text_box() {
    const bool wants_text = world_.active_modal() && world_.active_modal()->wants_text();
    if (wants_text == text_field_)
        return;
    text_field_ = wants_text;
    wants_text ? SDL_StartTextInput() : SDL_StopTextInput();
    want_text_field(wants_text);
}

void web_loop::present_if_changed() {
    const bool changed = !(world_.frame() == shown_);
    if (!changed && !must_present_)
        return;
    must_present_ = false;
    shown_ = world_.frame();
    scene_.render(shown_);
    SDL_RenderPresent(renderer_);
    if (!first_shown_) {
        first_shown_ = true;
        first_picture_shown();
    }
}

void web_loop::report_problems() {
    for (const auto& p : audio_.take_problems())
        show_problem(p);
    for (const auto& p : world_.take_problems())
        show_problem(p);
    for (const auto& p : scene_.take_problems())
        show_problem(p);
}

} // namespace platform::web
