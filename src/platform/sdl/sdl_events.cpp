#include "platform/sdl/sdl_events.hpp"

#include "engine/geometry.hpp"

namespace platform {

namespace {

using kind = translated_event::kind;

translated_event input(engine::input_event event) {
    return {kind::input, std::move(event)};
}

translated_event only(kind what) {
    return {what, {}};
}

int key_code(const SDL_Keysym& key) {
    switch (key.sym) {
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK:
        return engine::keys::back;
    case SDLK_ESCAPE:
        return engine::keys::escape;
    case SDLK_a:
        return engine::keys::a;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return engine::keys::enter;
    default:
        return 0;
    }
}

bool switches_full_screen(const SDL_Keysym& key) {
    const bool alt = (key.mod & KMOD_ALT) != 0;
    const bool enter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
    return key.sym == SDLK_F11 || (alt && enter);
}

translated_event key_down(const SDL_KeyboardEvent& key) {
    if (key.repeat)
        return only(kind::nothing); // a held key does not repeat
    if (switches_full_screen(key.keysym))
        return only(kind::toggle_full_screen);
    if (const int code = key_code(key.keysym))
        return input(engine::key_press(code));
    return only(kind::nothing);
}

translated_event finger_down(const SDL_TouchFingerEvent& finger) {
    return input(
        engine::tap_at(finger.x * engine::logical_width, finger.y * engine::logical_height));
}

} // namespace

translated_event translate_event(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        return only(kind::quit);
    case SDL_WINDOWEVENT:
        return only(kind::window_changed);
    case SDL_MOUSEBUTTONDOWN:
        // The renderer has already put the press in logical units. A touch arrives as a
        // finger; a mouse press SDL may make of it is not a second tap.
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
            return input(engine::tap_at(event.button.x, event.button.y));
        return only(kind::nothing);
    case SDL_FINGERDOWN:
        return finger_down(event.tfinger);
    case SDL_KEYDOWN:
        return key_down(event.key);
    case SDL_TEXTINPUT:
        return input(engine::typed(event.text.text));
    default:
        return only(kind::nothing);
    }
}

} // namespace platform
