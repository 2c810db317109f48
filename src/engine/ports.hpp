// What the runtime needs of a platform besides drawing: sound, web links and adverts.
// The SDL platform implements these for players; the headless platform records them for tests.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class audio_port {
  public:
    virtual ~audio_port() = default;
    // Plays a music track or a sound effect, looped or once; other sounds keep playing.
    virtual void play(std::string_view name, bool looped) = 0;
    virtual void stop_all() = 0;
    virtual bool is_playing(std::string_view name) const = 0;
    // 0 silences every track and effect, 1 is full volume.
    virtual void set_master_gain(double gain) = 0;
    // The player's own levels (0 to 1) for the music and for the effects, under the master
    // gain: what is heard is their product.
    virtual void set_levels(double music, double effects) = 0;
};

class link_port {
  public:
    virtual ~link_port() = default;
    // Asks the system to open a web address; false when it could not.
    virtual bool open_url(const std::string& address) = 0;
};

class ads_port {
  public:
    virtual ~ads_port() = default;
    virtual void start(const std::string& ad_unit) = 0;
    virtual void load_interstitial() = 0;
    virtual void show_interstitial() = 0;
    virtual void remove_banner() = 0;
};

} // namespace engine
