// Going back, the history and picking a chapter up again: readings and quiet replays of the
// runner's journal.
#include "story/empty_stage.hpp"
#include "story/line_text.hpp"
#include "story/runner.hpp"

#include <algorithm>
#include <limits>

namespace story {

namespace {

// The tracks looping after `sounds` were done to those in `playing`.
void follow(std::vector<std::string>& playing, const std::vector<std::string>& sounds) {
    for (const std::string& s : sounds) {
        if (s == "stop")
            playing.clear();
        else if (s.rfind("loop:", 0) == 0)
            playing.push_back(s.substr(5));
    }
}

bool shows_line(const journal_entry& e) {
    return e.what == journal_entry::kind::tap || e.what == journal_entry::kind::reply;
}

} // namespace

// Where the line that entry `line` shows first showed: a tap beside a choice's buttons, or
// on the look picker, runs the same block again and shows the same line.
std::size_t runner::first_showing(std::size_t line) const {
    const auto& entries = journal_.entries;
    std::size_t first = line;
    for (std::size_t k = line; k-- > 0;) {
        const journal_entry& e = entries[k];
        if (e.what == journal_entry::kind::look)
            continue;
        if (e.what != journal_entry::kind::tap || e.frame != entries[line].frame)
            break;
        first = k;
    }
    return first;
}

std::optional<std::size_t> runner::one_line_back() const {
    const auto& entries = journal_.entries;
    std::size_t last = entries.size();
    for (std::size_t k = entries.size(); k-- > 0;)
        if (shows_line(entries[k])) {
            last = k;
            break;
        }
    if (last == entries.size())
        return entries.empty() ? std::nullopt : std::optional<std::size_t>(0);
    const std::size_t first = first_showing(last);
    // A press since the line showed (an option, a look, Confirm): back to the line as it
    // stood before it, to choose again.
    const bool pressed_since =
        std::any_of(entries.begin() + static_cast<long>(last) + 1, entries.end(),
                    [](const journal_entry& e) { return !shows_line(e); });
    if (pressed_since)
        return first + 1;
    for (std::size_t k = first; k-- > 0;)
        if (shows_line(entries[k]))
            return first_showing(k) + 1;
    return 0; // the title card
}

bool runner::retold(const journal_entry& e) const {
    return !e.told.id.empty() && e.told.language != (words_ ? words_->language() : "");
}

std::vector<history_line> runner::history() const {
    std::vector<history_line> out;
    const auto& entries = journal_.entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const journal_entry& e = entries[i];
        if (e.what == journal_entry::kind::choose) {
            // Back to the choice as it first stood, to choose again.
            std::size_t keep = i;
            for (std::size_t k = i; k-- > 0;)
                if (shows_line(entries[k])) {
                    keep = first_showing(k) + 1;
                    break;
                }
            const std::string& text = e.text;
            out.push_back({keep, "player",
                           retold(e)         ? said(e.told.id, e.told.written)
                           : text.size() > 2 ? text.substr(2)
                                             : text,
                           true});
        } else if (shows_line(e) && first_showing(i) == i && !e.text.empty()) {
            // A line read in another language is listed in the one the story is told in now.
            out.push_back(
                {i + 1, e.speaker,
                 retold(e) ? fill_in(said(e.told.id, e.told.written), e.told.name, e.told.followers)
                           : e.text,
                 false});
        }
    }
    return out;
}

std::vector<std::string> runner::music_after(std::size_t count) const {
    count = std::min(count, journal_.entries.size());
    const snapshot* from = snapshot_at_or_before(count);
    std::vector<std::string> playing;
    if (from)
        playing = from->music;
    else
        follow(playing, journal_.sounds);
    for (std::size_t i = from ? from->entries : 0; i < count; ++i)
        follow(playing, journal_.entries[i].sounds);
    return playing;
}

const runner::snapshot* runner::snapshot_at_or_before(std::size_t entries) const {
    const auto after =
        std::upper_bound(snapshots_.begin(), snapshots_.end(), entries,
                         [](std::size_t n, const snapshot& s) { return n < s.entries; });
    return after == snapshots_.begin() ? nullptr : &*(after - 1);
}

void runner::keep_snapshots_every(std::size_t entries) {
    snapshot_spacing_ = entries;
    if (entries == 0)
        snapshots_.clear();
}

void runner::take_snapshot() {
    const auto& entries = journal_.entries;
    // Only where the screen is the backdrop and the line: there is nothing else to put back.
    if (snapshot_spacing_ == 0 || changed_outside_ || left_the_stage_ || open_ || ended() ||
        !offered_.empty() || look_picker_shown() || reply_wait_ > 0 || entries.empty() ||
        !shows_line(entries.back()))
        return;
    const std::size_t last = snapshots_.empty() ? 0 : snapshots_.back().entries;
    if (entries.size() < last + snapshot_spacing_)
        return;
    snapshot s;
    s.entries = entries.size();
    s.state = state_;
    s.character = character_;
    s.dialogue = dialogue_;
    s.told = told_;
    s.backdrop = stage_.backdrop();
    s.music = music_after(entries.size());
    snapshots_.push_back(std::move(s));
}

void runner::replay_at_once(const journal_entry& e) {
    if (e.what == journal_entry::kind::reply) {
        // The wait is not sat through again: the reply comes at once.
        reply_wait_ = 0;
        replaying_ = &e;
        next_draw_ = 0;
        if (const block* b = first_holding(data_.reply))
            run(*b, journal_entry::kind::reply);
        else
            missed_ = true;
        replaying_ = nullptr;
        return;
    }
    if (e.what == journal_entry::kind::tap && reply_wait_ > 0)
        reply_wait_ = 0; // a tap during the wait ran the next block; the reply was passed over
    replay(e);
}

void runner::go_back(std::size_t keep) {
    auto& entries = journal_.entries;
    keep = std::min(keep, entries.size());
    const std::vector<std::string> music_now = music_after(entries.size());

    // The nearest snapshot at or before `keep`; those after it show what is forgotten now.
    while (!snapshots_.empty() && snapshots_.back().entries > keep)
        snapshots_.pop_back();
    const snapshot* from = snapshots_.empty() ? nullptr : &snapshots_.back();
    const std::size_t first = from ? from->entries : 0;
    std::vector<journal_entry> again(std::make_move_iterator(entries.begin() + first),
                                     std::make_move_iterator(entries.begin() + keep));
    entries.resize(first);

    const double volume = state_.master_volume; // a setting, not the story's
    if (from) {
        state_ = from->state;
        character_ = from->character;
        dialogue_ = from->dialogue;
        told_ = from->told;
    } else {
        state_ = journal_.start;
        character_.clear();
        dialogue_.clear();
        told_ = {};
    }
    state_.master_volume = volume;
    offered_.clear();
    look_shown_ = -1;
    reply_wait_ = 0;
    reply_set_at_ = -1;
    stage_.clear_look_picker();
    stage_.clear_choices();
    stage_.clear_notifications();
    stage_.set_backdrop(from ? from->backdrop : start_backdrop_);
    // From here the state is the journal's alone, whatever was done to it from outside.
    left_ = state_;
    changed_outside_ = false;

    quiet_ = true;
    for (const journal_entry& e : again)
        replay_at_once(e);
    quiet_ = false;
    // The entries stay as they were first written, with their ticks, so that the journal
    // still plays again on a fresh game as it was lived.
    entries.resize(first);
    entries.insert(entries.end(), std::make_move_iterator(again.begin()),
                   std::make_move_iterator(again.end()));

    const std::vector<std::string> music = music_after(entries.size());
    if (music != music_now) {
        stage_.stop_sound();
        for (const std::string& track : music)
            stage_.play(track, true);
    }
    ++changes_;
    if (listener_)
        listener_->journal_rewound(*this, entries.size());
}

bool runner::fits(const chapter& data, const story::journal& j, int looks) {
    return played_through(data, j, looks, nullptr, -1, 0, nullptr);
}

bool runner::played_through(const chapter& data, const story::journal& j, int looks,
                            const engine::catalogue* words, int backdrop, std::size_t spacing,
                            std::vector<snapshot>* made) {
    if (j.chapter != data.number)
        return false;
    state::game_state scratch = j.start;
    empty_stage nowhere(looks);
    nowhere.set_backdrop(backdrop);
    runner r(data, scratch, nowhere);
    r.keep_snapshots_every(spacing);
    r.set_words(words);
    r.start();
    if (!(scratch == j.start))
        return false; // a start state the chapter's opening would not have made
    r.quiet_ = true;
    long long last_at = 0;
    for (const journal_entry& e : j.entries) {
        if (r.ended() || e.at < last_at || e.frame != r.frame())
            return false;
        last_at = e.at;
        switch (e.what) {
        case journal_entry::kind::tap:
            if (!r.block_for_tap() || r.block_for_tap()->frame != e.frame)
                return false;
            break;
        case journal_entry::kind::reply:
            if (!r.reply_pending())
                return false;
            break;
        case journal_entry::kind::choose:
            if (e.option < 0 || e.option >= static_cast<int>(r.options().size()))
                return false;
            break;
        case journal_entry::kind::look:
            if (!r.look_picker_shown() || e.option < 0 || e.option >= std::max(1, looks))
                return false;
            break;
        case journal_entry::kind::confirm:
            if (!r.look_picker_shown())
                return false;
            break;
        }
        const std::size_t before = r.journal_.entries.size();
        r.replay_at_once(e);
        if (r.missed_ || r.journal_.entries.size() != before + 1)
            return false;
    }
    if (made)
        *made = std::move(r.snapshots_);
    return true;
}

void runner::continue_clock(long long at) {
    if (at <= ticks_)
        return;
    if (reply_set_at_ == ticks_)
        reply_set_at_ = at;
    ticks_ = at;
}

bool runner::resume(const story::journal& kept) {
    // One quiet play of the journal proves it fits and leaves its snapshots, so the place
    // is rebuilt from the last of them.
    std::vector<snapshot> made;
    if (!played_through(data_, kept, std::max(1, stage_.looks()), words_, start_backdrop_,
                        snapshot_spacing_, &made))
        return false;
    journal_.start = kept.start;
    journal_.entries = kept.entries;
    snapshots_ = std::move(made);
    // Their music as this journal's own start and entries tell it.
    std::vector<std::string> playing;
    follow(playing, journal_.sounds);
    std::size_t told = 0;
    for (snapshot& s : snapshots_) {
        for (; told < s.entries; ++told)
            follow(playing, journal_.entries[told].sounds);
        s.music = playing;
    }
    go_back(kept.entries.size());
    if (!journal_.entries.empty())
        continue_clock(journal_.entries.back().at);
    // A reply that was on its way when the chapter was left comes as it would have.
    if (!journal_.entries.empty() && journal_.entries.back().what == journal_entry::kind::choose) {
        reply_wait_ = reply_wait_ticks;
        reply_set_at_ = ticks_;
    }
    return true;
}

} // namespace story
