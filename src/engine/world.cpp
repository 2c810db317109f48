/*
 * Runs the game tick by tick: the input queued since the last tick is swapped in, shown to the
 * filter, then given either to the open overlay, which halts the game, or to the objects as keys,
 * taps, timers, updates and drawing. objects_ owns the objects, and removing one only marks it, so
 * the phases can walk snapshots of raw pointers while handlers create and remove. Marked objects
 * are erased in finish_tick or change_screen. Screen changes and restarts are likewise stored as
 * requests and met after the drawing.
 */
#include "engine/world.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

world::world(audio_port& audio, random_source& random, const sprite_catalogue& sprites)
    : audio_(audio), random_(random), sprites_(sprites) {}

world::~world() = default;

void world::add_screen(screen_def screen) {
    std::string name = screen.name;
    // A screen added under a name already in use replaces the earlier one.
    screens_[name] = std::move(screen);
}

void world::open_screen(const std::string& name) {
    if (!has_screen(name)) {
        report("there is no screen named " + name + "; staying on " + screen_);
        return;
    }
    // The last known name asked for wins; an unknown one returned above without disturbing an
    // earlier request.
    next_screen_ = name;
}

void world::report(std::string problem) {
    problems_.push_back(std::move(problem));
}

object* world::create(std::unique_ptr<object> made, vec2 at, vec2 scale) {
    object* o = made.get();
    o->world_ = this;
    o->pos = at;
    o->scale = scale;
    o->serial_ = next_serial_++;
    o->created_on_ = ticks_;
    // The object is listed and fully set up before on_create, so that handler can already find it
    // and create others. Growth of objects_ moves only the owning pointers, so `o` stays valid.
    objects_.push_back(std::move(made));
    o->on_create();
    return o;
}

void world::remove_kind(const std::string& kind) {
    for (auto& o : objects_)
        if (o->kind() == kind)
            o->remove();
}

// An empty family matches nothing, so objects that have no family are not all removed together.
void world::remove_family(const std::string& family) {
    for (auto& o : objects_)
        if (!family.empty() && o->family() == family)
            o->remove();
}

int world::count(const std::string& kind) const {
    return static_cast<int>(std::count_if(objects_.begin(), objects_.end(), [&](const auto& o) {
        return !o->removed() && o->kind() == kind;
    }));
}

// objects_ keeps creation order, so of several live matches this is the oldest.
object* world::find(const std::string& kind) const {
    for (const auto& o : objects_)
        if (!o->removed() && o->kind() == kind)
            return o.get();
    return nullptr;
}

std::vector<object*> world::live() const {
    return snapshot();
}

// Objects made while a caller walks the result are not in it, and those removed meanwhile still
// are, which is why the phases test removed() again before each call.
std::vector<object*> world::snapshot() const {
    std::vector<object*> out;
    out.reserve(objects_.size());
    for (const auto& o : objects_)
        if (!o->removed())
            out.push_back(o.get());
    return out;
}

bool world::timers_running() const {
    return std::any_of(objects_.begin(), objects_.end(), [](const auto& o) {
        return !o->removed() && (o->timer_ > 0 || o->waiting());
    });
}

bool world::waits_for_input() const {
    return modal_ ? modal_->waits_for_input() : !timers_running();
}

void world::open_modal(std::unique_ptr<modal> overlay) {
    if (modal_)
        waiting_modals_.push_back(std::move(overlay));
    else
        modal_ = std::move(overlay);
}

// ticks_ and next_serial_ run on across a restart. The start hook picks the first screen through
// open_screen, and it opens here without waiting for a tick to end.
void world::start() {
    objects_.clear();
    screen_.clear();
    next_screen_.clear();
    backdrop_ = -1;
    restart_asked_ = false;
    if (start_hook_)
        start_hook_(*this);
    if (!next_screen_.empty()) {
        const std::string first = next_screen_;
        next_screen_.clear();
        change_screen(first);
    }
}

void world::inject(input_event event) {
    if (in_key_phase_)
        current_.push_back(std::move(event));
    else
        pending_.push_back(std::move(event));
}

void world::step() {
    current_.clear();
    // Input queued from here on lands in the emptied pending_ and waits for the next tick.
    current_.swap(pending_);
    // The device is noted before the filter runs, so a press the filter keeps for itself still
    // counts.
    for (const input_event& e : current_) {
        if (e.what == input_event::kind::tap && e.pointer) {
            last_device_ = e.touch ? input_device::finger : input_device::mouse;
            fingers_ = fingers_ || e.touch;
        } else if (e.what == input_event::kind::key && e.key != keys::ctrl_up &&
                   e.key != keys::pad_connected)
            last_device_ = keys::from_pad(e.key) ? input_device::pad : input_device::keyboard;
    }
    if (filter_)
        filter_(current_);

    if (modal_) {
        for (const auto& e : current_)
            modal_->handle(e);
        modal_->tick();
        // The overlay is drawn on a copy, so the halted game's picture stays clean for the next
        // overlay tick.
        frame_ = game_frame_;
        modal_->draw(frame_);
        if (modal_->finished()) {
            // The overlay leaves before its result is used, so whatever the result opens
            // (another overlay, say) stands on its own.
            std::unique_ptr<modal> done = std::move(modal_);
            done->complete();
            // An overlay opened by complete() has already taken modal_ and so goes ahead of those
            // waiting.
            if (!modal_ && !waiting_modals_.empty()) {
                modal_ = std::move(waiting_modals_.front());
                waiting_modals_.pop_front();
            }
        }
        // finish_tick is skipped, so a screen change or restart asked for by an overlay waits for
        // the end of the next game tick.
        return;
    }

    ++ticks_;
    run_keys();
    run_taps();
    run_timers();
    run_updates();
    if (before_draw_)
        before_draw_();
    draw();
    finish_tick();
}

void world::run_keys() {
    in_key_phase_ = true;
    // By index: a key handler may add taps to this tick's input.
    for (std::size_t i = 0; i < current_.size(); ++i) {
        if (current_[i].what == input_event::kind::scroll) {
            const double lines = current_[i].amount;
            for (object* o : snapshot())
                if (!o->removed())
                    o->on_scroll(lines);
        }
        if (current_[i].what != input_event::kind::key)
            continue;
        // Copied out because a handler may inject input, and the growth of current_ could leave a
        // reference dangling.
        const int code = current_[i].key;
        for (object* o : snapshot())
            if (!o->removed())
                o->on_key(code);
    }
    in_key_phase_ = false;
}

void world::run_taps() {
    for (const auto& e : current_) {
        if (e.what != input_event::kind::tap && e.what != input_event::kind::advance)
            continue;
        // An overlay opened by an earlier tap of this tick halts the game at once: the taps
        // after it in the same tick are not the game's (a double click on the line that opens
        // the name box must not run the next line behind the box).
        if (modal_)
            break;
        for (object* o : snapshot())
            if (!o->removed())
                o->on_tap_anywhere();
        if (e.what == input_event::kind::advance)
            continue; // a tap anywhere that presses nothing
        pointer_tick_ = ticks_;
        // Topmost first: the highest layer, and within a layer the newest. An object made
        // during this tick takes no press in it: a tap never presses a button that it has
        // just made appear.
        std::vector<object*> under;
        // A fresh snapshot, so whatever the tap-anywhere handlers removed is not pressed.
        for (object* o : snapshot()) {
            if (o->created_on_ == ticks_)
                continue;
            const auto box = o->hit_box();
            if (box && box->contains(e.at))
                under.push_back(o);
        }
        // For example, serials 3 and 8 on layer 5 and serial 9 on layer 2 are pressed in the order
        // 8, 3, 9.
        std::stable_sort(under.begin(), under.end(), [](const object* a, const object* b) {
            if (a->layer != b->layer)
                return a->layer > b->layer;
            return a->serial_ > b->serial_;
        });
        press_by_pointer_ = e.pointer;
        // Every object under the point gets the press, not just the top one, unless an earlier
        // handler removed it.
        for (object* o : under)
            if (!o->removed())
                o->on_press();
        press_by_pointer_ = false;
    }
}

void world::run_timers() {
    for (object* o : snapshot()) {
        // A timer set during this tick starts counting in the next: 3 set in tick 10 fires in tick
        // 13.
        if (o->removed() || o->timer_ <= 0 || o->timer_set_on_ == ticks_)
            continue;
        if (--o->timer_ == 0)
            o->on_timer();
    }
}

void world::run_updates() {
    for (object* o : snapshot()) {
        if (o->removed())
            continue;
        o->on_tick();
        if (o->removed() || o->image_speed == 0 || o->sprite.empty())
            continue;
        const sprite_info* info = sprites_.find(o->sprite);
        // A sprite missing from the catalogue counts as a single frame.
        const int frames = info ? info->frames : 1;
        o->sub_image += o->image_speed;
        if (o->sub_image >= frames) {
            // The overshoot is kept so the pace stays even: with 4 frames, 3.75 plus 0.5 gives
            // 4.25 and wraps to 0.25.
            o->sub_image = std::fmod(o->sub_image, frames);
            o->on_animation_end();
        }
    }
}

void world::redraw_behind() {
    // Only game_frame_ is redrawn; the overlay's next tick copies it into frame_.
    if (modal_)
        draw_game();
}

void world::draw() {
    draw_game();
    // An overlay opened during this tick appears in this tick's picture.
    if (modal_) {
        frame_ = game_frame_;
        modal_->draw(frame_);
    }
}

void world::draw_game() {
    frame_screen_ = screen_;
    game_frame_.reset();
    game_frame_.clear(colour{27, 21, 48});
    if (backdrop_ >= 0)
        game_frame_.backdrop(backdrop_);
    std::vector<object*> order = snapshot();
    // Within a layer the stable sort keeps creation order, so the newest is drawn on top, matching
    // the press order in run_taps.
    std::stable_sort(order.begin(), order.end(),
                     [](const object* a, const object* b) { return a->layer < b->layer; });
    for (object* o : order)
        if (!o->removed())
            o->on_draw(game_frame_);
}

void world::finish_tick() {
    std::erase_if(objects_, [](const auto& o) { return o->removed(); });
    if (restart_asked_) {
        // Overlays go first, or one left open would halt the new game. A restart also beats a
        // pending screen change, since start() clears it.
        modal_.reset();
        waiting_modals_.clear();
        start();
        return;
    }
    if (!next_screen_.empty()) {
        const std::string name = next_screen_;
        // Cleared before the change, so a screen asked for by an on_create handler survives as a
        // new request.
        next_screen_.clear();
        change_screen(name);
    }
}

void world::change_screen(const std::string& name) {
    // Persistent objects carry over and, having lower serials, lie beneath new ones on the same
    // layer.
    for (auto& o : objects_)
        if (!o->persistent)
            o->remove();
    std::erase_if(objects_, [](const auto& o) { return o->removed(); });
    // at() would throw on an unknown name, but open_screen stores only known ones.
    const screen_def& def = screens_.at(name);
    screen_ = name;
    backdrop_ = def.backdrop;
    for (const placement& p : def.objects)
        create(p.make(), p.at, p.scale);
}

} // namespace engine
