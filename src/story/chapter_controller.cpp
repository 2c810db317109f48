/*
 * Connects the chapter runner to the engine in both directions. Taps, ticks and draw calls from
 * the world go to the runner or to the drawing functions, and the runner calls back through the
 * remaining methods for backdrops, sound, buttons, dialogs, adverts, saving and changes of screen.
 * The controller keeps no story state of its own: the frame it draws by is read from the shared
 * game state. The runner is checked in before it starts and checked out on destruction.
 */
#include "story/chapter_controller.hpp"

#include "engine/message_box.hpp"
#include "engine/text_input_box.hpp"
#include "engine/world.hpp"
#include "state/save_file.hpp"
#include "state/save_notices.hpp"
#include "story/choice_buttons.hpp"
#include "story/look_picker.hpp"
#include "story/name_rules.hpp"
#include "story/scene_drawing.hpp"

namespace story {

// The runner receives the controller itself as its way back to the engine, while the controller is
// still being built. Starting the chapter therefore waits for on_create.
chapter_controller::chapter_controller(const chapter_ports& ports, const chapter& data)
    : engine::object(controller_kind(data.number), controller_family), ports_(ports),
      runner_(data, ports.state, *this) {}

chapter_controller::~chapter_controller() {
    ports_.playing.check_out(runner_);
}

void chapter_controller::on_create() {
    ports_.playing.check_in(runner_);
    runner_.start();
}

void chapter_controller::on_tap_anywhere() {
    runner_.tap();
}

void chapter_controller::on_tick() {
    runner_.tick();
}

void chapter_controller::on_draw(engine::display_list& out) {
    const double frame = ports_.state.current_frame;
    // The title card belongs to frame 0 and the dialogue to frames above it; a negative frame that
    // does not count as 0 draws nothing.
    if (state::whole(frame) == 0) {
        draw_chapter_start(runner_, out);
    } else if (frame > 0) {
        draw_dialogue(runner_, out);
        draw_character(runner_, ports_.state, out);
    }
}

void chapter_controller::set_backdrop(int number) {
    game_world().set_backdrop(number);
}

int chapter_controller::backdrop() const {
    return game_world().backdrop();
}

void chapter_controller::stop_sound() {
    ports_.audio.stop_all();
}

void chapter_controller::play(const std::string& name, bool looped) {
    ports_.audio.play(name, looped);
}

void chapter_controller::show_choices(int count) {
    for (int k = 0; k < count; ++k)
        game_world().create(std::make_unique<choice_button>(runner_, k));
}

void chapter_controller::clear_choices() {
    game_world().remove_family(choice_family);
}

void chapter_controller::show_look_picker() {
    game_world().create(std::make_unique<look_picker>(runner_));
    game_world().create(std::make_unique<confirm_look_button>(runner_));
}

void chapter_controller::clear_look_picker() {
    // The second call removes the whole choice family, so choice buttons still on screen would go
    // along with the picker.
    game_world().remove_kind(look_picker::kind_name);
    game_world().remove_family(choice_family);
}

int chapter_controller::looks() const {
    const engine::sprite_info* info = game_world().sprites().find(look_picker::kind_name);
    // A picker sprite that is not found or has no frames counts as one look, so the result is at
    // least 1.
    return info && info->frames > 0 ? info->frames : 1;
}

void chapter_controller::show_notification() {
    game_world().create(std::make_unique<notification>(ports_.state));
}

void chapter_controller::ask_text(const std::string& prompt, const std::string& current,
                                  std::function<void(const std::string&)> answer) {
    // The box asks only for the name: it takes what the dialogue font draws and the name
    // tag holds.
    engine::text_limits name_limits{allowed_in_name, name_fits};
    game_world().open_modal(std::make_unique<engine::text_input_box>(
        prompt, current, std::move(answer), engine::dialog_style{}, std::move(name_limits)));
}

double chapter_controller::draw_uniform(double low, double high) {
    return game_world().random().uniform(low, high);
}

void chapter_controller::load_advert() {
    ports_.ads.load_interstitial();
}

void chapter_controller::show_advert() {
    ports_.ads.show_interstitial(); // call_ads: the result is not looked at
}

bool chapter_controller::save_game() {
    const state::save_result saved =
        state::save_game(ports_.state, ports_.save_file, ports_.save_lock);
    // The two notices are independent: one save can both put a file aside and fail, and then both
    // open, this one first.
    if (!saved.put_aside.empty())
        game_world().open_modal(
            engine::message_box::notice(state::put_aside_notice(saved.put_aside)));
    if (!saved) {
        game_world().report(std::string(not_saved_report) + saved.problem);
        game_world().open_modal(
            engine::message_box::notice(state::not_saved_notice(saved.problem)));
    }
    return saved.saved;
}

void chapter_controller::open_screen(const std::string& name) {
    game_world().open_screen(name);
}

} // namespace story
