// Music and sound effects through SDL_mixer. Tracks (bgm_*) stream from disk, effects
// (sfx_*) are loaded once. With no sound device the game plays on silently, still keeping
// track of what would be playing.
#pragma once

#include "engine/late_files.hpp"
#include "engine/ports.hpp"
#include "platform/asset_paths.hpp"

#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class sdl_audio final : public engine::audio_port {
  public:
    explicit sdl_audio(const asset_paths& assets);
    ~sdl_audio() override;

    // SDL_mixer and the device open with the first sound or right after the first picture,
    // whichever comes first, so the first frame need not wait for them.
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
    // Tracks and effects are read from their files again (a writer changed some on disk);
    // the track that was playing starts again, looped.
    void forget_sounds();
    // Everything holds still while the game is away (a hidden page), and goes on after.
    void pause(bool paused);
    // Files of the data that arrive while the game plays (the browser's): a track asked for
    // before its file has arrived whole is waited for, never skipped. waiting_for() names
    // its file ("" when none is waited for); play_arrived() starts it once it is there.
    void set_late_files(const engine::late_files* late) { late_ = late; }
    std::string waiting_for() const;
    void play_arrived();

  private:
    struct mixer_library;
#define JADEKEY_MIXER_FUNCTIONS(X)                                                                 \
    X(Mix_Init)                                                                                    \
    X(Mix_Quit)                                                                                    \
    X(Mix_OpenAudio)                                                                               \
    X(Mix_CloseAudio)                                                                              \
    X(Mix_AllocateChannels)                                                                        \
    X(Mix_HaltMusic)                                                                               \
    X(Mix_HaltChannel)                                                                             \
    X(Mix_FreeMusic)                                                                               \
    X(Mix_FreeChunk)                                                                               \
    X(Mix_LoadMUS)                                                                                 \
    X(Mix_LoadWAV)                                                                                 \
    X(Mix_PlayMusic)                                                                               \
    X(Mix_PlayChannel)                                                                             \
    X(Mix_PlayingMusic)                                                                            \
    X(Mix_MasterVolume)                                                                            \
    X(Mix_VolumeMusic)                                                                             \
    X(Mix_Volume)                                                                                  \
    X(Mix_ReserveChannels)                                                                         \
    X(Mix_QuerySpec)                                                                               \
    X(Mix_QuickLoad_RAW)                                                                           \
    X(Mix_Playing)

    Mix_Music* music(const std::string& name);
    Mix_Chunk* chunk(const std::string& name);
    void apply_volumes();

    const asset_paths& assets_;
    std::unique_ptr<mixer_library> mix_; // loaded when the sound opens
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
    const engine::late_files* late_ = nullptr;
    std::string waited_track_; // asked for, its file not yet here
    bool waited_looped_ = false;
};

} // namespace platform
