#include "views/chapter_controller.hpp"

#include "engine/key_map.hpp"
#include "engine/message_box.hpp"
#include "engine/text_input_box.hpp"
#include "engine/world.hpp"
#include "state/save_file.hpp"
#include "state/save_notices.hpp"
#include "story/name_rules.hpp"
#include "story/scene_drawing.hpp"
#include "story/screen_names.hpp"
#include "story/speakers.hpp"
#include "views/choice_buttons.hpp"
#include "views/history_overlay.hpp"
#include "views/look_picker.hpp"

namespace views {

using namespace story; // the model these views show

chapter_controller::chapter_controller(const chapter_ports& ports, const chapter& data)
    : engine::object(controller_kind(data.number), controller_family), ports_(ports),
      runner_(data, ports.state, *this),
      replaying_(ports.replay && ports.replay->chapter == data.number) {}

chapter_controller::~chapter_controller() {
    *alive_ = false;
    // Leaving the chapter in any way (the next chapter, a restart, the game's end) keeps
    // its place for Continue.
    if (!replaying_) {
        note_journal_changes();
        ports_.resume.flush();
        ports_.resume.follow(nullptr);
    }
    ports_.playing.check_out(runner_);
}

void chapter_controller::on_create() {
    ports_.playing.check_in(runner_);
    runner_.set_words(ports_.words);
    if (replaying_) {
        runner_.start();
        return;
    }
    // The story reached this chapter with what the state holds now.
    if (ports_.starts)
        ports_.starts->reached(runner_.number(), ports_.state);
    runner_.start();
    // Continue brings the player back to the line they left, when the chapter's journal
    // was kept and still belongs to the save.
    if (std::optional<story::journal> kept = ports_.resume.take(runner_.number()))
        runner_.resume(*kept);
    ports_.resume.follow(&runner_.journal());
    changes_seen_ = runner_.journal_changes();
}

void chapter_controller::on_tap_anywhere() {
    runner_.tap();
}

void chapter_controller::on_tick() {
    runner_.tick();
    if (replaying_)
        return;
    note_journal_changes();
    ports_.resume.tick(runner_.ticks());
}

void chapter_controller::note_journal_changes() {
    if (runner_.journal_changes() == changes_seen_)
        return;
    changes_seen_ = runner_.journal_changes();
    ports_.resume.changed(runner_.ticks());
}

void chapter_controller::tap_middle_of(const std::string& kind) {
    const engine::object* o = game_world().find(kind);
    const auto box = o ? o->hit_box() : std::nullopt;
    if (box)
        game_world().inject(engine::tap_at((box->x1 + box->x2) / 2, (box->y1 + box->y2) / 2));
}

// Keys and pad buttons of the story: 1, 2 and 3 press an option as a tap on it would; Left
// and Right turn the look picker; right-click and B go back a line; H, Page Up and X open
// the history.
void chapter_controller::on_key(int code) {
    using engine::command;
    if (const int option = engine::option_key(code); option >= 0) {
        if (option < static_cast<int>(runner_.options().size()))
            tap_middle_of(choice_kinds[option]);
    } else if (gives(code, command::right)) {
        if (runner_.look_picker_shown())
            tap_middle_of(look_picker::kind_name);
    } else if (gives(code, command::left)) {
        if (runner_.look_picker_shown())
            runner_.previous_look();
    } else if (gives(code, command::back_a_line)) {
        go_back_one_line();
    } else if (gives(code, command::history)) {
        open_history();
    }
}

void chapter_controller::on_scroll(double lines) {
    if (lines > 0)
        open_history();
}

void chapter_controller::go_back_one_line() {
    if (!runner_.can_go_back())
        return;
    if (const std::optional<std::size_t> keep = runner_.one_line_back())
        runner_.go_back(*keep);
}

void chapter_controller::open_history() {
    std::vector<history_overlay::row> rows;
    for (const history_line& line : runner_.history()) {
        history_overlay::row r;
        r.keep = line.keep;
        r.text = line.text;
        r.choice = line.choice;
        if (!line.choice) {
            if (const speaker_row* who = find_speaker(line.speaker)) {
                r.who = shown_name(*who, ports_.state.player_name, game_world().words());
                r.who_colour = who->name_colour;
            }
        }
        rows.push_back(std::move(r));
    }
    // The overlay may answer after the chapter has gone (a press in the same tick left the
    // screen): then it goes back nowhere.
    std::function<void(std::size_t)> back;
    if (runner_.can_go_back())
        back = [this, alive = alive_](std::size_t keep) {
            if (*alive)
                runner_.go_back(keep);
        };
    // In the text size and font the player chose.
    engine::dialog_style style;
    double text_scale = 1.0;
    if (ports_.look) {
        style.font = dialogue_font(*ports_.look);
        text_scale = ports_.look->text_size / 100.0;
    }
    auto history = std::make_unique<history_overlay>(
        std::move(rows), runner_.journal().entries.size(), std::move(back),
        [w = &game_world()](int key) { w->queue(engine::key_press(key)); }, std::move(style),
        text_scale);
    history->lay_out_for_finger(game_world().by_finger());
    game_world().open_modal(std::move(history));
}

void chapter_controller::on_draw(engine::display_list& out) {
    const double frame = ports_.state.current_frame;
    if (state::whole(frame) == 0) {
        draw_chapter_start(runner_, out);
    } else if (frame > 0) {
        const presentation plain;
        const presentation& look = ports_.look ? *ports_.look : plain;
        draw_dialogue(runner_, out, look);
        draw_character(runner_, ports_.state, out, look);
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
    // A tap beside the buttons runs the choice's block again and makes a second set: the
    // choice has been on display since its first.
    if (game_world().count(choice_kinds[0]) == 0)
        choices_shown_at_ = game_world().ticks();
    for (int k = 0; k < count; ++k)
        game_world().create(
            std::make_unique<choice_button>(runner_, k, ports_.look, &choices_shown_at_));
}

void chapter_controller::clear_choices() {
    game_world().remove_family(choice_family);
}

void chapter_controller::show_look_picker() {
    game_world().create(std::make_unique<look_picker>(runner_));
    game_world().create(std::make_unique<confirm_look_button>(runner_, ports_.look));
}

void chapter_controller::clear_look_picker() {
    game_world().remove_kind(look_picker::kind_name);
    game_world().remove_family(choice_family);
}

int chapter_controller::looks() const {
    const engine::sprite_info* info = game_world().sprites().find(look_picker::kind_name);
    return info && info->frames > 0 ? info->frames : 1;
}

void chapter_controller::show_notification() {
    game_world().create(std::make_unique<notification>(ports_.state, ports_.look));
}

void chapter_controller::clear_notifications() {
    game_world().remove_kind("notification");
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
    if (replaying_)
        return true; // a chapter played again leaves the save as it was
    const state::save_result saved =
        state::save_game(ports_.state, ports_.save_file, ports_.save_lock, ports_.writer);
    if (saved)
        ports_.resume.saved();
    // The last chapter has ended: the story is finished, and its chapters can be played again.
    if (ports_.starts && state::whole(ports_.state.current_chapter) > last_chapter)
        ports_.starts->finish();
    if (!saved.put_aside.empty())
        game_world().open_modal(engine::message_box::notice(
            state::put_aside_notice(saved.put_aside, false, game_world().words())));
    if (!saved) {
        game_world().report(std::string(not_saved_report) + saved.problem);
        game_world().open_modal(engine::message_box::notice(
            state::not_saved_notice(saved.problem, game_world().words())));
    }
    return saved.saved;
}

void chapter_controller::open_screen(const std::string& name) {
    if (replaying_) {
        // Never on into the story: back to the chapter list, at the chapter after this one.
        ports_.replay->chapter = 0;
        ports_.replay->back_to_list_at = runner_.number();
        game_world().open_screen(main_menu);
        return;
    }
    game_world().open_screen(name);
}

} // namespace views
