/*
 * Plays a chapter's script on a stage. A tap, or a reply whose wait has run out, runs the first
 * block that holds at the current frame, while choices and looks act on the state directly. Such
 * an action opens an entry with begin_entry, gathers its draws, sounds, notes and name in open_ as
 * it runs, and closes it with write_entry, which also makes left_ the state to compare with next
 * time. A state change made outside that span counts as coming from outside the story. replay
 * sends a recorded entry down the same paths, with its draws and name in place of the stage's.
 */
#include "story/runner.hpp"

#include "engine/every_kind.hpp"
#include "engine/ui_texts.hpp"
#include "state/save_file.hpp"
#include "story/gates.hpp"
#include "story/line_text.hpp"
#include "story/name_rules.hpp"

#include <algorithm>
#include <cmath>

namespace story {

namespace {

// A notification's {gain} filled in with the followers gained.
std::string fill_gain(std::string text, const std::string& gain) {
    // Only the first {gain} is filled in; 6 is the length of that mark. A text without it comes
    // back unchanged.
    if (const std::size_t at = text.find("{gain}"); at != std::string::npos)
        text.replace(at, 6, gain);
    return text;
}

} // namespace

runner::runner(const chapter& data, state::game_state& state, stage& on)
    : data_(data), state_(state), stage_(on) {}

// No entry is open yet, so the stop and the opening track are noted in the journal's own sounds
// rather than in an entry.
void runner::start() {
    stop_sound();
    play(data_.music, true);
    stage_.load_advert();
    state_.current_chapter = data_.number;
    state_.current_frame = 0;
    state_.temp_choice = 0;
    character_.clear();
    dialogue_.clear();
    told_ = {};
    chapter_title_ = said("title " + std::to_string(data_.number), data_.title);
    chapter_number_ = data_.label;
    journal_.chapter = data_.number;
    // Copied only after the chapter, frame and option are set, so that playing the entries on this
    // state begins at frame 0 with option 0.
    journal_.start = state_;
    start_backdrop_ = stage_.backdrop();
    snapshots_.clear();
    left_ = state_;
    changed_outside_ = false;
}

int runner::frame() const {
    // Held to the range before the cast so that it fits an int: a frame of -5 reads as -1, and a
    // huge one as 1073741824.
    return static_cast<int>(std::clamp(state::whole(state_.current_frame), -1LL, 1LL << 30));
}

void runner::set_words(const engine::catalogue* words) {
    // The lines and labels kept in the snapshots are in the words they were shown in.
    snapshots_.clear();
    // This must come before the labels below are rewritten: they are part of the state, and the
    // new words would otherwise pass for a change from outside.
    note_outside_changes();
    words_ = words;
    chapter_title_ = said("title " + std::to_string(data_.number), data_.title);
    if (!told_.written.empty()) {
        dialogue_ = filled(said(told_.id, told_.written));
        told_.language = words_ ? words_->language() : "";
    }
    std::string* labels[] = {&state_.choice_a, &state_.choice_b, &state_.choice_c};
    for (const option& o : offered_)
        *labels[o.index] = said(o.id, o.label);
    // Takes in the new labels as the story's own. After an outside change left_ stays as it was,
    // and the flag stays up.
    if (!changed_outside_)
        left_ = state_;
}

void runner::note_outside_changes() {
    if (changed_outside_)
        return;
    const double volume = state_.master_volume; // a setting, not the story's
    // The old volume is lent to the state for the comparison and put back after it, so moving the
    // volume alone never raises the flag.
    state_.master_volume = left_.master_volume;
    changed_outside_ = !(state_ == left_);
    state_.master_volume = volume;
}

const std::string& runner::label(int k) const {
    return k == 0 ? state_.choice_a : k == 1 ? state_.choice_b : state_.choice_c;
}

const block* runner::first_holding(const std::vector<block>& script) const {
    const long long now = state::whole(state_.current_frame);
    auto above_zero = [this](const std::string& score) {
        const double* value = state::score_by_name(state_, score);
        return value && *value > 0;
    };
    // The clamp keeps a wrong option wrong while making it fit an int: 7 becomes 3 and -5 becomes
    // -1, neither of them a button. A score whose name is unknown counts as not above zero.
    const int option = static_cast<int>(std::clamp(state::whole(state_.temp_choice), -1LL, 3LL));
    return data_.first_at(script, now,
                          [&](const block& b) { return gates_hold(b, option, above_zero); });
}

const block* runner::block_for_tap() const {
    return first_holding(data_.tap);
}

bool runner::tap() {
    const block* b = first_holding(data_.tap);
    if (!b)
        return false; // nothing to do at this frame: the tap is ignored
    run(*b, journal_entry::kind::tap);
    return true;
}

// With a press at tick 50 the wait is 10; the call at tick 50 leaves it alone, those at 51 to 60
// count it down, and the reply runs at 60. If no reply block holds then, the wait is spent and
// nothing runs.
void runner::tick() {
    // A wait started during this tick counts from the next one, so the reply shows on the
    // tenth tick after the press.
    if (reply_wait_ > 0 && reply_set_at_ != ticks_ && --reply_wait_ == 0)
        if (const block* b = first_holding(data_.reply))
            run(*b, journal_entry::kind::reply);
    ++ticks_;
}

void runner::choose(int k) {
    // Read before the frame moves on, since both the entry and the search for the options need the
    // frame the choice stood at.
    const int at = frame();
    open_ = begin_entry(journal_entry::kind::choose, at);
    open_->option = k;
    // Option 1 labelled "Wait" is written as "B Wait".
    open_->text = std::string(1, static_cast<char>('A' + k)) + " " + label(k);
    // The chapter on screen answers the press, whatever chapter the save would open next.
    const std::vector<option>* row = data_.choice_at(at);
    if (row && k >= 0 && k < static_cast<int>(row->size())) {
        const option& o = (*row)[static_cast<std::size_t>(k)];
        open_->told = {o.id, o.label, "", "", words_ ? words_->language() : ""};
        // Stays set after the press, so the gates of the reply and of later blocks, and the
        // variants steps, can go by it.
        state_.temp_choice = k;
        for (const score_change& change : o.changes)
            if (double* score = state::score_by_name(state_, change.score))
                *score += change.amount;
        if (o.notification)
            notify(said("notification", *o.notification));
    }
    reply_wait_ = reply_wait_ticks;
    reply_set_at_ = ticks_;
    state_.current_frame += 1;
    offered_.clear();
    stage_.clear_choices();
    write_entry();
}

void runner::next_look() {
    // Counting at least one look keeps the wrap in range when the stage has none. With 3 looks,
    // next goes 0, 1, 2, 0 and previous goes from 0 to 2.
    const int looks = std::max(1, stage_.looks());
    show_look(look_shown_ + 1 < looks ? look_shown_ + 1 : 0);
}

void runner::previous_look() {
    const int looks = std::max(1, stage_.looks());
    show_look(look_shown_ > 0 ? look_shown_ - 1 : looks - 1);
}

void runner::show_look(int look) {
    open_ = begin_entry(journal_entry::kind::look, frame());
    look_shown_ = look;
    // The look is kept at each change, not just on Confirm, and its number goes into the entry so
    // that replay can show that very look.
    state_.player_look = look_shown_;
    open_->option = look_shown_;
    open_->text = "look " + std::to_string(look_shown_);
    write_entry();
}

void runner::confirm_look() {
    open_ = begin_entry(journal_entry::kind::confirm, frame());
    open_->text = "confirm";
    state_.current_frame += 1;
    // The look must be read before look_shown_ goes back to -1, which is what marks the picker as
    // closed.
    if (look_picker_shown())
        state_.player_look = look_shown_;
    look_shown_ = -1;
    offered_.clear();
    stage_.clear_look_picker();
    write_entry();
}

// The entry must outlive the call, as draw and ask_name read from it through replaying_. Its
// recorded frame and tick are not consulted: a tap runs whatever block holds now.
void runner::replay(const journal_entry& entry) {
    replaying_ = &entry;
    next_draw_ = 0;
    switch (entry.what) {
    case journal_entry::kind::tap:
        tap();
        break;
    case journal_entry::kind::choose:
        choose(entry.option);
        break;
    case journal_entry::kind::look:
        show_look(entry.option);
        break;
    case journal_entry::kind::confirm:
        confirm_look();
        break;
    case journal_entry::kind::reply:
        break; // it comes by itself, on its tick
    }
    replaying_ = nullptr;
}

journal_entry runner::begin_entry(journal_entry::kind what, int at_frame) {
    // Callers change the state only after this call; an earlier change of their own would be taken
    // for one from outside.
    note_outside_changes();
    left_the_stage_ = false;
    journal_entry e;
    e.what = what;
    e.at = ticks_;
    e.frame = at_frame;
    return e;
}

void runner::write_entry() {
    // An entry must be open here. It is closed before anything else, so that later draws and
    // sounds cannot land in it.
    journal_entry e = std::move(*open_);
    open_.reset();
    e.speaker = character_;
    if (e.what == journal_entry::kind::tap || e.what == journal_entry::kind::reply) {
        e.text = dialogue_;
        e.told = told_;
    }
    e.backdrop = stage_.backdrop();
    // Filed before the snapshot and the listener, so that both find it in the journal.
    journal_.entries.push_back(std::move(e));
    take_snapshot();
    left_ = state_;
    ++changes_;
    if (listener_ && !quiet_)
        listener_->entry_written(*this, journal_.entries.back());
}

void runner::run(const block& b, journal_entry::kind what) {
    // The entry carries the block's own frame, not the state's.
    open_ = begin_entry(what, b.frame);
    run_steps(b, 0);
}

void runner::run_steps(const block& b, std::size_t from) {
    for (std::size_t i = from; i < b.steps.size(); ++i) {
        if (std::holds_alternative<steps::ask_name>(b.steps[i])) {
            // With steps line, ask_name, line, the first line runs, the box is asked with 2 as the
            // step to go on from, and the entry stays open until the answer has run the last line
            // and written it.
            ask_name(b, i + 1);
            return; // the block goes on when the box returns
        }
        run_step(b.steps[i]);
    }
    write_entry();
}

void runner::ask_name(const block& b, std::size_t next) {
    // The answer may come long after this returns. It holds this runner and the block by
    // reference, so both must still be there when the stage calls it.
    auto answer = [this, &b, next](const std::string& typed) {
        // A name read back from the resume file keeps the box's rules like one typed.
        const std::string name = name_or_offered(within_name_rules(typed), state_.player_name);
        state_.player_name = name;
        // The name is recorded as the rules left it, so a replay gives the same one.
        open_->name = name;
        run_steps(b, next);
    };
    // Looked at before quiet_, so a rebuild counts a name as missed only when the entry has none.
    if (replaying_ && replaying_->name) {
        answer(*replaying_->name);
        return;
    }
    if (quiet_) {
        missed_ = true; // a rebuild never opens the box
        answer(state_.player_name);
        return;
    }
    static const engine::catalogue english;
    stage_.ask_text(engine::shown(words_ ? *words_ : english, engine::texts::name_prompt),
                    state_.player_name, answer);
}

std::string runner::filled(const std::string& text) const {
    return fill_in(text, state_.player_name, state::format_number(state_.followers));
}

void runner::tell_line(const std::string& id, const std::string& text) {
    // The text is kept unfilled beside the name and followers it was told with: "Hi {name}" stays
    // so in told_ while dialogue_ reads "Hi Ana". A later change of either leaves the line alone
    // until it is told again.
    told_ = {id, text, state_.player_name, state::format_number(state_.followers),
             words_ ? words_->language() : ""};
    dialogue_ = fill_in(said(id, text), told_.name, told_.followers);
}

void runner::run_step(const step& current) {
    state::game_state& s = state_;
    // Each kind of step does one thing; a kind with no handler here does not compile.
    std::visit(engine::every_kind{
                   [&](const steps::advance&) { s.current_frame += 1; },
                   [&](const steps::speaker& st) { character_ = st.key; },
                   [&](const steps::line& st) { tell_line(st.id, st.text); },
                   [&](const steps::variants& st) {
                       // No variant for the option leaves the line that was on display.
                       for (const variant& v : st.by_option)
                           if (v.option == state::whole(s.temp_choice)) {
                               // A variant without a speaker leaves the current one. The loop does
                               // not stop at a match, so of two variants for one option the later
                               // stands.
                               if (v.speaker)
                                   character_ = *v.speaker;
                               tell_line(v.id, v.text);
                           }
                   },
                   [&](const steps::backdrop& st) { stage_.set_backdrop(st.number); },
                   [&](const steps::stop_sound&) { stop_sound(); },
                   [&](const steps::play& st) { play(st.name, st.looped); },
                   [&](const steps::gain_followers&) { gain_random_followers(); },
                   [&](const steps::add_popularity& st) { s.popularity += st.amount; },
                   [&](const steps::offer_choices& st) {
                       // An option's index must be 0, 1 or 2, as it picks the label directly.
                       std::string* labels[] = {&s.choice_a, &s.choice_b, &s.choice_c};
                       for (const option& o : st.options)
                           *labels[o.index] = said(o.id, o.label);
                       offered_ = st.options;
                       stage_.show_choices(static_cast<int>(st.options.size()));
                   },
                   [&](const steps::look_picker& st) {
                       // A picker already open keeps its look: a player at look 2 is not sent back
                       // to 0 when the step runs again.
                       if (!look_picker_shown()) {
                           look_shown_ = 0;
                           stage_.show_look_picker();
                           tell_line(st.id, st.text);
                       }
                   },
                   [&](const steps::end_chapter&) {
                       left_the_stage_ = true;
                       // Raised before the save, so that after chapter 7 the state being saved
                       // already names chapter 8.
                       s.current_chapter += 1;
                       stage_.save_game(); // a failed save is told by the stage; the story goes on
                       stage_.show_advert();
                   },
                   [&](const steps::open_screen& st) {
                       left_the_stage_ = true;
                       stage_.open_screen(st.name);
                   },
                   [&](const steps::ask_name&) {}, // run_steps waits for the box
               },
               current);
}

void runner::notify(const std::string& text) {
    // Set even during a quiet rebuild, because the message is part of the state being rebuilt.
    state_.notification_message = text;
    if (!quiet_)
        stage_.show_notification();
    if (open_)
        open_->notes.push_back(text);
}

void runner::gain_random_followers() {
    // 3 to 8 new followers (a uniform draw, rounded to the nearest whole number, halves away
    // from zero) plus the popularity.
    const double drawn = std::round(draw(3, 8));
    // A draw of 5.5 rounds to 6, and with a popularity of 4 gives 10 followers. Rounding makes 3
    // and 8 half as likely as each number between them.
    const double gain = drawn + state_.popularity;
    state_.followers += gain;
    const std::string gained = "Gained Followers +{gain}";
    const std::string& shown =
        words_ ? words_->translate_plural("notification", gained, gained, gain) : gained;
    notify(fill_gain(shown, state::format_number(gain)));
}

double runner::draw(double low, double high) {
    // Recorded draws are used in order, one a call. Once they run out the stage draws instead,
    // which a quiet rebuild notes as missed.
    const bool recorded = replaying_ && next_draw_ < replaying_->draws.size();
    if (!recorded && quiet_)
        missed_ = true;
    // A recorded draw is one the game could have made: a file that says otherwise is held
    // to the range.
    const double value = recorded ? std::clamp(replaying_->draws[next_draw_++], low, high)
                                  : stage_.draw_uniform(low, high);
    // The value actually used is recorded, after any clamping, so an entry played again carries
    // its own full set of draws.
    if (open_)
        open_->draws.push_back(value);
    return value;
}

// A quiet rebuild leaves the stage's sound alone but still notes it, so its entries list the same
// sounds as when first played.
void runner::stop_sound() {
    if (!quiet_)
        stage_.stop_sound();
    (open_ ? open_->sounds : journal_.sounds).push_back("stop");
}

void runner::play(const std::string& name, bool looped) {
    if (!quiet_)
        stage_.play(name, looped);
    (open_ ? open_->sounds : journal_.sounds).push_back((looped ? "loop:" : "once:") + name);
}

} // namespace story
