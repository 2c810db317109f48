// Going back, the history and picking a chapter up again: readings and quiet replays of the
// runner's journal.
#include "story/runner.hpp"

#include <algorithm>
#include <limits>

namespace story {

namespace {

bool shows_line(const journal_entry& e) {
    return e.what == journal_entry::kind::tap || e.what == journal_entry::kind::reply;
}

// A stage that shows nothing, for checking a journal against a chapter.
class empty_stage final : public stage {
  public:
    explicit empty_stage(int looks) : looks_(looks) {}
    void set_backdrop(int number) override { backdrop_ = number; }
    int backdrop() const override { return backdrop_; }
    void stop_sound() override {}
    void play(const std::string&, bool) override {}
    void show_choices(int) override {}
    void clear_choices() override {}
    void show_look_picker() override {}
    void clear_look_picker() override {}
    int looks() const override { return looks_; }
    void show_notification() override {}
    void ask_text(const std::string&, const std::string& current,
                  std::function<void(const std::string&)> answer) override {
        answer(current);
    }
    double draw_uniform(double low, double) override { return low; }
    void load_advert() override {}
    void show_advert() override {}
    bool save_game() override { return true; }
    void open_screen(const std::string&) override {}

  private:
    int looks_;
    int backdrop_ = -1;
};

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
            out.push_back({keep, "player", text.size() > 2 ? text.substr(2) : text, true});
        } else if (shows_line(e) && first_showing(i) == i && !e.text.empty()) {
            out.push_back({i + 1, e.speaker, e.text, false});
        }
    }
    return out;
}

std::vector<std::string> runner::music_after(std::size_t count) const {
    std::vector<std::string> playing;
    auto follow = [&playing](const std::vector<std::string>& sounds) {
        for (const std::string& s : sounds) {
            if (s == "stop")
                playing.clear();
            else if (s.rfind("loop:", 0) == 0)
                playing.push_back(s.substr(5));
        }
    };
    follow(journal_.sounds);
    for (std::size_t i = 0; i < count && i < journal_.entries.size(); ++i)
        follow(journal_.entries[i].sounds);
    return playing;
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
    std::vector<journal_entry> kept = journal_.entries;
    keep = std::min(keep, kept.size());
    kept.resize(keep);
    const std::vector<std::string> music_now = music_after(journal_.entries.size());

    const double volume = state_.master_volume; // a setting, not the story's
    state_ = journal_.start;
    state_.master_volume = volume;
    character_.clear();
    dialogue_.clear();
    written_line_.clear();
    line_id_.clear();
    offered_.clear();
    look_shown_ = -1;
    reply_wait_ = 0;
    reply_set_at_ = -1;
    stage_.clear_look_picker();
    stage_.clear_choices();
    stage_.clear_notifications();
    stage_.set_backdrop(start_backdrop_);

    journal_.entries.clear();
    quiet_ = true;
    for (const journal_entry& e : kept)
        replay_at_once(e);
    quiet_ = false;
    // The entries stay as they were first written, with their ticks, so that the journal
    // still plays again on a fresh game as it was lived.
    journal_.entries = std::move(kept);

    const std::vector<std::string> music = music_after(journal_.entries.size());
    if (music != music_now) {
        stage_.stop_sound();
        for (const std::string& track : music)
            stage_.play(track, true);
    }
    ++changes_;
    if (listener_)
        listener_->journal_rewound(*this, journal_.entries.size());
}

bool runner::fits(const chapter& data, const story::journal& j, int looks) {
    if (j.chapter != data.number)
        return false;
    state::game_state scratch = j.start;
    empty_stage nowhere(looks);
    runner r(data, scratch, nowhere);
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
    if (!fits(data_, kept, std::max(1, stage_.looks())))
        return false;
    journal_.start = kept.start;
    journal_.entries = kept.entries;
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
