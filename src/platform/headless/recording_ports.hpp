// Ports that record what the game asks of them, for tests and the studio's tools.
#pragma once

#include "engine/ports.hpp"
#include "shell/voice_port.hpp"

#include <string>
#include <vector>

namespace headless {

// Keeps a log of sound calls ("stop", "loop:bgm_menu", "once:sfx_button", "gain:0") and
// what would be playing. A track played once is taken to play until stopped.
class recording_audio final : public engine::audio_port {
  public:
    void play(std::string_view name, bool looped) override {
        calls.push_back((looped ? "loop:" : "once:") + std::string(name));
        if (name.rfind("bgm_", 0) == 0)
            track = std::string(name);
    }
    void stop_all() override {
        calls.push_back("stop");
        track.clear();
    }
    bool is_playing(std::string_view name) const override {
        return !track.empty() && track == name;
    }
    void set_master_gain(double g) override {
        gain = g;
        calls.push_back(g == 0 ? "gain:0" : g == 1 ? "gain:1" : "gain:" + std::to_string(g));
    }
    // Kept apart from `calls`: the player's levels are not something the story does.
    void set_levels(double music, double effects) override {
        music_level = music;
        effects_level = effects;
    }

    std::vector<std::string> calls;
    std::string track;
    double gain = 1;
    double music_level = 1;
    double effects_level = 1;
};

class recording_ads final : public engine::ads_port {
  public:
    void start(const std::string& ad_unit) override { calls.push_back("start:" + ad_unit); }
    void load_interstitial() override { calls.push_back("load"); }
    void show_interstitial() override { calls.push_back("show"); }
    void remove_banner() override { calls.push_back("remove_banner"); }
    std::vector<std::string> calls;
};

class recording_links final : public engine::link_port {
  public:
    bool open_url(const std::string& address) override {
        opened.push_back(address);
        return opens;
    }
    std::vector<std::string> opened;
    bool opens = true; // false: the system has no way to open a page
};

// Writes down what the game would say aloud, in order; it says each at once.
class recording_voice final : public shell::voice_port {
  public:
    void say(const std::string& text, int rate) override {
        said.push_back(text);
        last_rate = rate;
    }
    void hush() override { ++hushed; }
    bool speaking() const override { return false; }
    void set_language(const std::string& l) override { language = l; }

    std::vector<std::string> said;
    std::string language;
    int last_rate = 0;
    int hushed = 0;
};

} // namespace headless
