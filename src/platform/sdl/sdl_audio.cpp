#include "platform/sdl/sdl_audio.hpp"

#include "engine/file_read.hpp"
#include "platform/sdl/run_time_library.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {
// The voice has channel 0 to itself: effects never take it.
constexpr int voice_channel = 0;

int mixer_volume(double level) {
    return static_cast<int>(std::lround(std::clamp(level, 0.0, 1.0) * MIX_MAX_VOLUME));
}
} // namespace

// SDL_mixer is opened when the first sound is near, not when the game starts: it brings a
// score of codec and synthesiser libraries with it, and mapping them is most of what the
// window's first frame would otherwise wait for.
struct sdl_audio::mixer_library {
    void* handle = nullptr;
#define JADEKEY_MIXER_FUNCTION(name) decltype(&::name) name = nullptr;
    JADEKEY_MIXER_FUNCTIONS(JADEKEY_MIXER_FUNCTION)
#undef JADEKEY_MIXER_FUNCTION

    // False, with SDL_GetError() saying why, when the library or one of its functions is
    // not to be had.
    bool load() {
#if defined(__EMSCRIPTEN__)
        // The browser build links the library in; there is nothing to map.
#define JADEKEY_MIXER_FUNCTION(fn) fn = &::fn;
        JADEKEY_MIXER_FUNCTIONS(JADEKEY_MIXER_FUNCTION)
#undef JADEKEY_MIXER_FUNCTION
        return true;
#else
        run_time_library opened(
            library_file("SDL2_mixer.dll", "libSDL2_mixer-2.0.0.dylib", "libSDL2_mixer-2.0.so.0"),
            "sound");
        handle = opened.handle();
#define JADEKEY_MIXER_FUNCTION(fn) opened.take(fn, #fn);
        JADEKEY_MIXER_FUNCTIONS(JADEKEY_MIXER_FUNCTION)
#undef JADEKEY_MIXER_FUNCTION
        return opened.problem().empty();
#endif
    }
    ~mixer_library() {
        if (handle)
            SDL_UnloadObject(handle);
    }
};

sdl_audio::sdl_audio(const asset_paths& assets) : assets_(assets) {}

void sdl_audio::open() {
    if (opened_)
        return;
    opened_ = true;
    mix_ = std::make_unique<mixer_library>();
    if (!mix_->load()) {
        problems_.push_back(std::string("the sound library did not load, playing on without "
                                        "sound: ") +
                            SDL_GetError());
        mix_.reset();
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return;
    mix_->Mix_Init(MIX_INIT_OGG);
    device_ = mix_->Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (device_) {
        mix_->Mix_AllocateChannels(8);
        mix_->Mix_ReserveChannels(1); // the voice's
        set_master_gain(gain_);
    } else {
        // No sound device: play on silently, and let the audio system go (it would keep
        // looking for devices in the background).
        mix_->Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

sdl_audio::~sdl_audio() {
    if (device_) {
        mix_->Mix_HaltMusic();
        mix_->Mix_HaltChannel(-1);
    }
    if (voice_)
        mix_->Mix_FreeChunk(voice_);
    for (auto& [n, m] : tracks_)
        if (m)
            mix_->Mix_FreeMusic(m);
    for (auto& [n, c] : effects_)
        if (c)
            mix_->Mix_FreeChunk(c);
    if (device_)
        mix_->Mix_CloseAudio();
    if (device_)
        mix_->Mix_Quit();
}

namespace {
// A track of the game is a few megabytes at most.
constexpr std::size_t largest_sound_bytes = 64u << 20;
} // namespace

Mix_Music* sdl_audio::music(const std::string& name) {
    auto it = tracks_.find(name);
    if (it != tracks_.end())
        return it->second;
    const auto file = assets_.music(name);
    // A pipe or a device in a track's place is refused before the library could wait on it.
    if (const std::string why = engine::regular_file_problem(file, largest_sound_bytes);
        !why.empty()) {
        problems_.push_back(file.string() + ": " + why);
        tracks_[name] = nullptr;
        return nullptr;
    }
    Mix_Music* m = mix_->Mix_LoadMUS(file.c_str());
    if (!m)
        problems_.push_back(file.string() + ": cannot load the track (" + SDL_GetError() + ")");
    tracks_[name] = m;
    return m;
}

Mix_Chunk* sdl_audio::chunk(const std::string& name) {
    auto it = effects_.find(name);
    if (it != effects_.end())
        return it->second;
    const auto file = assets_.sound(name);
    if (const std::string why = engine::regular_file_problem(file, largest_sound_bytes);
        !why.empty()) {
        problems_.push_back(file.string() + ": " + why);
        effects_[name] = nullptr;
        return nullptr;
    }
    Mix_Chunk* c = mix_->Mix_LoadWAV(file.c_str());
    if (!c)
        problems_.push_back(file.string() + ": cannot load the sound (" + SDL_GetError() + ")");
    effects_[name] = c;
    return c;
}

void sdl_audio::play(std::string_view name_view, bool looped) {
    open();
    const std::string name(name_view);
    const bool is_track = name.rfind("bgm_", 0) == 0;
    if (!device_) {
        if (is_track) {
            current_track_ = name;
            silent_track_playing_ = looped; // a track played once is taken as over at once
        }
        return;
    }
    if (const engine::late_file* late =
            late_ ? late_->find(is_track ? assets_.music(name) : assets_.sound(name)) : nullptr;
        late && late->now != engine::late_file::state::here) {
        if (is_track) { // what played before gives way, as it would to this track
            mix_->Mix_HaltMusic();
            current_track_ = name;
            waited_track_ = name;
            waited_looped_ = looped;
        }
        return;
    }
    if (is_track) {
        waited_track_.clear();
        if (Mix_Music* m = music(name)) {
            mix_->Mix_PlayMusic(m, looped ? -1 : 1);
            current_track_ = name;
        }
    } else if (Mix_Chunk* c = chunk(name)) {
        mix_->Mix_PlayChannel(-1, c, looped ? -1 : 0);
    }
}

std::string sdl_audio::waiting_for() const {
    if (waited_track_.empty() || !late_)
        return {};
    const engine::late_file* f = late_->find(assets_.music(waited_track_));
    return f && f->now != engine::late_file::state::here ? f->path : std::string();
}

void sdl_audio::play_arrived() {
    if (waited_track_.empty() || !waiting_for().empty())
        return;
    const std::string name = std::exchange(waited_track_, {});
    play(name, waited_looped_);
}

void sdl_audio::stop_all() {
    waited_track_.clear();
    current_track_.clear();
    silent_track_playing_ = false;
    if (!device_)
        return;
    mix_->Mix_HaltMusic();
    mix_->Mix_HaltChannel(-1);
}

bool sdl_audio::is_playing(std::string_view name) const {
    if (name != current_track_)
        return false;
    if (name == waited_track_)
        return true; // the game holds still until it has arrived and plays
    return device_ ? mix_->Mix_PlayingMusic() != 0 : silent_track_playing_;
}

void sdl_audio::set_master_gain(double gain) {
    gain_ = gain;
    apply_volumes();
}

void sdl_audio::set_levels(double music, double effects) {
    music_level_ = music;
    effects_level_ = effects;
    apply_volumes();
}

void sdl_audio::apply_volumes() {
    if (!device_)
        return;
    // The master volume reaches the effects only; music has a volume of its own. The
    // player's levels sit under the master gain: on the music, and on every channel.
    mix_->Mix_MasterVolume(mixer_volume(gain_));
    mix_->Mix_VolumeMusic(mixer_volume(gain_ * music_level_));
    mix_->Mix_Volume(-1, mixer_volume(effects_level_));
}

void sdl_audio::play_voice(const std::vector<std::int16_t>& samples, int rate) {
    open();
    if (!device_ || samples.empty())
        return;
    stop_voice();
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (mix_->Mix_QuerySpec(&frequency, &format, &channels) == 0)
        return;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, rate, format, static_cast<Uint8>(channels),
                          frequency) < 0) {
        problems_.push_back(std::string("cannot convert the voice for the sound device (") +
                            SDL_GetError() + ")");
        return;
    }
    const int bytes = static_cast<int>(samples.size() * sizeof(std::int16_t));
    cvt.len = bytes;
    voice_samples_.assign(static_cast<std::size_t>(bytes) * static_cast<std::size_t>(cvt.len_mult),
                          0);
    std::copy_n(reinterpret_cast<const Uint8*>(samples.data()), bytes, voice_samples_.begin());
    cvt.buf = voice_samples_.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0)
        return;
    voice_samples_.resize(static_cast<std::size_t>(cvt.len_cvt));
    voice_ =
        mix_->Mix_QuickLoad_RAW(voice_samples_.data(), static_cast<Uint32>(voice_samples_.size()));
    if (voice_)
        mix_->Mix_PlayChannel(voice_channel, voice_, 0);
}

void sdl_audio::stop_voice() {
    if (device_)
        mix_->Mix_HaltChannel(voice_channel);
    if (voice_)
        mix_->Mix_FreeChunk(voice_); // the samples stay ours
    voice_ = nullptr;
}

bool sdl_audio::voice_playing() const {
    return device_ && voice_ && mix_->Mix_Playing(voice_channel) != 0;
}

void sdl_audio::forget_sounds() {
    const std::string track = current_track_;
    const bool was_playing = is_playing(track);
    if (device_) {
        mix_->Mix_HaltMusic();
        mix_->Mix_HaltChannel(-1);
    }
    // Anything loaded came through the library, so it is there to free it.
    for (auto& [n, m] : tracks_)
        if (m && mix_)
            mix_->Mix_FreeMusic(m);
    tracks_.clear();
    for (auto& [n, c] : effects_)
        if (c && mix_)
            mix_->Mix_FreeChunk(c);
    effects_.clear();
    if (was_playing)
        play(track, true);
}

std::vector<std::string> sdl_audio::take_problems() {
    std::vector<std::string> out;
    out.swap(problems_);
    return out;
}

void sdl_audio::pause(bool paused) {
    if (device_)
        SDL_PauseAudio(paused ? 1 : 0);
}

} // namespace platform
