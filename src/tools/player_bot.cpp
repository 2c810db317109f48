/*
 * Drives a headless session one input at a time and records what the story journals on the way.
 * play_until repeats move, which looks at the overlay, the screen and the chapter's runner, in
 * that order, to choose the next key or tap. The listener callbacks entry_written and
 * journal_rewound fill the journals and the transcript. Both sides share next_pick_ and
 * idle_moves_: moves use them up, and the callbacks hand a letter back or clear the count. The
 * session is held by reference and must outlive the bot.
 */
#include "tools/player_bot.hpp"

#include "views/choice_buttons.hpp"

#include "engine/message_box.hpp"
#include "engine/question_box.hpp"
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

// The listener is cleared only if it is still this bot, so one registered later stays in place.
player_bot::~player_bot() {
    if (s_.game().playing().listener() == this)
        s_.game().playing().set_listener(nullptr);
}

void player_bot::entry_written(const story::runner& r, const story::journal_entry& entry) {
    const story::journal& now = r.journal();
    // The runner's journal already holds the new entry here, so a size of 1 marks a chapter's
    // first. An empty list means the bot joined a chapter under way; its record then starts from
    // this entry. The copy keeps the journal's other fields and drops its entries, which are added
    // one by one below.
    if (now.entries.size() == 1 || journals_.empty()) {
        story::journal fresh = now;
        fresh.entries.clear();
        journals_.push_back(std::move(fresh));
    }
    journals_.back().entries.push_back(entry);
    // Sound the recorder heard since the last line that no chapter made (the menus' music
    // before chapter 1) goes with the chapter's first line, as a player heard it.
    std::vector<std::string> heard_before;
    const auto& calls = s_.audio.calls;
    if (journals_.back().entries.size() == 1) {
        // The newest `own` calls belong to the chapter's opening and this entry; older ones since
        // the mark came from elsewhere. With 5 calls since the mark and 3 of them own, the first 2
        // go to heard_before. The min keeps the subtraction from wrapping if the recorder holds
        // fewer calls than the mark.
        const std::size_t own = now.sounds.size() + entry.sounds.size();
        const std::size_t since = calls.size() - std::min(sound_mark_, calls.size());
        if (since > own)
            heard_before.assign(calls.end() - static_cast<long>(since),
                                calls.end() - static_cast<long>(own));
    }
    sound_mark_ = calls.size();
    lines_.push_back(story::transcript_line(journals_.back(), journals_.back().entries.size() - 1,
                                            heard_before));
    // A written entry is progress, so the stall count in move starts over.
    idle_moves_ = 0;
    if (entry.what == story::journal_entry::kind::tap && entry.frame == r.data().end_frame) {
        ++chapters_ended_;
        last_ended_ = r.number();
        if (on_chapter_end)
            on_chapter_end(r.number());
    }
}

void player_bot::journal_rewound(const story::runner& r, std::size_t kept) {
    // The chapter and size checks make sure the resize below can only shorten the journal of the
    // chapter that was rewound.
    if (!journals_.empty() && journals_.back().chapter == r.number() &&
        kept <= journals_.back().entries.size()) {
        auto& entries = journals_.back().entries;
        // A choice gone back over is met again and takes the same letter.
        for (std::size_t i = kept; i < entries.size(); ++i)
            if (entries[i].what == story::journal_entry::kind::choose && next_pick_ > 0)
                --next_pick_;
        entries.resize(kept);
    }
    // Transcript lines already written stay; the step back is added as a line of its own, so the
    // transcript can be longer than the journals.
    lines_.push_back(std::to_string(r.number()) + "\t" + std::to_string(r.frame()) + "\tback");
    sound_mark_ = s_.audio.calls.size(); // the rebuild is silent; what follows counts from here
    idle_moves_ = 0;
}

// A tap beside everything, or with keys, Space.
void player_bot::advance() {
    if (options_.keys)
        s_.key(engine::keys::space);
    else
        s_.tap(empty_spot.x, empty_spot.y);
}

// Halfway through each chapter, once, the bot goes back `back` lines with the mouse's other
// button, then plays on.
bool player_bot::go_back_once(const story::runner& story) {
    if (options_.back <= 0 || backed_in_chapter_ == story.number() ||
        story.frame() < story.data().end_frame / 2 || !story.can_go_back())
        return false;
    // Noted before the keys go out, so the chapter gets one trip back even though the bot passes
    // the halfway frame again afterwards.
    backed_in_chapter_ = story.number();
    for (int i = 0; i < options_.back; ++i)
        s_.key(engine::keys::pointer_back);
    return true;
}

void player_bot::note_screen() {
    // Only a repeat of the last name is dropped, so a screen visited again later is listed again.
    const std::string& now = s_.world().screen();
    if (screens_.empty() || screens_.back() != now)
        screens_.push_back(now);
}

bool player_bot::press(const std::string& kind) {
    engine::object* o = s_.world().find(kind);
    if (!o)
        return false;
    // Aims at the middle of the hit box: x 100 to 200 and y 40 to 80 give a tap at 150, 60. An
    // object without a hit box counts as not pressable.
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
        // One step per move, so a long wait for the close control also counts towards the stall
        // limit.
        if (!card->can_close())
            s_.step();
        else
            s_.tap(765, 35);
    } else if (auto* box = w.active_modal_as<engine::text_input_box>()) {
        if (options_.name) {
            // The copy is shortened alongside the box to know how many Back keys to send: one for
            // each character erased, until the default name is gone.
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
    } else if (w.active_modal_as<engine::question_box>()) {
        // New Game over a story in progress: the bot means it.
        const engine::rect yes = engine::question_box::yes_button;
        s_.tap((yes.x1 + yes.x2) / 2, (yes.y1 + yes.y2) / 2);
    } else {
        s_.key(engine::keys::escape);
    }
    return true;
}

bool player_bot::move() {
    engine::world& w = s_.world();
    note_screen();
    // A missing screen is how a chapter not written yet shows itself. Other problems do not stop
    // the bot.
    for (const auto& problem : w.take_problems())
        if (problem.find("no screen named") != std::string::npos) {
            stuck_reason = problem;
            return false;
        }
    if (w.ended()) {
        stuck_reason = "the game ended";
        return false;
    }
    // Counts moves since the journal last changed, menus and adverts included. The 20001st in a
    // row without an entry or a rewind gives up, so a stuck game cannot loop here until play_until
    // runs out.
    if (++idle_moves_ > 20000) {
        stuck_reason = "the story stalled on " + w.screen() + " at frame " +
                       std::to_string(static_cast<long long>(s_.state().current_frame));
        return false;
    }
    // An overlay is answered before the screen beneath it is considered.
    if (w.active_modal())
        return answer_overlay();
    const std::string& screen = w.screen();
    if (screen == story::logo_screen || screen == story::title_screen) {
        if (options_.keys)
            s_.key(engine::keys::space);
        else
            s_.tap(400, 240);
        return true;
    }
    if (screen == story::main_menu) {
        if (options_.keys) {
            // The first key shows the focus on New Game; Down moves it to Continue.
            s_.key(engine::keys::down);
            if (options_.continue_game)
                s_.key(engine::keys::down);
            s_.key(engine::keys::enter);
            // An open box means Enter did something, so only a bare main menu counts as a refused
            // Continue.
            if (options_.continue_game && w.screen() == story::main_menu && !w.active_modal()) {
                stuck_reason = "Continue found no chapter to play; staying on the main menu";
                return false;
            }
        } else if (options_.continue_game) {
            press("button_continue");
            s_.step();
            if (w.screen() == story::main_menu) {
                stuck_reason = "Continue found no chapter to play; staying on the main menu";
                return false;
            }
        } else {
            // If this brings up a question about the story in progress, the next move answers it
            // in answer_overlay.
            press("button_newgame");
        }
        return true;
    }
    if (screen == story::closing_screen || screen == story::credits_screen) {
        stuck_reason = "the story is over";
        return false;
    }
    const story::runner* story = s_.story();
    if (story && go_back_once(*story))
        return true;
    if (story && story->look_picker_shown()) {
        // One look per move: with `look` at 2, two moves change the look and the third confirms.
        // The count returns to 0 at Confirm, so a later picker gets the full number again.
        if (looks_tapped_ < options_.look) {
            ++looks_tapped_;
            options_.keys ? s_.key(engine::keys::right) : (void)press("player_look_choose");
        } else {
            looks_tapped_ = 0;
            if (options_.keys) {
                s_.key(engine::keys::enter, 0); // shows the focus on Confirm
                s_.key(engine::keys::enter);
            } else {
                press("button_confirm_look");
            }
        }
        return true;
    }
    if (story && !story->options().empty()) {
        // Picks "BA" press the second option at the first choice, the first option at the next,
        // and A from then on.
        const char letter = next_pick_ < options_.picks.size() ? options_.picks[next_pick_] : 'A';
        ++next_pick_;
        // Worked out before the press, which may change the options. A letter below 'A' gives a
        // negative difference that turns into a huge unsigned number, so it fails this test too.
        const bool offered = static_cast<std::size_t>(letter - 'A') < story->options().size();
        const std::string kind = offered ? views::choice_kinds[letter - 'A'] : "";
        if (offered && options_.keys)
            s_.key(engine::keys::digit_1 + (letter - 'A'));
        if (!offered || (!options_.keys && !press(kind))) {
            stuck_reason = std::string("pick ") + letter + " is not offered at frame " +
                           std::to_string(story->frame());
            return false;
        }
        if (options_.hurry)
            advance();
        else
            s_.step(story::runner::reply_wait_ticks);
        return true;
    }
    advance();
    return true;
}

bool player_bot::play_until(const std::function<bool()>& done, long long max_moves) {
    for (long long i = 0; i < max_moves; ++i) {
        if (done())
            return true;
        // A move that cannot go on may still have met the goal, so `done` is asked once more
        // before reporting failure.
        if (!move())
            return done();
    }
    stuck_reason = "gave up after " + std::to_string(max_moves) + " moves";
    return false;
}

} // namespace tools
