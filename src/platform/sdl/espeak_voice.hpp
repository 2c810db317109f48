// Reads aloud with espeak-ng. The words become sound on a thread of the voice's own, started
// with the first line said, so a tick never waits for them; the sound is handed back on the
// game's thread (at `pump`, once a frame) and played through the game's own audio. A new
// line cuts off the one before it, wherever it is. With no voice data on the machine the
// game plays on silently and says so once.
#pragma once

#include "shell/voice_port.hpp"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

// What the voice plays its sound with: the game's audio.
struct voice_output {
    std::function<void(const std::vector<std::int16_t>& samples, int rate)> play;
    std::function<void()> stop;
    std::function<bool()> playing;
};

class espeak_voice final : public shell::voice_port {
  public:
    // `data_folder`: where espeak-ng-data lies ("" for the system's own).
    explicit espeak_voice(voice_output output, std::string data_folder = {});
    ~espeak_voice() override;
    espeak_voice(const espeak_voice&) = delete;
    espeak_voice& operator=(const espeak_voice&) = delete;

    void say(const std::string& text, int rate) override;
    void hush() override;
    bool speaking() const override;
    void set_language(const std::string& language) override;

    // On the game's thread: plays a line whose sound is ready.
    void pump();
    std::vector<std::string> take_problems();
    // Lines turned into sound so far (for tests).
    int lines_made() const { return made_; }
    // The synthesizer's pieces of sound, on the voice's thread; `events` is its event list.
    static int heard(short* samples, int count, void* events);

  private:
    struct request {
        std::string text;
        int rate = 175;
        unsigned generation = 0;
        std::string language; // espeak-ng's name of the voice: "en", "es", "pt-br"
    };
    struct clip {
        std::vector<std::int16_t> samples;
        int rate = 0;
    };
    void work();
    // Empty when the synthesizer is ready; otherwise why it is not.
    std::string start_synthesizer();

    voice_output output_;
    std::string data_folder_;
    std::thread worker_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<request> pending_;
    std::optional<clip> ready_;
    std::vector<std::string> problems_;
    bool busy_ = false;      // the worker is making a line's sound
    unsigned busy_with_ = 0; // the generation of that line
    bool stopping_ = false;
    bool unavailable_ = false;
    std::string language_ = "en"; // the voice of the next line
    std::string speaking_in_;     // the voice the synthesizer has, on the voice's thread
    std::atomic<unsigned> generation_{0};
    std::atomic<int> made_{0};
    // The worker's own: the line being made.
    unsigned making_ = 0;
    std::vector<std::int16_t> collected_;
    int sample_rate_ = 0;
};

} // namespace platform
