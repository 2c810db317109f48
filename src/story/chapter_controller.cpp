#include "story/chapter_controller.hpp"

#include "engine/text_input_box.hpp"
#include "state/save_file.hpp"
#include "story/choice_buttons.hpp"
#include "story/gates.hpp"
#include "story/line_text.hpp"
#include "story/look_picker.hpp"
#include "story/scene_drawing.hpp"

#include "engine/world.hpp"

namespace story {

chapter_controller* find_controller(const engine::world& w, long long number) {
    for (engine::object* o : w.live())
        if (auto* c = dynamic_cast<chapter_controller*>(o);
            c && (number < 0 || c->chapter_number_value() == number))
            return c;
    return nullptr;
}

chapter_controller::chapter_controller(game::context& ctx, const chapter& data)
    : engine::object(controller_kind(data.number), controller_family), ctx_(ctx), data_(data) {}

void chapter_controller::on_create() {
    ctx_.audio.stop_all();
    ctx_.audio.play(data_.music, true);
    ctx_.ads.load_interstitial();
    ctx_.state.current_chapter = data_.number;
    ctx_.state.current_frame = 0;
    ctx_.state.temp_choice = 0;
    character.clear();
    dialogue.clear();
    chapter_title = data_.title;
    chapter_number = data_.label;
}

void chapter_controller::on_tap_anywhere() {
    run_script(data_.tap, "tap");
}

void chapter_controller::on_timer() {
    run_script(data_.reply, "reply");
}

bool chapter_controller::gates_hold_now(const block& b) const {
    const state::game_state& s = ctx_.state;
    auto above_zero = [&s](const std::string& score) {
        const double* value = state::score_by_name(s, score);
        return value && *value > 0;
    };
    return gates_hold(b, static_cast<int>(state::whole(s.temp_choice)), above_zero);
}

void chapter_controller::run_script(const std::vector<block>& script, const char* what) {
    const long long frame = state::whole(ctx_.state.current_frame);
    for (const block& b : script)
        if (b.frame == frame && gates_hold_now(b)) {
            run_steps(b, 0, what);
            return; // at most one block per tap or per expiry
        }
}

void chapter_controller::run_steps(const block& b, std::size_t from, const char* what) {
    state::game_state& s = ctx_.state;
    for (std::size_t i = from; i < b.steps.size(); ++i) {
        const step& current = b.steps[i];
        if (std::holds_alternative<steps::ask_name>(current)) {
            // The box halts the game; the block goes on with the name it returns.
            ctx_.world.open_modal(std::make_unique<engine::text_input_box>(
                "Enter your name.", s.player_name, [this, &b, i, what](const std::string& name) {
                    ctx_.state.player_name = name;
                    run_steps(b, i + 1, what);
                }));
            return;
        }
        std::visit(
            [&](const auto& st) {
                using T = std::decay_t<decltype(st)>;
                if constexpr (std::is_same_v<T, steps::advance>) {
                    s.current_frame += 1;
                } else if constexpr (std::is_same_v<T, steps::speaker>) {
                    character = st.key;
                } else if constexpr (std::is_same_v<T, steps::line>) {
                    dialogue = fill_in(st.text, s.player_name, state::format_number(s.followers));
                } else if constexpr (std::is_same_v<T, steps::variants>) {
                    for (const variant& v : st.by_option)
                        if (v.option == state::whole(s.temp_choice)) {
                            if (v.speaker)
                                character = *v.speaker;
                            dialogue =
                                fill_in(v.text, s.player_name, state::format_number(s.followers));
                        }
                } else if constexpr (std::is_same_v<T, steps::backdrop>) {
                    ctx_.world.set_backdrop(st.number);
                } else if constexpr (std::is_same_v<T, steps::stop_sound>) {
                    ctx_.audio.stop_all();
                } else if constexpr (std::is_same_v<T, steps::play>) {
                    ctx_.audio.play(st.name, st.looped);
                } else if constexpr (std::is_same_v<T, steps::gain_followers>) {
                    gain_random_followers(ctx_);
                } else if constexpr (std::is_same_v<T, steps::add_popularity>) {
                    s.popularity += st.amount;
                } else if constexpr (std::is_same_v<T, steps::offer_choices>) {
                    std::string* labels[] = {&s.choice_a, &s.choice_b, &s.choice_c};
                    for (const option& o : st.options)
                        *labels[o.index] = o.label;
                    for (const option& o : st.options)
                        ctx_.world.create(std::make_unique<choice_button>(ctx_, o.index));
                } else if constexpr (std::is_same_v<T, steps::look_picker>) {
                    if (ctx_.world.count("player_look_choose") == 0) {
                        ctx_.world.create(std::make_unique<look_picker>(ctx_));
                        ctx_.world.create(std::make_unique<confirm_look_button>(ctx_));
                        dialogue =
                            fill_in(st.text, s.player_name, state::format_number(s.followers));
                    }
                } else if constexpr (std::is_same_v<T, steps::end_chapter>) {
                    s.current_chapter += 1;
                    state::save_game(s, ctx_.save_file);
                    ctx_.ads.show_interstitial(); // call_ads
                } else if constexpr (std::is_same_v<T, steps::open_screen>) {
                    ctx_.world.open_screen(st.name);
                } else if constexpr (std::is_same_v<T, steps::ask_name>) {
                }
            },
            current);
    }
    if (ctx_.log)
        ctx_.log->block_ran(data_.number, b.frame, what);
}

void chapter_controller::on_draw(engine::display_list& out) {
    if (state::whole(ctx_.state.current_frame) == 0) {
        draw_chapter_start(*this, out);
        return;
    }
    if (ctx_.state.current_frame > 0) {
        draw_dialogue(*this, out);
        draw_character(*this, ctx_.state, out);
    }
}

} // namespace story
