// What the keys and a pad's buttons do, written once for the whole game: each command with
// the keys that give it. A key may give several commands (B goes back a line in a chapter
// and closes a box); whatever is in front listens for its own commands. To give a command
// another key, add the key to its row here (and, for a key the game has no code for yet,
// teach the back end's event translation its name).
#pragma once

#include "engine/input.hpp"

#include <algorithm>
#include <array>
#include <iterator>

namespace engine {

enum class command {
    go_on,          // the story goes on, as a tap anywhere
    press,          // presses the button in focus (the story goes on when none has it)
    up,             // the focus moves up, or the history's pick
    down,           //   ... and down
    left,           // the look picker turns back; a setting steps down
    right,          // the look picker turns on; a setting steps up
    step_on,        // a setting steps on
    choose_first,   // the choice's first option (the second and third follow)
    back_a_line,    // the story goes back one line
    history,        // the chapter's lines so far
    close_history,  // the history closes
    close,          // an overlay closes
    dismiss,        // a message is read and goes
    scroll_up,      // the history scrolls a page
    scroll_down,    //   ... and back
    skip,           // skipping on and off
    auto_play,      // the story plays on by itself, and stops
    read_aloud,     // the game reads aloud, and stops
    settings,       // the settings open (and close)
    mute,           // all sound off, and on again
    quit,           // the game ends (the game's screens)
    back_key,       // Back: to the studio logo, and from the title out of the game
    erase,          // the name box takes back a letter
    confirm_text,   // the name box is done
    cancel_text,    // the name box keeps the name it offered
    developer_jump, // the studio's test key
    pass_on,        // the history closes and the key acts behind it
    toggle_answer,  // a yes-or-no question's focus moves to the other answer
    close_advert,   // the studio's card closes (after its first second)
};

struct key_binding {
    command what;
    std::array<int, 6> keys; // 0 after the last
};

inline constexpr key_binding key_map[] = {
    {command::go_on, {keys::space, keys::page_down}},
    {command::press, {keys::enter, keys::pad_a}},
    {command::up, {keys::up, keys::pad_up}},
    {command::down, {keys::down, keys::pad_down}},
    {command::left, {keys::left, keys::pad_left}},
    {command::right, {keys::right, keys::pad_right}},
    {command::step_on, {keys::enter, keys::space, keys::pad_a}},
    {command::choose_first, {keys::digit_1}},
    {command::back_a_line, {keys::pointer_back, keys::pad_b}},
    {command::history, {keys::h, keys::page_up, keys::pad_x}},
    {command::close_history, {keys::h, keys::escape, keys::pad_x, keys::pad_b}},
    {command::close, {keys::escape, keys::back, keys::pad_b}},
    {command::dismiss, {keys::enter, keys::escape, keys::back}},
    {command::scroll_up, {keys::page_up}},
    {command::scroll_down, {keys::page_down}},
    {command::skip, {keys::tab, keys::pad_left_shoulder}},
    {command::auto_play, {keys::p, keys::pad_right_shoulder}},
    {command::read_aloud, {keys::v, keys::pad_back}},
    {command::settings, {keys::o, keys::pad_start}},
    {command::mute, {keys::m}},
    {command::quit, {keys::escape}},
    {command::back_key, {keys::back}},
    {command::erase, {keys::back}},
    {command::confirm_text, {keys::enter}},
    {command::cancel_text, {keys::escape}},
    {command::developer_jump, {keys::a}},
    {command::pass_on, {keys::back, keys::a}},
    {command::toggle_answer,
     {keys::left, keys::right, keys::pad_left, keys::pad_right, keys::up, keys::down}},
    {command::close_advert, {keys::escape, keys::space, keys::enter, keys::pad_a}},
};

// Every command has its row, so none is silently left without a key.
constexpr bool every_command_has_keys() {
    for (int c = 0; c <= static_cast<int>(command::close_advert); ++c)
        if (std::none_of(std::begin(key_map), std::end(key_map), [c](const key_binding& b) {
                return static_cast<int>(b.what) == c && b.keys[0] != 0;
            }))
            return false;
    return true;
}
static_assert(every_command_has_keys(), "a command of the key map has no keys");

// True when `key` gives `what`.
constexpr bool gives(int key, command what) {
    for (const key_binding& b : key_map)
        if (b.what == what)
            return key != 0 && std::find(b.keys.begin(), b.keys.end(), key) != b.keys.end();
    return false;
}

// The first key that gives `what`, to press it for the player (a control that does what its
// key does).
constexpr int key_for(command what) {
    for (const key_binding& b : key_map)
        if (b.what == what)
            return b.keys[0];
    return 0;
}

// The choice's option a key presses (0 for the first), or -1.
constexpr int option_key(int key) {
    for (const key_binding& b : key_map)
        if (b.what == command::choose_first && b.keys[0] != 0) {
            const int option = key - b.keys[0];
            return option >= 0 && option < 3 ? option : -1;
        }
    return -1;
}

} // namespace engine
