#include "tools/player_bot.hpp"

#include "engine/message_box.hpp"
#include "engine/text_input_box.hpp"
#include "game/house_ads.hpp"
#include "story/screen_names.hpp"

#include <cctype>

namespace tools {

namespace {
constexpr engine::vec2 empty_spot{790, 470}; // no button or picture takes a press here
} // namespace

player_bot::player_bot(headless::session& s, bot_options options)
    : s_(s), options_(std::move(options)) {
    s_.game().playing().set_listener(this);
}

player_bot::~player_bot() {
    if (s_.game().playing().listener() == this)
        s_.game().playing().set_listener(nullptr);
}

void player_bot::entry_written(const story::runner& r, const story::journal_entry& entry) {
    const story::journal& now = r.journal();
    if (now.entries.size() == 1 || journals_.empty()) {
        story::journal fresh = now;
        fresh.entries.clear();
        journals_.push_back(std::move(fresh));
    }
    journals_.back().entries.push_back(entry);
    lines_.push_back(story::transcript_line(journals_.back(), journals_.back().entries.size() - 1));
    idle_moves_ = 0;
    if (entry.what == story::journal_entry::kind::tap && entry.frame == r.data().end_frame) {
        ++chapters_ended_;
        last_ended_ = r.number();
        if (on_chapter_end)
            on_chapter_end(r.number());
    }
}

void player_bot::note_screen() {
    const std::string& now = s_.world().screen();
    if (screens_.empty() || screens_.back() != now)
        screens_.push_back(now);
}

bool player_bot::press(const std::string& kind) {
    engine::object* o = s_.world().find(kind);
    if (!o)
        return false;
    const auto box = o->hit_box();
    if (!box)
        return false;
    s_.tap((box->x1 + box->x2) / 2, (box->y1 + box->y2) / 2);
    return true;
}

// Answers the overlay on display as a player would: waits for the advert's close control,
// types the name, confirms a message.
bool player_bot::answer_overlay() {
    engine::world& w = s_.world();
    if (auto* card = w.active_modal_as<game::house_card>()) {
        if (!card->can_close())
            s_.step();
        else
            s_.tap(765, 35);
    } else if (auto* box = w.active_modal_as<engine::text_input_box>()) {
        if (options_.name) {
            std::string current = box->text();
            while (!current.empty()) {
                engine::erase_last_character(current);
                s_.key(engine::keys::back, 0);
            }
            s_.type(*options_.name, 0);
        }
        s_.key(engine::keys::enter);
    } else if (w.active_modal_as<engine::message_box>()) {
        s_.key(engine::keys::enter);
    } else {
        s_.key(engine::keys::escape);
    }
    return true;
}

bool player_bot::move() {
    engine::world& w = s_.world();
    note_screen();
    for (const auto& problem : w.take_problems())
        if (problem.find("no screen named") != std::string::npos) {
            stuck_reason = problem;
            return false;
        }
    if (w.ended()) {
        stuck_reason = "the game ended";
        return false;
    }
    if (++idle_moves_ > 20000) {
        stuck_reason = "the story stalled on " + w.screen() + " at frame " +
                       std::to_string(static_cast<long long>(s_.state().current_frame));
        return false;
    }
    if (w.active_modal())
        return answer_overlay();
    const std::string& screen = w.screen();
    if (screen == story::logo_screen || screen == story::title_screen) {
        s_.tap(400, 240);
        return true;
    }
    if (screen == story::main_menu) {
        if (options_.continue_game) {
            press("button_continue");
            s_.step();
            if (w.screen() == story::main_menu) {
                stuck_reason = "Continue found no chapter to play; staying on the main menu";
                return false;
            }
        } else {
            press("button_newgame");
        }
        return true;
    }
    if (screen == story::closing_screen || screen == story::credits_screen) {
        stuck_reason = "the story is over";
        return false;
    }
    const story::runner* story = s_.story();
    if (story && story->look_picker_shown()) {
        if (looks_tapped_ < options_.look) {
            ++looks_tapped_;
            press("player_look_choose");
        } else {
            looks_tapped_ = 0;
            press("button_confirm_look");
        }
        return true;
    }
    if (story && !story->options().empty()) {
        const char letter = next_pick_ < options_.picks.size() ? options_.picks[next_pick_] : 'A';
        ++next_pick_;
        const std::string kind =
            std::string("button_choice_") + static_cast<char>(std::tolower(letter));
        if (static_cast<std::size_t>(letter - 'A') >= story->options().size() || !press(kind)) {
            stuck_reason = std::string("pick ") + letter + " is not offered at frame " +
                           std::to_string(story->frame());
            return false;
        }
        if (options_.hurry)
            s_.tap(empty_spot.x, empty_spot.y);
        else
            s_.step(story::runner::reply_wait_ticks);
        return true;
    }
    s_.tap(empty_spot.x, empty_spot.y);
    return true;
}

bool player_bot::play_until(const std::function<bool()>& done, long long max_moves) {
    for (long long i = 0; i < max_moves; ++i) {
        if (done())
            return true;
        if (!move())
            return done();
    }
    stuck_reason = "gave up after " + std::to_string(max_moves) + " moves";
    return false;
}

} // namespace tools
