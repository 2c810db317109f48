// A thing on a screen. Each kind of thing is a class that overrides the handlers it needs;
// the world calls them in the order of the tick (keys, taps, timers, updates, drawing).
#pragma once

#include "engine/display_list.hpp"
#include "engine/geometry.hpp"

#include <optional>
#include <string>

namespace engine {

class world;

class object {
  public:
    explicit object(std::string kind, std::string family = {});
    virtual ~object() = default;
    object(const object&) = delete;
    object& operator=(const object&) = delete;

    virtual void on_create() {}
    virtual void on_tick() {}
    // A press on this object; the same press has already reached every tap-anywhere handler.
    virtual void on_press() {}
    virtual void on_tap_anywhere() {}
    virtual void on_timer() {}
    virtual void on_key(int /*code*/) {}
    // The mouse wheel turned by `lines` (up is positive); it comes with the keys.
    virtual void on_scroll(double /*lines*/) {}
    // Something of this object's own is counting down (beyond its timer): the game must keep
    // ticking rather than sleep until the player does something.
    virtual bool waiting() const { return false; }
    // Called when an animated picture has shown its last sub-image and wraps to the first.
    virtual void on_animation_end() {}
    // By default an object draws its picture at its position.
    virtual void on_draw(display_list& out);

    const std::string& kind() const { return kind_; }
    const std::string& family() const { return family_; }
    bool removed() const { return removed_; }
    void remove() { removed_ = true; }

    // One-shot timer, counted in ticks: set to 10 during a tick, it runs out on the tenth
    // tick after that one.
    void set_timer(int ticks);
    int timer() const { return timer_; }

    // Where a press lands on this object, in screen units.
    std::optional<rect> hit_box() const;

    world& game_world() const { return *world_; }

    vec2 pos;
    vec2 scale{1, 1};
    double sub_image = 0;
    double image_speed = 0;
    double opacity = 1;
    std::string sprite;
    int layer = 0;                // higher layers draw later, on top, and take presses first
    bool persistent = false;      // lives across screens
    std::optional<rect> hit_area; // relative to pos; overrides the picture's bounds
    // Keys and a pad can move a focus over the objects that have a place in its order
    // (0 first); -1 takes no focus.
    int focus_order = -1;

  private:
    friend class world;
    std::string kind_;
    std::string family_;
    world* world_ = nullptr;
    bool removed_ = false;
    int timer_ = 0;
    long long timer_set_on_ = -1;
    long long created_on_ = -1; // the tick during which it was made
    long long serial_ = 0;
};

} // namespace engine
