// The runtime: screens of placed objects, the one tick loop, modal overlays.
//
// A tick runs, in this order: key presses; taps (every tap-anywhere handler, then the press
// handlers of the objects under the point, topmost first); timers; per-tick updates; drawing.
// A screen change or restart asked for during the tick happens after the drawing. An object
// removed during a tick handles nothing more in it, and one made during a tick handles no
// press in it.
#pragma once

#include "engine/display_list.hpp"
#include "engine/input.hpp"
#include "engine/modal.hpp"
#include "engine/object.hpp"
#include "engine/ports.hpp"
#include "engine/random_source.hpp"
#include "engine/sprite_catalogue.hpp"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct placement {
    std::function<std::unique_ptr<object>()> make;
    vec2 at;
    vec2 scale{1, 1};
};

struct screen_def {
    std::string name;
    int backdrop = -1; // -1: a plain dark screen
    std::vector<placement> objects;
};

class world {
  public:
    world(audio_port& audio, random_source& random, const sprite_catalogue& sprites);
    ~world();

    void add_screen(screen_def screen);
    bool has_screen(const std::string& name) const { return screens_.count(name) != 0; }
    // Leaves the current screen at the end of this tick. An unknown name is reported and
    // the game stays where it is.
    void open_screen(const std::string& name);
    const std::string& screen() const { return screen_; }

    object* create(std::unique_ptr<object> made, vec2 at = {}, vec2 scale = {1, 1});
    template <class T, class... Args> T* create_at(vec2 at, Args&&... args) {
        return static_cast<T*>(create(std::make_unique<T>(std::forward<Args>(args)...), at));
    }
    void remove_kind(const std::string& kind);
    void remove_family(const std::string& family);
    int count(const std::string& kind) const;
    object* find(const std::string& kind) const;
    std::vector<object*> live() const;

    int backdrop() const { return backdrop_; }
    void set_backdrop(int number) { backdrop_ = number; }

    void queue(input_event event) { pending_.push_back(std::move(event)); }
    // Sees each tick's input before the game does, overlays included: it may keep what is
    // its own (a press on a control drawn above the game) and add input of its own.
    using input_filter = std::function<void(std::vector<input_event>&)>;
    void set_input_filter(input_filter filter) { filter_ = std::move(filter); }
    // Input that a key handler makes of a key (a tap on a button, say): during the key
    // phase it joins this tick's taps, so it acts in the same tick as the key; otherwise
    // it waits for the next tick.
    void inject(input_event event);
    // A tap with a point (a mouse or a finger, not a key's advance) was taken this tick.
    bool pointer_used_this_tick() const { return pointer_tick_ == ticks_; }
    // What the player pressed with last: a finger, a mouse, the keyboard or a pad.
    input_device last_device() const { return last_device_; }
    // The player plays with a finger: a finger pressed last, and a finger has pressed at all
    // (or the platform knows the screen is a touch screen). Controls are then laid out and
    // take presses for a fingertip; a mouse player, before and after, gets them as drawn.
    bool by_finger() const { return fingers_ && last_device_ == input_device::finger; }
    // The screen is a touch screen: the game starts laid out for a finger.
    void expect_fingers() { fingers_ = true; }
    // The press being handled is a mouse's or a finger's.
    bool press_by_pointer() const { return press_by_pointer_; }
    // Runs one tick (or, while an overlay is open, one tick of the overlay).
    void step();
    long long ticks() const { return ticks_; }
    // Some object's one-shot timer, or something else it waits for, is counting down.
    bool timers_running() const;
    // Nothing will change until the player does something: no timer counts down in the game,
    // or the overlay open over it (which halts the game) waits for input.
    bool waits_for_input() const;

    // Opens an overlay; while another is open it waits its turn and opens when that closes.
    void open_modal(std::unique_ptr<modal> overlay);
    modal* active_modal() const { return modal_.get(); }
    // The overlay on display if it is of kind T, or nullptr.
    template <class T> T* active_modal_as() const { return dynamic_cast<T*>(modal_.get()); }

    // The game ends, unless the end hook takes the end in its place (it answers true then:
    // what the hook opens wins over a restart asked for in the same tick).
    void end_game() {
        if (end_hook_ && end_hook_())
            restart_asked_ = false;
        else
            ended_ = true;
    }
    void set_end_hook(std::function<bool()> hook) { end_hook_ = std::move(hook); }
    bool ended() const { return ended_; }
    // Every object goes and the game begins again through the restart hook, after this tick.
    void restart() { restart_asked_ = true; }
    void set_start_hook(std::function<void(world&)> hook) { start_hook_ = std::move(hook); }
    // Runs in every tick of the game after the objects' updates and before anything draws:
    // what the tick leaves on screen is final then (a new line is marked read, read aloud).
    void set_before_draw(std::function<void()> hook) { before_draw_ = std::move(hook); }
    void start();

    // Draws the game again under the overlay open over it (which halts it): what changes
    // without a tick of the game, as the language does, shows behind the overlay at once.
    void redraw_behind();
    // What this tick drew, overlay included.
    const display_list& frame() const { return modal_ ? frame_ : game_frame_; }
    // The screen that drew it: the tick that opens another screen still draws the one it
    // leaves, and the next tick draws the new one.
    const std::string& frame_screen() const { return frame_screen_; }

    // The language the game is told in (English when none is set); every frame is drawn in it.
    void set_words(const catalogue* words) { game_frame_.set_words(words); }
    const catalogue& words() const { return game_frame_.words(); }

    audio_port& audio() { return audio_; }
    random_source& random() { return random_; }
    const sprite_catalogue& sprites() const { return sprites_; }

    // Problems met while playing (an unknown screen, say), for the log and for tests.
    const std::vector<std::string>& problems() const { return problems_; }
    std::vector<std::string> take_problems() { return std::exchange(problems_, {}); }
    void report(std::string problem);

  private:
    void run_keys();
    void run_taps();
    void run_timers();
    void run_updates();
    void draw();
    void draw_game();
    void finish_tick();
    void change_screen(const std::string& name);
    std::vector<object*> snapshot() const;

    audio_port& audio_;
    random_source& random_;
    const sprite_catalogue& sprites_;
    std::map<std::string, screen_def> screens_;
    std::vector<std::unique_ptr<object>> objects_;
    std::vector<input_event> pending_;
    std::vector<input_event> current_; // this tick's input
    bool in_key_phase_ = false;
    bool press_by_pointer_ = false;
    long long pointer_tick_ = -1;
    input_device last_device_ = input_device::finger;
    bool fingers_ = false;
    std::unique_ptr<modal> modal_;
    std::deque<std::unique_ptr<modal>> waiting_modals_;
    display_list game_frame_;
    display_list frame_;
    std::function<void(world&)> start_hook_;
    std::function<void()> before_draw_;
    std::function<bool()> end_hook_;
    input_filter filter_;
    std::vector<std::string> problems_;
    std::string screen_;
    std::string frame_screen_;
    std::string next_screen_;
    int backdrop_ = -1;
    long long ticks_ = 0;
    long long next_serial_ = 0;
    bool ended_ = false;
    bool restart_asked_ = false;
};

} // namespace engine
