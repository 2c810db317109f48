// Plays the game headless the way a player would: taps through lines, picks options from a
// string of letters, chooses a look, types a name and closes the adverts. It reads what is
// on offer from the chapter's runner and answers with taps where a player would tap. Used by
// `--autoplay`, `--render` and the tests.
#pragma once

#include "platform/headless/session.hpp"
#include "story/journal.hpp"
#include "story/runner.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tools {

struct bot_options {
    std::string picks;               // one letter per choice met, in order; A when they run out
    std::optional<std::string> name; // typed into the name box; none keeps the default
    int look = 0;                    // taps on the look picker before Confirm
    bool hurry = false;              // tap during the ten ticks after a press instead of waiting
    bool continue_game = false;      // from the main menu: Continue instead of New Game
    bool keys = false;               // advance with Space and pick with 1, 2 and 3, no taps
    int back = 0; // once per chapter, halfway, go back this many lines and play on
};

class player_bot final : public story::journal_listener {
  public:
    player_bot(headless::session& s, bot_options options);
    ~player_bot() override;

    // One move: a tap, a press, an answer to a box. False when there is nothing left to do
    // (the game ended, or the story reached its closing screen or a chapter not written yet).
    bool move();
    // Moves until `done` holds or the bot can go no further; false if it stalled.
    bool play_until(const std::function<bool()>& done, long long max_moves = 200000);

    // The journals of the chapters played so far, the one on screen last (as it stands).
    const std::vector<story::journal>& journals() const { return journals_; }
    // The transcript of everything played so far, one line per journal entry.
    const std::vector<std::string>& transcript() const { return lines_; }
    const std::vector<std::string>& screens_passed() const { return screens_; }
    int chapters_ended() const { return chapters_ended_; }
    int last_ended_chapter() const { return last_ended_; }
    std::function<void(int chapter)> on_chapter_end;
    std::string stuck_reason;

    void entry_written(const story::runner& r, const story::journal_entry& entry) override;
    void journal_rewound(const story::runner& r, std::size_t kept) override;

  private:
    void note_screen();
    bool press(const std::string& kind);
    bool answer_overlay();
    void advance();
    bool go_back_once(const story::runner& story);

    headless::session& s_;
    bot_options options_;
    std::size_t next_pick_ = 0;
    std::vector<story::journal> journals_;
    std::vector<std::string> lines_;
    std::size_t sound_mark_ = 0; // the recorder's sound calls when the last line was written
    std::vector<std::string> screens_;
    int chapters_ended_ = 0;
    int last_ended_ = 0;
    int looks_tapped_ = 0;
    long long idle_moves_ = 0;
    int backed_in_chapter_ = 0; // the chapter where the bot last went back
};

} // namespace tools
