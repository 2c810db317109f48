#include "tools/journal_replay.hpp"

#include "story/screen_names.hpp"

namespace tools {

namespace {
// Steps the game until the chapter has run `ticks` ticks; false if it left the screen.
bool run_to(headless::session& s, long long ticks) {
    while (s.story() && s.story()->ticks() < ticks && !s.world().ended())
        s.step();
    return s.story() != nullptr;
}
} // namespace

std::string replay_journal(headless::session& s, const story::journal& j, long long ticks) {
    const std::string screen = story::chapter_screen_name(j.chapter);
    if (!s.world().has_screen(screen))
        return "there is no chapter " + std::to_string(j.chapter);
    s.game().start_at(screen, j.start);
    for (const story::journal_entry& e : j.entries) {
        if (!run_to(s, e.at))
            return "the chapter ended before the entry at tick " + std::to_string(e.at);
        s.story()->replay(e);
        // The final frame opens the next screen; it takes effect with the next tick.
        if (e.frame > s.story()->data().end_frame)
            break;
    }
    run_to(s, ticks);
    return {};
}

} // namespace tools
