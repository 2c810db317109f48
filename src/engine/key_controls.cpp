#include "engine/key_controls.hpp"

#include "engine/key_map.hpp"
#include "engine/world.hpp"

#include <algorithm>

namespace engine {

key_controls::key_controls() : object(kind_name) {
    persistent = true;
    layer = focus_layer;
}

std::vector<object*> key_controls::focusable() const {
    std::vector<object*> out;
    for (object* o : game_world().live())
        if (o->focus_order >= 0 && o->hit_box())
            out.push_back(o);
    // By place in the order; of copies at the same place (a choice offered twice), the
    // newest, which a tap would press first.
    std::stable_sort(out.begin(), out.end(), [](const object* a, const object* b) {
        return a->focus_order < b->focus_order;
    });
    return out;
}

object* key_controls::focused() const {
    const std::vector<object*> all = focusable();
    object* best = nullptr;
    for (object* o : all)
        if (o->focus_order == order_)
            best = o;
    if (!best && !all.empty())
        best = all.front();
    return best;
}

void key_controls::move(int by) {
    const std::vector<object*> all = focusable();
    if (all.empty())
        return;
    std::vector<int> orders;
    for (const object* o : all)
        if (orders.empty() || orders.back() != o->focus_order)
            orders.push_back(o->focus_order);
    const object* now = focused();
    const auto at = std::find(orders.begin(), orders.end(), now->focus_order) - orders.begin();
    const auto count = static_cast<long>(orders.size());
    order_ = orders[static_cast<std::size_t>(((at + by) % count + count) % count)];
}

void key_controls::press_focused() {
    if (const object* o = focused()) {
        const auto box = o->hit_box();
        game_world().inject(tap_at((box->x1 + box->x2) / 2, (box->y1 + box->y2) / 2));
    }
}

// A new screen starts with the focus on its first object.
void key_controls::follow_screen() {
    if (game_world().screen() == screen_)
        return;
    screen_ = game_world().screen();
    order_ = 0;
}

void key_controls::on_key(int code) {
    follow_screen();
    const bool pad = keys::from_pad(code);
    if (pad)
        shown_ = true; // a pad always shows where it stands
    if (gives(code, command::go_on)) {
        game_world().inject(advance());
    } else if (gives(code, command::press)) {
        if (!focused()) {
            game_world().inject(advance());
        } else if (!shown_) {
            // The first Enter at a choice shows where the focus is, so a player hurrying
            // through the lines never picks an option unseen.
            order_ = focused()->focus_order;
            shown_ = true;
        } else {
            press_focused();
        }
    } else if (gives(code, command::up) || gives(code, command::down)) {
        if (!focused())
            return;
        if (!shown_ && !pad) {
            order_ = focused()->focus_order;
            shown_ = true;
            return;
        }
        move(gives(code, command::up) ? -1 : 1);
    }
}

void key_controls::on_tick() {
    follow_screen();
    if (game_world().pointer_used_this_tick())
        shown_ = false;
}

void key_controls::on_draw(display_list& out) {
    if (!shown_)
        return;
    const object* o = focused();
    if (!o)
        return;
    const auto box = o->hit_box();
    const rect ring{box->x1 - 4, box->y1 - 4, box->x2 + 4, box->y2 + 4};
    out.round_rect(ring, 12, colours::yellow, 1, false);
}

} // namespace engine
