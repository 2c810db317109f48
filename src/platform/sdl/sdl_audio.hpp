// Music and sound effects through SDL_mixer. Tracks (bgm_*) stream from disk, effects
// (sfx_*) are loaded once. With no sound device the game plays on silently, still keeping
// track of what would be playing.
#pragma once

#include "engine/ports.hpp"
#include "platform/asset_paths.hpp"

#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace platform {

class sdl_audio final : public engine::audio_port {
  public:
    explicit sdl_audio(const asset_paths& assets);
    ~sdl_audio() override;

    // The device opens with the first sound, so the first frame need not wait for it.
    void open();
    void play(std::string_view name, bool looped) override;
    void stop_all() override;
    bool is_playing(std::string_view name) const override;
    void set_master_gain(double gain) override;
    void set_levels(double music, double effects) override;
    // A spoken line: 16-bit mono samples at `rate` a second, on a channel of its own at the
    // effects' level. It cuts off the line before it.
    void play_voice(const std::vector<std::int16_t>& samples, int rate);
    void stop_voice();
    bool voice_playing() const;
    std::vector<std::string> take_problems();

  private:
    Mix_Music* music(const std::string& name);
    Mix_Chunk* chunk(const std::string& name);
    void apply_volumes();

    const asset_paths& assets_;
    bool device_ = false;
    bool opened_ = false;
    double gain_ = 1;
    double music_level_ = 1;
    double effects_level_ = 1;
    Mix_Chunk* voice_ = nullptr;
    std::vector<Uint8> voice_samples_; // the voice chunk plays from these
    std::map<std::string, Mix_Music*> tracks_;
    std::map<std::string, Mix_Chunk*> effects_;
    std::string current_track_;
    bool silent_track_playing_ = false;
    std::vector<std::string> problems_;
};

} // namespace platform
