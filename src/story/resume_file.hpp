// The resume file, resume.ini beside savegame.ini: the journal of the chapter being played,
// so that Continue can bring the player back to the very line they left. It is written
// with the save's own safe writer; a file that is damaged, of another chapter, or that does
// not start from what the save holds is not used, and Continue opens the saved chapter at
// its title card as ever.
#pragma once

#include "engine/background_writer.hpp"
#include "engine/file_lock.hpp"
#include "engine/file_writer.hpp"

#include "state/game_state.hpp"
#include "story/journal.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace story {

inline constexpr const char* resume_file_name = "resume.ini";

// The file's text, closed by an integrity line, and the journal read back from it (nothing
// when it is damaged, or its integrity line is missing or does not match). Only
// what a replay needs is kept: what each entry was, when, at which frame, with which
// option, draws and name; what it showed is rebuilt by playing it again.
std::string resume_text(const journal& j);
std::optional<journal> parse_resume(const std::string& text);

// The saved fields of the state the journal started from are those of `saved`.
bool starts_from_save(const journal& j, const state::game_state& saved);

// Keeps the resume file up to date for the chapter on screen: a change is written once the
// story has stood still for a moment (a burst of taps costs one write), and at once when the
// window loses focus and on every way out. The game's thread only brings the new entries'
// text up to date; sealing and writing it can go to a thread of their own.
class resume_keeper {
  public:
    // Ticks without a change before the file is written.
    static constexpr long long quiet_ticks = 20;

    explicit resume_keeper(std::filesystem::path file, engine::file_writer writer = {});
    const std::filesystem::path& file() const { return writer_.file(); }
    // From now on the file is sealed and written off the game's thread; reading it back
    // waits for what is on its way, and so does the keeper's end.
    void write_in_background() { writer_.use_own_thread(); }
    // Returns once every write asked for is in place.
    void settle() { writer_.wait(); }

    // The journal of the chapter on screen (nullptr when it goes).
    void follow(const journal* j);
    // It changed at chapter tick `now`.
    void changed(long long now);
    // Chapter tick `now`: writes a change that has stood still long enough.
    void tick(long long now);
    // Writes a change now, and waits for it to reach the disk (the window loses focus, the
    // chapter is left, the game ends): a place written earlier without waiting is written
    // again so that it is on the disk too.
    void flush() { write(engine::write_depth::to_disk); }
    // Writes only while this copy of the game holds the save folder's lock: a second copy
    // leaves the place of the first alone, as it leaves its save.
    void hold(const engine::file_lock* lock) { lock_ = lock; }
    int writes() const { return writes_; }
    // A new game over a story in progress: the place kept for Continue stays as it is until
    // the new story's first chapter ends (the save is written), or Continue is pressed.
    void keep_old_place() { old_place_kept_ = true; }
    // The save was written at a chapter's end.
    void saved() { old_place_kept_ = false; }

    // On Continue, with the save just loaded: holds the file's journal for the chapter
    // about to open if it belongs to it. False when there is none to pick up.
    bool prepare(const state::game_state& loaded);
    // The journal held for `chapter`, once.
    std::optional<journal> take(int chapter);
    // There is a chapter in progress to pick up from this save.
    bool has_progress(const state::game_state& loaded);

  private:
    std::optional<journal> read();
    void write(engine::write_depth depth);

    // What the file holds of an entry, and where its text ends.
    struct written_entry {
        journal_entry::kind what;
        long long at;
        int frame;
        int option;
        std::vector<double> draws;
        std::optional<std::string> name;
        std::size_t end;
        bool same(const journal_entry& e) const;
    };
    // The text of the entries last written, so that a write makes only the new ones.
    struct text_cache {
        std::vector<written_entry> entries;
        std::string entries_text;
        // The file's text before its integrity line.
        std::string body_of(const journal& j);
    };

    engine::background_writer writer_;
    const journal* following_ = nullptr;
    const engine::file_lock* lock_ = nullptr;
    bool dirty_ = false;
    bool unsynced_ = false; // written, but not waited for on its way to the disk
    bool old_place_kept_ = false;
    long long changed_at_ = 0;
    int writes_ = 0;
    std::optional<journal> held_;
    text_cache kept_;
};

} // namespace story
