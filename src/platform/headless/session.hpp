// The whole game with no window and no sound device: taps, keys and typed text are fed in
// by the caller, sounds, adverts and links are recorded, chance is seeded. Tests and the
// studio's tools play the game through this.
#pragma once

#include "game/app.hpp"
#include "game/house_ads.hpp"
#include "game/jade_game.hpp"
#include "platform/headless/recording_ports.hpp"

#include <filesystem>
#include <memory>

namespace headless {

// Records advert calls and, when house adverts are on, also shows the studio's card.
class recording_house_ads final : public engine::ads_port {
  public:
    explicit recording_house_ads(bool house) : house_(house) {}
    void attach(engine::world& w) { house_.attach(w); }
    void start(const std::string& ad_unit) override {
        log.start(ad_unit);
        house_.start(ad_unit);
    }
    void load_interstitial() override {
        log.load_interstitial();
        house_.load_interstitial();
    }
    void show_interstitial() override {
        log.show_interstitial();
        house_.show_interstitial();
    }
    void remove_banner() override {
        log.remove_banner();
        house_.remove_banner();
    }
    recording_ads log;

  private:
    game::house_ads house_;
};

class session {
  public:
    // `house_ads`: show the studio's card at chapter ends (as the desktop game does).
    session(game::game_data& data, const std::filesystem::path& save_file, std::uint64_t seed = 1,
            bool house_ads = false);

    game::app& app() { return app_; }
    game::jade_game& game() { return app_.game(); }
    engine::world& world() { return app_.world(); }
    state::game_state& state() { return game().state(); }
    // The chapter on screen, or nullptr.
    story::runner* story() { return game().playing().on_screen(); }

    void tap(double x, double y, int ticks_after = 1);
    // A mouse's click or a finger's tap, as the desktop and the browser give them (a
    // choice's buttons hold these back for their first quarter second).
    void click(double x, double y, int ticks_after = 1);
    void key(int code, int ticks_after = 1);
    void type(const std::string& text, int ticks_after = 1);
    void step(int ticks = 1);

    recording_audio audio;
    recording_house_ads ads;
    recording_links links;
    recording_voice voice;

  private:
    game::app app_;
};

} // namespace headless
