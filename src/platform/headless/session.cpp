/*
 * Plays the game against recorders instead of devices. Each input call hands the app one event,
 * then runs the ticks asked for before returning, so a caller can read the recorders straight
 * afterwards.
 */
#include "platform/headless/session.hpp"

namespace headless {

namespace {

game::app_options options_for(const std::filesystem::path& save_file, std::uint64_t seed) {
    game::app_options options;
    options.save_file = save_file;
    options.seed = seed;
    options.house_ads = false; // the recording ads show the studio's card when asked to
    return options;
}

game::app_ports ports_for(recording_audio& audio, recording_links& links, engine::ads_port& ads,
                          recording_voice& voice) {
    game::app_ports ports{audio, links};
    ports.ads = &ads;
    ports.voice = &voice;
    return ports;
}

} // namespace

// The recorders are declared before app_, so they exist when ports_for points at them and they
// outlive the app. The card needs both switches: house_ads true with data.config.house_ads false
// shows none. attach waits for the body because the world comes from app_.
session::session(game::game_data& data, const std::filesystem::path& save_file, std::uint64_t seed,
                 bool house_ads)
    : ads(house_ads && data.config.house_ads),
      app_(data, options_for(save_file, seed), ports_for(audio, links, ads, voice)) {
    ads.attach(world());
}

void session::tap(double x, double y, int ticks_after) {
    app_.take(engine::tap_at(x, y));
    step(ticks_after);
}

void session::click(double x, double y, int ticks_after) {
    app_.take(engine::pointer_tap_at(x, y));
    step(ticks_after);
}

void session::key(int code, int ticks_after) {
    app_.take(engine::key_press(code));
    step(ticks_after);
}

void session::type(const std::string& text, int ticks_after) {
    app_.take(engine::typed(text));
    step(ticks_after);
}

void session::step(int ticks) {
    app_.step(ticks);
}

} // namespace headless
