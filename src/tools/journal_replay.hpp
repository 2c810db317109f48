// Plays a chapter's journal again on a fresh game: the chapter's screen opens on the state
// it started from, and every entry is played at the tick it happened, with the chance and
// the name it recorded. The state and the screen come out as they were.
#pragma once

#include "platform/headless/session.hpp"
#include "story/journal.hpp"

#include <string>

namespace tools {

// Replays `j` on `s` (a session of the same game data that has not started), and lets the
// chapter run until `ticks` of it have passed. Returns an empty string, or what went wrong.
std::string replay_journal(headless::session& s, const story::journal& j, long long ticks);

} // namespace tools
