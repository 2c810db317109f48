// Music and sound effects through SDL_mixer. Tracks (bgm_*) stream from disk, effects
// (sfx_*) are loaded once. With no sound device the game plays on silently, still keeping
// track of what would be playing.
#pragma once

#include "engine/ports.hpp"
#include "platform/asset_paths.hpp"

#include <SDL_mixer.h>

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
    std::vector<std::string> take_problems();
    // Tracks and effects are read from their files again (a writer changed some on disk);
    // the track that was playing starts again, looped.
    void forget_sounds();

  private:
    Mix_Music* music(const std::string& name);
    Mix_Chunk* chunk(const std::string& name);

    const asset_paths& assets_;
    bool device_ = false;
    bool opened_ = false;
    double gain_ = 1;
    std::map<std::string, Mix_Music*> tracks_;
    std::map<std::string, Mix_Chunk*> effects_;
    std::string current_track_;
    bool silent_track_playing_ = false;
    std::vector<std::string> problems_;
};

} // namespace platform
