#include "state/store.hpp"

#include "engine/input.hpp"
#include "engine/message_box.hpp"
#include "state/save_file.hpp"

namespace state {

store::store(game::context& ctx) : engine::object("store"), ctx_(ctx) {
    persistent = true;
}

void store::on_create() {
    ctx_.ads.start(ctx_.config.ad_unit);
    set_game_start_values(ctx_.state);
}

void store::on_key(int code) {
    switch (code) {
    case engine::keys::a:
        // Jumps the saved progress to chapter 18 and shows the look, for testing late chapters.
        ctx_.state.current_chapter = 18;
        game_world().open_modal(
            std::make_unique<engine::message_box>(format_number(whole(ctx_.state.player_look))));
        break;
    case engine::keys::escape:
        game_world().end_game();
        break;
    case engine::keys::back:
        ctx_.ads.remove_banner();
        game_world().restart();
        break;
    default:
        break;
    }
}

} // namespace state
