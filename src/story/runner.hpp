// Plays one chapter: the frame on display, the option picked, the options on offer, the
// reply on its way. Views and tools ask it for the line and the options and answer with
// taps, choices and looks; it knows nothing of screens and objects, only the stage it is
// given. Everything it does is written to its journal.
#pragma once

#include "engine/catalogue.hpp"
#include "state/game_state.hpp"
#include "story/chapter_model.hpp"
#include "story/journal.hpp"
#include "story/stage.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace story {

class runner;

// Hears of each journal entry as it is written (for transcripts as the story plays).
class journal_listener {
  public:
    virtual ~journal_listener() = default;
    virtual void entry_written(const runner& r, const journal_entry& entry) = 0;
    // The player went back: the journal now holds only its first `kept` entries.
    virtual void journal_rewound(const runner& /*r*/, std::size_t /*kept*/) {}
};

// A line of the chapter so far, as the history lists it.
struct history_line {
    std::size_t keep = 0; // going back to it keeps this many journal entries
    std::string speaker;  // the speaker's key ("story" for narration)
    std::string text;     // the line, or the label of the option chosen
    bool choice = false;  // an option the player chose
};

class runner {
  public:
    // The reply shows this many ticks after the press.
    static constexpr int reply_wait_ticks = 10;

    runner(const chapter& data, state::game_state& state, stage& on);
    // The language the story is told in (nullptr: as the chapter file writes it); a change
    // tells the line on display, the options and the title card again in the new one.
    void set_words(const engine::catalogue* words);
    void set_listener(journal_listener* listener) { listener_ = listener; }

    // The chapter opens: sound stops and its track starts, an advert is loaded, the story
    // stands at the title card.
    void start();
    // A tap anywhere: runs the first block of the tap script that holds now. True if one ran.
    bool tap();
    // One tick of the game: the reply comes when its wait runs out.
    void tick();
    // The player presses option k (0 A, 1 B, 2 C) of the choice on display.
    void choose(int k);
    // The player taps the look picker: the next look shows, and is kept.
    void next_look();
    // The player presses Confirm under the look picker.
    void confirm_look();
    // The look before the one on display (a key or a pad going the other way round).
    void previous_look();

    // A posted photo: 3 to 8 new followers plus the popularity, and a notification that
    // says how many. The chapters' follower steps call it.
    void gain_random_followers();

    // Plays a journal entry again: the same action, with the draws and the name it recorded.
    // Replies are not played: they come by themselves when their wait runs out.
    void replay(const journal_entry& entry);

    // Going back. The chapter returns to where it stood after its first `keep` journal
    // entries: the state is rebuilt by playing those entries again, quietly, on the state the
    // chapter started from, with the chance and the name they recorded; the backdrop, the
    // buttons and the music come back as they were there; what came after is forgotten.
    void go_back(std::size_t keep);
    // Where one line back is (a number of entries to keep), or nothing at the title card.
    std::optional<std::size_t> one_line_back() const;
    // Going back is for a chapter still being played: once it has ended, the save is written.
    bool can_go_back() const { return !ended() && !journal_.entries.empty(); }
    // The chapter's lines so far, oldest first, with the options chosen.
    std::vector<history_line> history() const;
    // Picks up a chapter from a journal kept on disk: false, with nothing changed, when the
    // journal does not fit this chapter (another chapter, a frame or option it does not
    // have, a missing draw or name).
    bool resume(const story::journal& kept);
    // Whether `j` can be played on this chapter from its start state, entry by entry.
    static bool fits(const chapter& data, const story::journal& j, int looks);
    // Going back and picking up again play only the entries after the nearest snapshot: the
    // runner as it stood after a number of entries, kept every `entries` entries or a few
    // more (0 keeps none, and the whole journal is played again every time).
    void keep_snapshots_every(std::size_t entries);
    static constexpr std::size_t snapshot_spacing = 16;

    // The line on display: who speaks it, what it says (filled in), over which backdrop.
    struct line_view {
        std::string_view speaker;
        std::string_view text;
        int backdrop;
    };
    line_view line() const { return {character_, dialogue_, stage_.backdrop()}; }

    const chapter& data() const { return data_; }
    int number() const { return data_.number; }
    int frame() const;
    const std::string& character() const { return character_; } // the speaker's key
    const std::string& dialogue() const { return dialogue_; }   // the line, filled in
    // The line as the chapter writes it, before {name} and {followers} are filled in.
    const std::string& written_line() const { return told_.written; }
    // The id of the line on display, as the chapter file gives it ("" when it has none).
    const std::string& line_id() const { return told_.id; }
    const std::string& chapter_title() const { return chapter_title_; }
    const std::string& chapter_number() const { return chapter_number_; } // "Chapter 07"
    const state::game_state& state() const { return state_; }

    // The options of the choice on display (none when no choice waits).
    std::span<const option> options() const { return offered_; }
    const std::string& label(int k) const; // the label of button k, from the game state
    bool reply_pending() const { return reply_wait_ > 0; }
    bool look_picker_shown() const { return look_shown_ >= 0; }
    int look_shown() const { return look_shown_; }
    // The block a tap would run now, or nullptr.
    const block* block_for_tap() const;
    bool ended() const { return frame() > data_.end_frame; }

    long long ticks() const { return ticks_; }
    // The chapter's clock goes on from `at` when it is behind it: a chapter picked up again
    // (Continue, a live reload) keeps counting from where its journal left off, so the
    // ticks of its entries never go down. A reply set in this tick still waits its ten.
    void continue_clock(long long at);
    const story::journal& journal() const { return journal_; }
    // Counts every change to the journal (an entry written, a going back).
    std::size_t journal_changes() const { return changes_; }

  private:
    const block* first_holding(const std::vector<block>& script) const;
    void run(const block& b, journal_entry::kind what);
    void run_steps(const block& b, std::size_t from);
    void run_step(const step& s);
    void ask_name(const block& b, std::size_t next);
    void notify(const std::string& text);
    double draw(double low, double high);
    void stop_sound();
    void play(const std::string& name, bool looped);
    journal_entry begin_entry(journal_entry::kind what, int frame);
    void write_entry();
    std::string filled(const std::string& text) const;
    // The entry was told in another language than the story's now.
    bool retold(const journal_entry& e) const;
    // Puts the line with `id` and `text` on display, in the language of the story.
    void tell_line(const std::string& id, const std::string& text);
    void replay_at_once(const journal_entry& entry);
    void show_look(int look);
    std::vector<std::string> music_after(std::size_t entries) const;
    std::size_t first_showing(std::size_t line) const;

    // The runner between two entries, as playing the journal's first `entries` entries on
    // its start state leaves it, where no buttons, look picker or reply's wait stand.
    struct snapshot {
        std::size_t entries = 0;
        state::game_state state;
        std::string character, dialogue;
        told_text told;
        int backdrop = -1;
        std::vector<std::string> music; // the tracks looping
    };
    void take_snapshot();
    void note_outside_changes();
    const snapshot* snapshot_at_or_before(std::size_t entries) const;
    // Plays `j` quietly on a runner of its own; with `made`, in the words and over the
    // backdrop given, keeping its snapshots there.
    static bool played_through(const chapter& data, const story::journal& j, int looks,
                               const engine::catalogue* words, int backdrop, std::size_t spacing,
                               std::vector<snapshot>* made);

    const chapter& data_;
    state::game_state& state_;
    stage& stage_;
    journal_listener* listener_ = nullptr;

    std::string character_, dialogue_, chapter_title_, chapter_number_;
    told_text told_; // how the line on display was told
    const engine::catalogue* words_ = nullptr;
    // A text of the chapter in the language of the story.
    const std::string& said(std::string_view id, const std::string& text) const {
        return words_ && !id.empty() ? words_->translate(id, text) : text;
    }
    std::vector<option> offered_;
    int look_shown_ = -1; // the look the picker shows, -1 while there is no picker
    int reply_wait_ = 0;
    long long reply_set_at_ = -1;
    long long ticks_ = 0;

    story::journal journal_;
    std::optional<journal_entry> open_; // the entry being written
    const journal_entry* replaying_ = nullptr;
    std::size_t next_draw_ = 0;
    int start_backdrop_ = -1; // the screen's own, under the title card
    bool quiet_ = false;      // rebuilding: no sound, no notification, no listener
    bool missed_ = false;     // rebuilding: something was asked that the journal lacked
    std::size_t changes_ = 0;

    std::vector<snapshot> snapshots_; // by their entries, oldest first
    std::size_t snapshot_spacing_ = snapshot_spacing;
    // The state as the last entry left it: a change made to it from outside the story (the
    // studio's test key) is not in the journal, so no snapshot is taken after one until the
    // state is rebuilt from the journal alone.
    state::game_state left_;
    bool changed_outside_ = false;
    bool left_the_stage_ = false; // the block running opened a screen or ended the chapter
};

} // namespace story
