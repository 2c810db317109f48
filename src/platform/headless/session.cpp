/*
 * Drives a whole game from code: input is queued on the world, which then runs for the given
 * number of ticks. With 0 ticks the input stays queued until a later step.
 */
#include "platform/headless/session.hpp"

namespace headless {

session::session(game::game_data& data, const std::filesystem::path& save_file, std::uint64_t seed,
                 bool house_ads)
    : ads(house_ads && data.config.house_ads), random(seed),
      game_(data, audio, ads, links, random, save_file) {
    // Needs `game_` to be built already, as the world belongs to it.
    ads.attach(game_.world());
    game_.shell().set_voice(&voice);
}

void session::tap(double x, double y, int ticks_after) {
    world().queue(engine::tap_at(x, y));
    step(ticks_after);
}

void session::key(int code, int ticks_after) {
    world().queue(engine::key_press(code));
    step(ticks_after);
}

void session::type(const std::string& text, int ticks_after) {
    world().queue(engine::typed(text));
    step(ticks_after);
}

void session::step(int ticks) {
    // Stops early once the world has ended, so fewer ticks may run than were asked for.
    for (int i = 0; i < ticks && !world().ended(); ++i)
        world().step();
}

} // namespace headless
