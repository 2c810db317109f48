// The chapter starts, chapter_starts.ini beside savegame.ini: the saved fields as they stood
// when the story reached each chapter, and whether the story has been finished. Once it has,
// the main menu offers every chapter to play again from its title card with the scores it had
// then. The save itself never hears of a chapter played again; this file is all a replay
// reads, and nothing a replay does is written to it.
#pragma once

#include "engine/file_lock.hpp"
#include "engine/file_writer.hpp"
#include "state/game_state.hpp"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace state {

inline constexpr const char* chapter_starts_file_name = "chapter_starts.ini";

// The saved fields as a chapter found them: the name and the 16 saved numbers.
struct chapter_start {
    std::string player_name;
    std::map<std::string, double, std::less<>> numbers; // by the save's keys
    friend bool operator==(const chapter_start&, const chapter_start&) = default;
};

// What the file holds, and its text (sealed by an integrity line, as the resume file is).
struct chapter_starts_record {
    bool finished = false;
    std::map<int, chapter_start> starts; // by chapter number
};
std::string chapter_starts_text(const chapter_starts_record& r);
// Reads `text` back: every chapter whose values are whole and complete is kept, and so is the
// finished mark; `damage` says what was wrong ("" when the file is whole).
chapter_starts_record parse_chapter_starts(const std::string& text, std::string& damage);

// Keeps the file for the game: read when the main menu opens, written as the story reaches a
// chapter and when it ends.
class chapter_starts {
  public:
    explicit chapter_starts(std::filesystem::path file, engine::file_writer writer = {})
        : file_(std::move(file)), writer_(std::move(writer)) {}
    const std::filesystem::path& file() const { return file_; }
    // Writes only while this copy of the game holds the save folder's lock.
    void hold(const engine::file_lock* lock) { lock_ = lock; }

    // What a load met: the damage ("" for none) and where the damaged file is kept.
    struct reading {
        std::string damage;
        std::filesystem::path kept_as;
    };
    // Reads the file again. A damaged one is copied aside whole (never over another file)
    // and what still reads well of it is written back, so nothing of it is lost.
    reading load();
    // What a load met that the player has not been told yet (a file that stays unreadable
    // is told once a session).
    std::optional<reading> take_untold() { return std::exchange(untold_, std::nullopt); }

    // The story reached `chapter` with these saved fields.
    void reached(int chapter, const game_state& s);
    // The last chapter ended: the story is finished, for good.
    void finish();
    bool finished() const { return record_.finished; }
    // Sets the saved fields of `into` as `chapter` found them; false when it was never
    // kept.
    bool start_of(int chapter, game_state& into) const;
    const chapter_starts_record& record() const { return record_; }
    int writes() const { return writes_; }

  private:
    reading read_file();
    bool may_write() const { return !file_.empty() && !blocked_ && (!lock_ || lock_->held()); }
    void write();

    std::filesystem::path file_;
    engine::file_writer writer_;
    const engine::file_lock* lock_ = nullptr;
    chapter_starts_record record_;
    bool loaded_ = false;
    bool blocked_ = false; // a file in the way that is not ours, or damaged and not kept aside
    int writes_ = 0;
    std::optional<reading> untold_;
    bool unreadable_told_ = false;
};

// The chapter played again from the chapter list (0 while the story itself is played), and
// whether its end leads back to the list.
struct replay_state {
    int chapter = 0;
    int back_to_list_at = 0; // the chapter whose row the list opens on again; 0: closed
};

} // namespace state
