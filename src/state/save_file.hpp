// The save file, savegame.ini: one section [save1] with the player's progress. Written only
// at the end of a chapter, atomically; read when the main menu opens and on Continue.
#pragma once

#include "state/game_state.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace state {

inline constexpr const char* save_section = "save1";

// Writes the 17 saved fields into `file`, keeping any other sections and keys it holds.
// False when the file could not be written; the old file is then untouched.
bool save_game(const game_state& s, const std::filesystem::path& file);
// Reads the saved fields back; each field the file lacks (or holds no number for) keeps
// its current value. A missing or damaged file changes nothing.
void load_game(game_state& s, const std::filesystem::path& file);

// How a name is written so that any text reads back exactly: backslash, line breaks, tabs
// and other control characters, and blanks at either end are escaped.
std::string escape_value(std::string_view text);
std::string unescape_value(std::string_view text);

// Whole numbers without fraction digits ("452"); reads "452" and "452.0" alike.
std::string format_number(double value);
std::optional<double> parse_number(std::string_view text);

// A stored number as a safe whole number (huge or odd values are clamped), for indexing
// pictures, choosing screens and showing counts.
long long whole(double value);
// A stored number as a sub-image index (a look, say); the picture wraps it to its count.
int sub_image_index(double value);

} // namespace state
