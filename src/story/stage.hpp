// What the story runner asks of the screen it plays on: the pictures, sounds, buttons and
// boxes around the line. The chapter controller answers for the game; a test may answer
// with anything else.
#pragma once

#include <functional>
#include <string>

namespace story {

class stage {
  public:
    virtual ~stage() = default;

    virtual void set_backdrop(int number) = 0;
    virtual int backdrop() const = 0;
    virtual void stop_sound() = 0;
    virtual void play(const std::string& name, bool looped) = 0;

    // The choice buttons A, B and (for three options) C, over whatever stands there.
    virtual void show_choices(int count) = 0;
    // Every choice button and the Confirm button go (the family a press clears).
    virtual void clear_choices() = 0;
    virtual void show_look_picker() = 0;
    // The look picker goes, with the Confirm button and any choice button.
    virtual void clear_look_picker() = 0;
    virtual int looks() const = 0; // how many looks the picker cycles through
    // A notification rises showing the game state's notification text.
    virtual void show_notification() = 0;
    // Every notification on display goes (the player went back past it).
    virtual void clear_notifications() {}

    // Asks for a line of text in a box that halts the game; `answer` runs when it closes.
    virtual void ask_text(const std::string& prompt, const std::string& current,
                          std::function<void(const std::string&)> answer) = 0;
    // A real number drawn uniformly between the bounds.
    virtual double draw_uniform(double low, double high) = 0;

    virtual void load_advert() = 0;
    virtual void show_advert() = 0;
    // Writes the save file; false when it could not (the player has then been told, and the
    // chapter goes on).
    virtual bool save_game() = 0;
    virtual void open_screen(const std::string& name) = 0;
};

} // namespace story
