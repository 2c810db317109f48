// Live reload for writers: the chapters are read and checked again while the game runs.
// When they pass, they take the place of the ones in play, and the chapter on screen opens
// again on the state it started from and plays its journal back: the writer is back on the
// same line, or on the nearest earlier frame the new text still has. When they fail, a box
// lists the checker's messages and the game goes on with the chapters that last passed.
#pragma once

#include "engine/diagnostics.hpp"
#include "game/game_data.hpp"
#include "game/jade_game.hpp"
#include "story/chapter_checker.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace game {

// Where the chapters are read from, and how they are checked.
struct chapter_source {
    std::filesystem::path dir;
    std::string shown = "chapters"; // the folder as messages name it
    story::known_names names;
    const story::box_fit* fit = nullptr; // measures every line against the box, when given
};

struct reload_outcome {
    enum class result { reloaded, kept_old, waiting };
    result what = result::kept_old;
    std::vector<engine::diagnostic> problems; // errors and warnings, by file and line
    int chapter = 0;                          // the chapter on screen after it; 0: none
    int frame = 0;
    bool same_place = false; // back at the frame and tick it was at, the whole journal replayed
    // One line for the log: "chapters reloaded; chapter 3, frame 17, as before".
    std::string summary() const;
};

class live_reload {
  public:
    live_reload(jade_game& game, game_data& data, chapter_source source);

    // Reads and checks the chapters and, if they pass, plays them. While a box is open (the
    // name box, an advert) it waits, and poll() runs it when the box has closed.
    reload_outcome reload();
    // Runs a reload that waited, once no box is open; false when there was none to run.
    bool poll(reload_outcome& out);

  private:
    std::vector<engine::diagnostic> read(std::vector<story::chapter>& fresh) const;
    void replay(const story::journal& j, long long ticks, reload_outcome& out);

    jade_game& game_;
    game_data& data_;
    chapter_source source_;
    bool waiting_ = false;
};

} // namespace game
