// The save file, savegame.ini: one section [save1] with the player's progress. Written only
// at the end of a chapter, atomically; read when the main menu opens and on Continue.
#pragma once

#include "engine/file_lock.hpp"
#include "engine/file_writer.hpp"
#include "engine/ini_file.hpp"
#include "state/game_state.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace state {

inline constexpr const char* save_section = "save1";
// The integrity line: a checksum over the 17 saved values, in a section of its own that
// older files simply lack.
inline constexpr const char* check_section = "save1_check";
inline constexpr const char* check_key = "sum";
// A save is a few hundred bytes; a long name makes it a few kilobytes.
inline constexpr std::size_t largest_save_bytes = 1 << 20;

// What became of a save.
struct save_result {
    bool saved = false;
    std::string problem;             // why not, in words for the player
    std::filesystem::path put_aside; // a damaged file found in the way was kept here
    explicit operator bool() const { return saved; }
};

// What a load found.
struct load_result {
    bool loaded = false;             // the fields now hold a save
    bool from_backup = false;        // ... the one kept from before the last save
    std::string damage;              // what was wrong with a damaged save, if one was met
    std::filesystem::path put_aside; // where the damaged save is kept now
};

// The files beside the save: the lock that lets one copy of the game write at a time, the
// previous good save, and the name a damaged save is kept under (`n` from 1 up, so no
// earlier copy is ever written over).
std::filesystem::path lock_file_for(const std::filesystem::path& save);
std::filesystem::path backup_file_for(const std::filesystem::path& save);
std::filesystem::path damaged_file_for(const std::filesystem::path& save, int n);

// Writes the 17 saved fields into `file`, keeping any other sections and keys it holds,
// with the integrity line. The previous good save is kept as the backup; a damaged file in
// the way is put aside first (and nothing is written if that fails). `held`: this copy of
// the game holds the save folder's lock; without it the lock is taken for the write.
save_result save_game(const game_state& s, const std::filesystem::path& file,
                      const engine::file_lock* held = nullptr,
                      const engine::file_writer& writer = {});
// Reads the saved fields back; each field the file lacks keeps its current value. A file
// that is not a whole save of the game's own writing changes nothing: it is put aside
// (when this copy may write, see save_game) and the backup is read instead.
load_result load_game(game_state& s, const std::filesystem::path& file,
                      const engine::file_lock* held = nullptr);

// Empty when `text` reads back as a whole save (or holds no save at all); otherwise what is
// wrong with it: a cut-off line, a value that is not a whole number or out of the range the
// game saves, an integrity line that does not match or is cut off, or an older save (one
// without the integrity line) that stops part-way through its values. `ini` is the parsed
// text.
std::string save_damage(const std::string& text, const engine::ini_file& ini);
// True when `ini` holds all 17 saved keys.
bool save_is_complete(const engine::ini_file& ini);
// The integrity line's value for the 17 values as they stand in `ini`.
std::string save_checksum(const engine::ini_file& ini);

// How a name is written so that any text reads back exactly: backslash, line breaks, tabs
// and other control characters, and blanks at either end are escaped.
std::string escape_value(std::string_view text);
std::string unescape_value(std::string_view text);

// The numbers a save holds are whole and kept within this bound, so each reads back exactly
// and sums of them stay exact in play.
inline constexpr double largest_saved_number = 1e15;
double saved_value(double value);

// Whole numbers without fraction digits ("452"); reads "452" and "452.0" alike.
std::string format_number(double value);
std::optional<double> parse_number(std::string_view text);

// A stored number as a safe whole number (huge or odd values are clamped), for indexing
// pictures, choosing screens and showing counts.
long long whole(double value);
// A stored number as a sub-image index (a look, say); the picture wraps it to its count.
int sub_image_index(double value);

} // namespace state
