// SDL events as the game takes them: which become taps, keys and typed text, which work the
// window, and which are dropped. Made by hand, with no window open.
#include "platform/sdl/sdl_events.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>

namespace {

using platform::translated_event;
using kind = translated_event::kind;

// SDL_Event is a union, so all of it is cleared before the type is set. A field that a builder
// below leaves alone then reads as zero and not as leftover memory.
SDL_Event of_type(Uint32 type) {
    SDL_Event e;
    SDL_zero(e);
    e.type = type;
    return e;
}

// which is the id of the mouse. SDL gives the presses it makes up from touches the id
// SDL_TOUCH_MOUSEID, and that is how the table tells them from a real mouse, for which it uses 0.
SDL_Event mouse_press(Uint8 button, Uint32 which, int x, int y) {
    SDL_Event e = of_type(SDL_MOUSEBUTTONDOWN);
    e.button.button = button;
    e.button.which = which;
    e.button.state = SDL_PRESSED;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, unlike the mouse, so 0.5 and
// 0.5 is the middle.
SDL_Event finger_down(float x, float y) {
    SDL_Event e = of_type(SDL_FINGERDOWN);
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// The pressed or released state follows from the type, so the two cannot contradict each other.
// repeat marks the further key-down events the system sends while a key is held.
SDL_Event key(Uint32 type, SDL_Keycode sym, Uint16 mod = KMOD_NONE, bool repeat = false) {
    SDL_Event e = of_type(type);
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat ? 1 : 0;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

SDL_Event key_down(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
    return key(SDL_KEYDOWN, sym, mod);
}

SDL_Event held_key(SDL_Keycode sym) {
    return key(SDL_KEYDOWN, sym, KMOD_NONE, true);
}

// The text field has a fixed size. Copying at most one byte less than that into the cleared event
// leaves a zero at the end, and longer text is cut.
SDL_Event text_typed(const char* text) {
    SDL_Event e = of_type(SDL_TEXTINPUT);
    std::strncpy(e.text.text, text, sizeof e.text.text - 1);
    return e;
}

SDL_Event window_event(Uint8 what) {
    SDL_Event e = of_type(SDL_WINDOWEVENT);
    e.window.event = what;
    return e;
}

// With a flipped direction SDL reports the amount with the opposite sign, so -1 flipped means one
// line up. The sideways amount stays zero here.
SDL_Event wheel(int y, bool flipped = false) {
    SDL_Event e = of_type(SDL_MOUSEWHEEL);
    e.wheel.y = y;
    e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    return e;
}

// The type can be changed so that the same builder also makes a release.
SDL_Event pad_button(Uint8 button, Uint32 type = SDL_CONTROLLERBUTTONDOWN) {
    SDL_Event e = of_type(type);
    e.cbutton.button = button;
    return e;
}

// SDL uses which in two ways: for an added pad it is the device index, for a removed one the
// instance id. The table checks only the kind of these events, not the number.
SDL_Event pad_device(Uint32 type, Sint32 which) {
    SDL_Event e = of_type(type);
    e.cdevice.which = which;
    return e;
}

// One row of the table. input stays empty for events that carry none, such as quitting or a window
// change, and then only the kind is compared.
struct event_case {
    std::string name;
    SDL_Event event;
    kind what;
    std::optional<engine::input_event> input = std::nullopt;
};

// GoogleTest prints the parameter with this when a test fails; without it the message would show
// the raw bytes of the row.
std::ostream& operator<<(std::ostream& out, const event_case& c) {
    return out << c.name;
}

class SdlEvents : public testing::TestWithParam<event_case> {};

// Runs once for each row. Rows with an input have all its parts compared, so a key press that also
// carried a stray text or amount would fail.
TEST_P(SdlEvents, BecomeWhatTheGameExpects) {
    const event_case& c = GetParam();
    const translated_event got = platform::translate_event(c.event);
    // Stops here on a wrong kind, since comparing the inputs would then only add noise.
    ASSERT_EQ(got.what, c.what);
    if (!c.input)
        return;
    EXPECT_EQ(got.input.what, c.input->what);
    // Positions get a small tolerance as they may pass through fractions; keys, text and amounts
    // must match exactly.
    EXPECT_NEAR(got.input.at.x, c.input->at.x, 1e-3);
    EXPECT_NEAR(got.input.at.y, c.input->at.y, 1e-3);
    EXPECT_EQ(got.input.key, c.input->key);
    EXPECT_EQ(got.input.text, c.input->text);
    EXPECT_EQ(got.input.amount, c.input->amount);
}

// Letter keys are expected as capitals whatever Shift does: SDL's code for the A key is 97, the
// game's is 65. Keypad digits and Enter share the numbers of the main keys. Held keys give nothing
// after the first press, so holding Space does not run through the story and holding F11 does not
// flicker. Ctrl is the one key whose release counts too, as its own key. Alt with Enter switches
// full screen and must not also arrive as Enter. The typed name holds a two-byte UTF-8 letter,
// which has to come through byte for byte.
const event_case cases[] = {
    // The mouse: the renderer has already put the press in logical units.
    {"LeftPressIsATap", mouse_press(SDL_BUTTON_LEFT, 0, 123, 45), kind::input,
     engine::tap_at(123, 45)},
    {"RightPressGoesBackALine", mouse_press(SDL_BUTTON_RIGHT, 0, 123, 45), kind::input,
     engine::key_press(engine::keys::pointer_back)},
    {"MiddlePressIsNothing", mouse_press(SDL_BUTTON_MIDDLE, 0, 123, 45), kind::nothing},
    {"WheelUp", wheel(1), kind::input, engine::scroll(1)},
    {"WheelDownTwoLines", wheel(-2), kind::input, engine::scroll(-2)},
    {"FlippedWheelUpIsStillUp", wheel(-1, true), kind::input, engine::scroll(1)},
    {"SidewaysWheelIsNothing", wheel(0), kind::nothing},
    {"MousePressMadeOfATouchIsNothing", mouse_press(SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID, 123, 45),
     kind::nothing},
    {"MouseReleaseIsNothing", of_type(SDL_MOUSEBUTTONUP), kind::nothing},

    // A finger is a tap only once it lifts (touch_gestures_test.cpp): not at its press.
    {"FingerDownIsNoTapYet", finger_down(0.5f, 0.5f), kind::nothing},

    // Keys.
    {"BackspaceIsBack", key_down(SDLK_BACKSPACE), kind::input, engine::key_press(8)},
    {"PhoneBackIsBack", key_down(SDLK_AC_BACK), kind::input, engine::key_press(8)},
    {"Escape", key_down(SDLK_ESCAPE), kind::input, engine::key_press(27)},
    {"A", key_down(SDLK_a), kind::input, engine::key_press(65)},
    {"Enter", key_down(SDLK_RETURN), kind::input, engine::key_press(13)},
    {"KeypadEnter", key_down(SDLK_KP_ENTER), kind::input, engine::key_press(13)},
    {"ShiftedAIsStillA", key_down(SDLK_a, KMOD_LSHIFT), kind::input, engine::key_press(65)},
    {"Space", key_down(SDLK_SPACE), kind::input, engine::key_press(engine::keys::space)},
    {"PageDown", key_down(SDLK_PAGEDOWN), kind::input, engine::key_press(engine::keys::page_down)},
    {"PageUp", key_down(SDLK_PAGEUP), kind::input, engine::key_press(engine::keys::page_up)},
    {"H", key_down(SDLK_h), kind::input, engine::key_press(engine::keys::h)},
    {"One", key_down(SDLK_1), kind::input, engine::key_press(49)},
    {"KeypadTwo", key_down(SDLK_KP_2), kind::input, engine::key_press(50)},
    {"Three", key_down(SDLK_3), kind::input, engine::key_press(51)},
    {"Up", key_down(SDLK_UP), kind::input, engine::key_press(engine::keys::up)},
    {"Down", key_down(SDLK_DOWN), kind::input, engine::key_press(engine::keys::down)},
    {"Left", key_down(SDLK_LEFT), kind::input, engine::key_press(engine::keys::left)},
    {"Right", key_down(SDLK_RIGHT), kind::input, engine::key_press(engine::keys::right)},
    {"HeldSpaceIsNotRepeated", held_key(SDLK_SPACE), kind::nothing},
    {"HeldPageDownIsNotRepeated", held_key(SDLK_PAGEDOWN), kind::nothing},
    {"TabSkips", key_down(SDLK_TAB), kind::input, engine::key_press(engine::keys::tab)},
    {"PPlaysOn", key_down(SDLK_p), kind::input, engine::key_press(engine::keys::p)},
    {"VReadsAloud", key_down(SDLK_v), kind::input, engine::key_press(engine::keys::v)},
    {"OOpensTheSettings", key_down(SDLK_o), kind::input, engine::key_press(engine::keys::o)},
    {"CtrlDown", key_down(SDLK_LCTRL), kind::input, engine::key_press(engine::keys::ctrl_down)},
    {"RightCtrlUp", key(SDL_KEYUP, SDLK_RCTRL), kind::input,
     engine::key_press(engine::keys::ctrl_up)},
    {"HeldCtrlIsNotRepeated", held_key(SDLK_LCTRL), kind::nothing},
    {"OtherKeyIsNothing", key_down(SDLK_b), kind::nothing},
    {"KeyReleaseIsNothing", key(SDL_KEYUP, SDLK_a), kind::nothing},
    {"HeldAIsNotRepeated", held_key(SDLK_a), kind::nothing},
    {"HeldEnterIsNotRepeated", held_key(SDLK_RETURN), kind::nothing},

    // Full screen.
    {"F11SwitchesFullScreen", key_down(SDLK_F11), kind::toggle_full_screen},
    {"LeftAltEnterSwitchesFullScreen", key_down(SDLK_RETURN, KMOD_LALT), kind::toggle_full_screen},
    {"RightAltKeypadEnterSwitchesFullScreen", key_down(SDLK_KP_ENTER, KMOD_RALT),
     kind::toggle_full_screen},
    {"HeldF11DoesNotSwitchAgain", held_key(SDLK_F11), kind::nothing},

    // A game controller.
    {"PadA", pad_button(SDL_CONTROLLER_BUTTON_A), kind::input,
     engine::key_press(engine::keys::pad_a)},
    {"PadB", pad_button(SDL_CONTROLLER_BUTTON_B), kind::input,
     engine::key_press(engine::keys::pad_b)},
    {"PadX", pad_button(SDL_CONTROLLER_BUTTON_X), kind::input,
     engine::key_press(engine::keys::pad_x)},
    {"PadStart", pad_button(SDL_CONTROLLER_BUTTON_START), kind::input,
     engine::key_press(engine::keys::pad_start)},
    {"PadUp", pad_button(SDL_CONTROLLER_BUTTON_DPAD_UP), kind::input,
     engine::key_press(engine::keys::pad_up)},
    {"PadDown", pad_button(SDL_CONTROLLER_BUTTON_DPAD_DOWN), kind::input,
     engine::key_press(engine::keys::pad_down)},
    {"PadLeft", pad_button(SDL_CONTROLLER_BUTTON_DPAD_LEFT), kind::input,
     engine::key_press(engine::keys::pad_left)},
    {"PadRight", pad_button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT), kind::input,
     engine::key_press(engine::keys::pad_right)},
    {"PadY", pad_button(SDL_CONTROLLER_BUTTON_Y), kind::nothing},
    {"PadLeftShoulderSkips", pad_button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER), kind::input,
     engine::key_press(engine::keys::pad_left_shoulder)},
    {"PadRightShoulderPlaysOn", pad_button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER), kind::input,
     engine::key_press(engine::keys::pad_right_shoulder)},
    {"PadBackReadsAloud", pad_button(SDL_CONTROLLER_BUTTON_BACK), kind::input,
     engine::key_press(engine::keys::pad_back)},
    {"PadReleaseIsNothing", pad_button(SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLERBUTTONUP),
     kind::nothing},
    {"PadPluggedIn", pad_device(SDL_CONTROLLERDEVICEADDED, 0), kind::pad_added},
    {"PadPulledOut", pad_device(SDL_CONTROLLERDEVICEREMOVED, 3), kind::pad_removed},

    // The place in the chapter is kept when the game may be stopped from outside.
    {"FocusLost", window_event(SDL_WINDOWEVENT_FOCUS_LOST), kind::focus_lost},
    {"AppGoesToTheBackground", of_type(SDL_APP_WILLENTERBACKGROUND), kind::focus_lost},
    {"AppIsInTheBackground", of_type(SDL_APP_DIDENTERBACKGROUND), kind::focus_lost},

    // Text, the window, quitting.
    {"TypedText", text_typed("Zo\xc3\xab"), kind::input, engine::typed("Zo\xc3\xab")},
    {"WindowUncovered", window_event(SDL_WINDOWEVENT_EXPOSED), kind::window_changed},
    {"WindowResized", window_event(SDL_WINDOWEVENT_SIZE_CHANGED), kind::window_changed},
    {"Quit", of_type(SDL_QUIT), kind::quit},
};

// Each row becomes a test of its own, so one failing event does not hide the others and can be run
// alone by name.
INSTANTIATE_TEST_SUITE_P(Table, SdlEvents, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<event_case>& info) {
                             // The row's name becomes part of the test's name, so it has to be
                             // unique in the table and made of letters, digits and underscores
                             // only; GoogleTest rejects others, spaces included.
                             return info.param.name;
                         });

} // namespace
