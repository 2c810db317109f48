#include "tools/player_bot.hpp"

#include "engine/message_box.hpp"
#include "engine/text_input_box.hpp"
#include "screens/menu_objects.hpp"
#include "story/chapter_controller.hpp"

namespace tools {

namespace {
constexpr engine::vec2 empty_spot{790, 470}; // no button or picture takes a press here

std::string join(const std::vector<std::string>& parts, const std::string& glue) {
    std::string out;
    for (const auto& p : parts)
        out += (out.empty() ? "" : glue) + p;
    return out.empty() ? "-" : out;
}
} // namespace

std::string transcript_line::format() const {
    return std::to_string(chapter) + "\t" + std::to_string(frame) + "\t" + what + "\t" +
           (speaker.empty() ? "-" : speaker) + "\t" + std::to_string(backdrop) + "\t" + sounds +
           "\t" + notify + "\t" + text;
}

player_bot::player_bot(headless::session& s, bot_options options)
    : s_(s), options_(std::move(options)) {
    s_.game().ctx().log = this;
}

player_bot::~player_bot() {
    if (s_.game().ctx().log == this)
        s_.game().ctx().log = nullptr;
}

void player_bot::record(int chapter, int frame, const std::string& what, const std::string& text) {
    transcript_line line;
    line.chapter = chapter;
    line.frame = frame;
    line.what = what;
    line.backdrop = s_.world().backdrop();
    if (auto* c = story::find_controller(s_.world()))
        line.speaker = c->character;
    const auto& calls = s_.audio.calls;
    line.sounds = join(
        std::vector<std::string>(
            calls.begin() + static_cast<long>(std::min(sound_mark_, calls.size())), calls.end()),
        " ");
    sound_mark_ = calls.size();
    line.notify = join(notes_, " | ");
    notes_.clear();
    line.text = text;
    transcript_.push_back(std::move(line));
    idle_moves_ = 0;
}

void player_bot::block_ran(int chapter, int frame, const char* what) {
    auto* c = story::find_controller(s_.world());
    record(chapter, frame, what, c ? c->dialogue : "");
    last_frame_ = frame;
    if (c && frame == c->data().end_frame) {
        ++chapters_ended_;
        last_ended_ = chapter;
        if (on_chapter_end)
            on_chapter_end(chapter);
    }
}

void player_bot::pressed(int chapter, int frame, const std::string& what) {
    record(chapter, frame, "press", what);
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
    if (engine::modal* m = w.active_modal()) {
        if (auto* card = dynamic_cast<game::house_card*>(m)) {
            if (!card->can_close())
                s_.step();
            else
                s_.tap(765, 35);
        } else if (auto* box = dynamic_cast<engine::text_input_box*>(m)) {
            if (options_.name) {
                std::string current = box->text();
                while (!current.empty()) {
                    engine::erase_last_character(current);
                    s_.key(engine::keys::back, 0);
                }
                s_.type(*options_.name, 0);
            }
            s_.key(engine::keys::enter);
        } else if (dynamic_cast<engine::message_box*>(m)) {
            s_.key(engine::keys::enter);
        } else {
            s_.key(engine::keys::escape);
        }
        return true;
    }
    const std::string& screen = w.screen();
    if (screen == screens::logo_screen || screen == screens::title_screen) {
        s_.tap(400, 240);
        return true;
    }
    if (screen == screens::main_menu) {
        if (options_.continue_game) {
            press("button_continue");
            s_.step();
            if (w.screen() == screens::main_menu) {
                stuck_reason = "Continue found no chapter to play; staying on the main menu";
                return false;
            }
        } else {
            press("button_newgame");
        }
        return true;
    }
    if (screen == screens::closing_screen || screen == screens::credits_screen) {
        stuck_reason = "the story is over";
        return false;
    }
    if (w.count("player_look_choose") > 0) {
        if (looks_tapped_ < options_.look) {
            ++looks_tapped_;
            press("player_look_choose");
        } else {
            looks_tapped_ = 0;
            press("button_confirm_look");
        }
        return true;
    }
    if (w.count("button_choice_a") > 0) {
        const char letter = next_pick_ < options_.picks.size() ? options_.picks[next_pick_] : 'A';
        ++next_pick_;
        const std::string kind =
            std::string("button_choice_") + static_cast<char>(std::tolower(letter));
        if (!press(kind)) {
            stuck_reason = std::string("pick ") + letter + " is not offered at frame " +
                           std::to_string(static_cast<long long>(s_.state().current_frame));
            return false;
        }
        if (options_.hurry)
            s_.tap(empty_spot.x, empty_spot.y);
        else
            s_.step(10);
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
