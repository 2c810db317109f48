/*
 * Works in two steps: translate_event reduces a raw SDL event to one translated_event without
 * touching the game or the window, and deliver then acts on it. The helpers between them map keys,
 * pad buttons and window events, with 0 as the code for an unused key or button, which ends as
 * kind::nothing. Nothing is remembered from one event to the next. A device number set during
 * translation is read only by deliver, which passes it to the window's pads.
 */
#include "platform/sdl/sdl_events.hpp"

namespace platform {

namespace {

using kind = translated_event::kind;

translated_event input(engine::input_event event) {
    return {kind::input, std::move(event)};
}

translated_event only(kind what) {
    return {what, {}};
}

// Matches the symbol the keyboard layout gives, not the key's position. The result is tested as a
// condition in key_down, so a code added here must not be 0 or its key would be dropped.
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
    case SDLK_SPACE:
        return engine::keys::space;
    case SDLK_1:
    case SDLK_KP_1:
        return engine::keys::digit_1;
    case SDLK_2:
    case SDLK_KP_2:
        // The digits are counted on from digit_1, so their codes must stay consecutive: the 3 key
        // gives digit_1 + 2.
        return engine::keys::digit_1 + 1;
    case SDLK_3:
    case SDLK_KP_3:
        return engine::keys::digit_1 + 2;
    case SDLK_h:
        return engine::keys::h;
    case SDLK_TAB:
        return engine::keys::tab;
    case SDLK_p:
        return engine::keys::p;
    case SDLK_v:
        return engine::keys::v;
    case SDLK_o:
        return engine::keys::o;
    case SDLK_m:
        return engine::keys::m;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return engine::keys::ctrl_down;
    case SDLK_PAGEUP:
        return engine::keys::page_up;
    case SDLK_PAGEDOWN:
        return engine::keys::page_down;
    case SDLK_UP:
        return engine::keys::up;
    case SDLK_DOWN:
        return engine::keys::down;
    case SDLK_LEFT:
        return engine::keys::left;
    case SDLK_RIGHT:
        return engine::keys::right;
    default:
        return 0;
    }
}

bool switches_full_screen(const SDL_Keysym& key) {
    // KMOD_ALT covers the left and right Alt keys, so either one works with either Enter.
    const bool alt = (key.mod & KMOD_ALT) != 0;
    const bool enter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
    return key.sym == SDLK_F11 || (alt && enter);
}

// Only Ctrl's release counts: the story skips while it is held.
translated_event key_up(const SDL_KeyboardEvent& key) {
    // Either Ctrl sends the same code, so letting go of one reports ctrl_up even while the other
    // is still down.
    if (key.keysym.sym == SDLK_LCTRL || key.keysym.sym == SDLK_RCTRL)
        return input(engine::key_press(engine::keys::ctrl_up));
    return only(kind::nothing);
}

translated_event key_down(const SDL_KeyboardEvent& key) {
    // This comes before the full-screen test too: otherwise holding F11 would keep flipping the
    // window back and forth.
    if (key.repeat)
        return only(kind::nothing); // a held key does not repeat
    // Must come before key_code, which ignores modifiers and would turn Alt+Enter into a plain
    // enter for the game.
    if (switches_full_screen(key.keysym))
        return only(kind::toggle_full_screen);
    if (const int code = key_code(key.keysym))
        return input(engine::key_press(code));
    return only(kind::nothing);
}

int pad_code(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        return engine::keys::pad_a;
    case SDL_CONTROLLER_BUTTON_B:
        return engine::keys::pad_b;
    case SDL_CONTROLLER_BUTTON_X:
        return engine::keys::pad_x;
    case SDL_CONTROLLER_BUTTON_BACK:
        return engine::keys::pad_back;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return engine::keys::pad_left_shoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return engine::keys::pad_right_shoulder;
    case SDL_CONTROLLER_BUTTON_START:
        return engine::keys::pad_start;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return engine::keys::pad_up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return engine::keys::pad_down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return engine::keys::pad_left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return engine::keys::pad_right;
    default:
        return 0;
    }
}

translated_event window_event(const SDL_WindowEvent& window) {
    if (window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        return only(kind::focus_lost);
    // Every window event but the loss of focus lands here, a move or a gain of focus included, so
    // the game may be told of a change when its size is the same.
    return only(kind::window_changed);
}

} // namespace

translated_event translate_event(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        return only(kind::quit);
    case SDL_WINDOWEVENT:
        return window_event(event.window);
    // SDL can send both as the app leaves the screen, so focus_lost may reach the game twice in a
    // row.
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
        return only(kind::focus_lost);
    case SDL_MOUSEBUTTONDOWN:
        // The renderer has already put the press in logical units. A touch arrives as a
        // finger; a mouse press SDL may make of it is not a second tap.
        if (event.button.which == SDL_TOUCH_MOUSEID)
            return only(kind::nothing);
        if (event.button.button == SDL_BUTTON_LEFT)
            return input(engine::pointer_tap_at(event.button.x, event.button.y));
        if (event.button.button == SDL_BUTTON_RIGHT)
            return input(engine::key_press(engine::keys::pointer_back));
        return only(kind::nothing);
    case SDL_MOUSEWHEEL: {
        // A flipped wheel reports its values with the opposite sign, so they are turned back: y =
        // -2 when flipped gives 2 lines, the same as y = 2 on a normal wheel.
        const int lines =
            event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
        // A purely sideways scroll has y = 0 and moves no lines.
        if (lines == 0)
            return only(kind::nothing);
        return input(engine::scroll(lines));
    }
    case SDL_CONTROLLERBUTTONDOWN:
        if (const int code = pad_code(event.cbutton.button))
            return input(engine::key_press(code));
        return only(kind::nothing);
    case SDL_CONTROLLERDEVICEADDED: {
        translated_event added = only(kind::pad_added);
        added.device = event.cdevice.which;
        return added;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
        translated_event removed = only(kind::pad_removed);
        removed.device = event.cdevice.which;
        return removed;
    }
    case SDL_KEYDOWN:
        return key_down(event.key);
    case SDL_KEYUP:
        return key_up(event.key);
    case SDL_TEXTINPUT:
        return input(engine::typed(event.text.text));
    default:
        return only(kind::nothing);
    }
}

#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
// Keep this switch without a default: one would silence the -Wswitch error that catches a kind not
// handled here.
void deliver(const translated_event& event, game::app& app, window_actions& window) {
    namespace events = game::events;
    switch (event.what) {
    case kind::input:
        app.take(event.input);
        break;
    case kind::quit:
        app.take(events::quit_asked{});
        break;
    case kind::toggle_full_screen:
        // The window switches first, because the event carries the state it ends up in.
        app.take(events::full_screen_switched{window.toggle_full_screen()});
        break;
    case kind::window_changed:
        app.take(events::window_changed{});
        break;
    case kind::focus_lost:
        app.take(events::focus_lost{});
        break;
    case kind::pad_added:
        // The game hears of a pad only once it has opened; a joystick SDL does not know as a
        // controller is passed over.
        if (window.open_pad(event.device))
            app.take(events::pad_added{});
        break;
    case kind::pad_removed:
        // Closing an id that was never opened does nothing, yet the game is still told of the
        // removal.
        window.close_pad(event.device);
        app.take(events::pad_removed{});
        break;
    case kind::nothing:
        break;
    }
}
#pragma GCC diagnostic pop

} // namespace platform
