#include "platform/sdl/touch_gestures.hpp"

#include "engine/geometry.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// More fingers than a hand has are stale ones whose lifts never came: the oldest goes.
constexpr std::size_t most_fingers = 10;

// A finger's place comes as fractions (0 to 1) across and down the picture: the renderer
// has already taken it through the letterbox.
engine::vec2 place_of(const SDL_TouchFingerEvent& e) {
    return {e.x * engine::logical_width, e.y * engine::logical_height};
}

} // namespace

bool touch_gestures::is_finger(const SDL_Event& event) {
    return event.type == SDL_FINGERDOWN || event.type == SDL_FINGERMOTION ||
           event.type == SDL_FINGERUP;
}

touch_gestures::finger* touch_gestures::find(const SDL_TouchFingerEvent& e) {
    for (finger& f : fingers_)
        if (f.device == e.touchId && f.id == e.fingerId)
            return &f;
    return nullptr;
}

void touch_gestures::put_down(const SDL_TouchFingerEvent& e, bool overlay_open) {
    std::erase_if(fingers_,
                  [&](const finger& f) { return f.device == e.touchId && f.id == e.fingerId; });
    if (fingers_.size() >= most_fingers)
        fingers_.erase(fingers_.begin());
    finger f;
    f.device = e.touchId;
    f.id = e.fingerId;
    f.down = place_of(e);
    f.over_overlay = overlay_open;
    fingers_.push_back(f);
}

void touch_gestures::moved(finger& f, engine::vec2 at, bool overlay_open,
                           std::vector<engine::input_event>& out) {
    const double across = at.x - f.down.x;
    const double down = at.y - f.down.y;
    if (std::hypot(across, down) >= tap_slop)
        f.may_tap = false;
    if (f.spent)
        return;
    if (f.over_overlay) {
        if (!overlay_open) {
            f.spent = true; // the overlay closed under the finger
            return;
        }
        // Older lines come down from above as the finger pulls down, as on a phone's list.
        while (down - f.scrolled_to >= line_height) {
            f.scrolled_to += line_height;
            out.push_back(engine::scroll(1));
        }
        while (f.scrolled_to - down >= line_height) {
            f.scrolled_to -= line_height;
            out.push_back(engine::scroll(-1));
        }
        return;
    }
    if (overlay_open || opened_)
        return;
    if (down > pull_down && down > std::abs(across)) {
        f.spent = true;
        opened_ = true;
        out.push_back(engine::scroll(1)); // as the wheel turned up: the history opens
    }
}

std::vector<engine::input_event> touch_gestures::take(const SDL_Event& event, bool overlay_open) {
    std::vector<engine::input_event> out;
    const bool loses_focus =
        (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ||
        event.type == SDL_APP_WILLENTERBACKGROUND || event.type == SDL_APP_DIDENTERBACKGROUND;
    if (loses_focus) {
        fingers_.clear();
        opened_ = false;
        return out;
    }
    if (!is_finger(event))
        return out;
    const SDL_TouchFingerEvent& e = event.tfinger;
    if (event.type == SDL_FINGERDOWN) {
        put_down(e, overlay_open);
        return out;
    }
    finger* f = find(e);
    if (!f)
        return out; // went down before the game was looking
    moved(*f, place_of(e), overlay_open, out);
    if (event.type == SDL_FINGERUP) {
        if (f->may_tap)
            out.push_back(engine::finger_tap_at(f->down.x, f->down.y));
        fingers_.erase(fingers_.begin() + (f - fingers_.data()));
        if (fingers_.empty())
            opened_ = false;
    }
    return out;
}

} // namespace platform
