/*
 * Opens a full-screen card as a modal over the world when adverts are enabled, one is loaded and a
 * world is attached.
 */
#include "game/house_ads.hpp"

#include "engine/key_map.hpp"
#include "screens/menu_objects.hpp"

namespace game {

// Input before tick 60 is dropped, not kept, so an early tap has to be made again.
void house_card::handle(const engine::input_event& event) {
    if (!can_close())
        return;
    if ((event.what == engine::input_event::kind::tap && close_area.contains(event.at)) ||
        (event.what == engine::input_event::kind::key &&
         gives(event.key, engine::command::close_advert)))
        closed_ = true;
}

void house_card::draw(engine::display_list& out) const {
    screens::draw_advert(out);
    if (!can_close()) {
        // The close control waits a second: a veil over it until then.
        out.round_rect(close_area, 25, engine::colours::black, 0.55, true);
    }
}

void house_ads::show_interstitial() {
    if (!enabled_ || !loaded_ || !world_)
        return;
    // Each load allows one showing; a second call does nothing until load_interstitial runs again.
    loaded_ = false;
    world_->open_modal(std::make_unique<house_card>());
}

} // namespace game
