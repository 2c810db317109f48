#include "story/choice_buttons.hpp"

#include "state/save_file.hpp"
#include "story/chapter_controller.hpp"

#include <algorithm>
#include <cmath>

namespace story {

using namespace engine::colours;

namespace {
constexpr const char* kinds[] = {"button_choice_a", "button_choice_b", "button_choice_c"};
constexpr engine::vec2 places[] = {{370, 200}, {370, 280}, {370, 360}};
constexpr double label_wrap = 784;
} // namespace

void draw_label(engine::display_list& out, const std::string& text, engine::vec2 at) {
    out.text(text, {at.x + 3, at.y - 13}, black, black, 1.0, label_wrap, 24);
    out.text(text, {at.x + 2, at.y - 12}, white, silver, 1.0, label_wrap, 24);
}

choice_button::choice_button(game::context& ctx, int option)
    : engine::object(kinds[option], choice_family), ctx_(ctx), option_(option) {
    sprite = kinds[option];
    layer = button_layer;
}

void choice_button::on_create() {
    pos = places[option_];
}

const std::string& choice_button::label() const {
    return option_ == 0   ? ctx_.state.choice_a
           : option_ == 1 ? ctx_.state.choice_b
                          : ctx_.state.choice_c;
}

void choice_button::on_draw(engine::display_list& out) {
    engine::object::on_draw(out);
    draw_label(out, label(), pos);
}

void choice_button::on_press() {
    state::game_state& s = ctx_.state;
    const long long chapter_no = state::whole(s.current_chapter);
    const int frame = static_cast<int>(std::clamp(state::whole(s.current_frame), -1LL, 1LL << 30));
    const std::string pressed = std::string(1, static_cast<char>('A' + option_)) + " " + label();
    if (const chapter* c = ctx_.chapter(chapter_no)) {
        const std::vector<option>* row = c->choice_at(frame);
        if (row && option_ < static_cast<int>(row->size())) {
            const option& o = (*row)[static_cast<std::size_t>(option_)];
            s.temp_choice = option_;
            for (const score_change& change : o.changes)
                if (double* score = state::score_by_name(s, change.score))
                    *score += change.amount;
            if (o.notification)
                notify(ctx_, *o.notification);
        }
        // The reply comes from the controller of the chapter in current_chapter.
        if (chapter_controller* ctl = find_controller(ctx_.world, chapter_no))
            ctl->set_timer(10);
    }
    s.current_frame += 1;
    ctx_.world.remove_family(choice_family);
    if (ctx_.log)
        ctx_.log->pressed(static_cast<int>(std::clamp(chapter_no, -1LL, 99LL)), frame, pressed);
}

notification::notification(game::context& ctx) : engine::object("notification"), ctx_(ctx) {
    layer = notification_layer;
}

void notification::on_create() {
    pos = {300, 500};
    opacity = 1;
    if (ctx_.log)
        ctx_.log->notified(ctx_.state.notification_message);
}

void notification::on_tick() {
    pos.y -= 1;
    if (pos.y < 400)
        opacity -= 0.005;
    if (opacity < 0)
        remove();
}

void notification::on_draw(engine::display_list& out) {
    const std::string& text = ctx_.state.notification_message;
    out.text(text, {pos.x + 1, pos.y + 1}, black, black, opacity, label_wrap, 24);
    out.text(text, pos, white, silver, opacity, label_wrap, 24);
}

void notify(game::context& ctx, const std::string& text) {
    ctx.state.notification_message = text;
    ctx.world.create(std::make_unique<notification>(ctx));
}

void gain_random_followers(game::context& ctx) {
    const double drawn = std::round(ctx.world.random().uniform(3, 8));
    const double gain = drawn + ctx.state.popularity;
    ctx.state.followers += gain;
    notify(ctx, "Gained Followers +" + state::format_number(gain));
}

} // namespace story
