// Plays the game headless the way a player would: taps through lines, picks options from a
// string of letters, chooses a look, types a name and closes the adverts. Used by
// `--autoplay`, `--render` and the tests.
#pragma once

#include "platform/headless/session.hpp"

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
};

// One line of the transcript: what a block or a press did.
struct transcript_line {
    int chapter = 0;
    int frame = 0;
    std::string what; // tap, reply, press
    std::string speaker;
    int backdrop = -1;
    std::string sounds;
    std::string notify;
    std::string text;
    std::string format() const;
};

class player_bot final : public game::journal {
  public:
    player_bot(headless::session& s, bot_options options);
    ~player_bot() override;

    // One move: a tap, a press, an answer to a box. False when there is nothing left to do
    // (the game ended, or the story reached its closing screen or a chapter not written yet).
    bool move();
    // Moves until `done` holds or the bot can go no further; false if it stalled.
    bool play_until(const std::function<bool()>& done, long long max_moves = 200000);

    const std::vector<transcript_line>& transcript() const { return transcript_; }
    const std::vector<std::string>& screens_passed() const { return screens_; }
    int chapters_ended() const { return chapters_ended_; }
    int last_block_frame() const { return last_frame_; }
    int last_ended_chapter() const { return last_ended_; }
    std::function<void(int chapter)> on_chapter_end;
    std::string stuck_reason;

    void block_ran(int chapter, int frame, const char* what) override;
    void pressed(int chapter, int frame, const std::string& what) override;
    void notified(const std::string& text) override { notes_.push_back(text); }

  private:
    void record(int chapter, int frame, const std::string& what, const std::string& text);
    void note_screen();
    bool press(const std::string& kind);

    headless::session& s_;
    bot_options options_;
    std::size_t next_pick_ = 0;
    std::size_t sound_mark_ = 0;
    std::vector<std::string> notes_;
    std::vector<transcript_line> transcript_;
    std::vector<std::string> screens_;
    int chapters_ended_ = 0;
    int last_frame_ = -1;
    int last_ended_ = 0;
    int looks_tapped_ = 0;
    long long idle_moves_ = 0;
};

} // namespace tools
