/*
 * Turns engine callbacks into changes to a game state and calls on an ads port, both held only by
 * reference, so both must outlive this object.
 */
#include "state/store.hpp"

#include "engine/input.hpp"
#include "engine/key_map.hpp"
#include "engine/message_box.hpp"
#include "engine/world.hpp"
#include "state/save_file.hpp"

namespace state {

store::store(game_state& state, engine::ads_port& ads, std::string ad_unit)
    : engine::object("store"), state_(state), ads_(ads), ad_unit_(std::move(ad_unit)) {
    persistent = true;
}

void store::on_create() {
    ads_.start(ad_unit_);
    set_game_start_values(state_);
}

void store::on_key(int code) {
    using engine::command;
    // The first match ends the chain, so a code that gives several commands runs only the earliest
    // one here.
    if (gives(code, command::developer_jump)) {
        // Jumps the saved progress to chapter 18 and shows the look, for testing late chapters.
        state_.current_chapter = developer_chapter;
        // The look is stored as a double, so 2.0 is shown as "2".
        game_world().open_modal(
            std::make_unique<engine::message_box>(format_number(whole(state_.player_look))));
    } else if (gives(code, command::quit)) {
        game_world().end_game();
    } else if (gives(code, command::back_key)) {
        ads_.remove_banner();
        game_world().restart();
    }
}

} // namespace state
