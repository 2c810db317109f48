#include "platform/sdl/espeak_voice.hpp"

#include "platform/sdl/espeak_library.hpp"

#include <cctype>

namespace platform {

namespace {
int on_sound(short* samples, int count, espeak_EVENT* events) {
    return espeak_voice::heard(samples, count, events);
}
} // namespace

espeak_voice::espeak_voice(voice_output output, std::string data_folder)
    : output_(std::move(output)), data_folder_(std::move(data_folder)) {}

espeak_voice::~espeak_voice() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        ++generation_; // a line being made stops at its next piece
    }
    wake_.notify_all();
    if (worker_.joinable())
        worker_.join();
}

void espeak_voice::set_language(const std::string& language) {
    // A catalogue's code as espeak-ng names its voices: "es", "pt_BR" as "pt-br", English
    // (and the pseudo-language) in the English voice.
    std::string voice = language.substr(0, language.find('@'));
    if (voice.empty())
        voice = "en";
    for (char& c : voice)
        c = c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::lock_guard lock(mutex_);
    language_ = voice;
}

void espeak_voice::say(const std::string& text, int rate) {
    {
        const std::lock_guard lock(mutex_);
        if (unavailable_)
            return;
        pending_ = request{text, rate, ++generation_, language_};
        ready_.reset();
        if (!worker_.joinable())
            worker_ = std::thread([this] { work(); });
    }
    if (output_.stop)
        output_.stop(); // the old line stops now, not when the new one is ready
    wake_.notify_one();
}

void espeak_voice::hush() {
    {
        const std::lock_guard lock(mutex_);
        ++generation_;
        pending_.reset();
        ready_.reset();
    }
    if (output_.stop)
        output_.stop();
}

bool espeak_voice::speaking() const {
    {
        const std::lock_guard lock(mutex_);
        if (unavailable_)
            return false;
        // A line still being made counts only while it is the one asked for last: after a
        // hush the worker finishes it, and it is let go unheard.
        if (pending_ || ready_ || (busy_ && busy_with_ == generation_.load()))
            return true;
    }
    return output_.playing && output_.playing();
}

void espeak_voice::pump() {
    std::optional<clip> line;
    {
        const std::lock_guard lock(mutex_);
        line.swap(ready_);
    }
    if (line && output_.play)
        output_.play(line->samples, line->rate);
}

std::vector<std::string> espeak_voice::take_problems() {
    const std::lock_guard lock(mutex_);
    return std::exchange(problems_, {});
}

// The synthesizer hands its sound over in pieces; returning 1 stops the line early.
int espeak_voice::heard(short* samples, int count, void* events) {
    auto* self = static_cast<espeak_voice*>(static_cast<espeak_EVENT*>(events)->user_data);
    if (!self || self->making_ != self->generation_.load())
        return 1; // a newer line was asked for: this one is not wanted
    if (samples && count > 0)
        self->collected_.insert(self->collected_.end(), samples, samples + count);
    return 0;
}

std::string espeak_voice::start_synthesizer() {
    // The library is opened here, with the first line said, not when the game starts.
    const espeak_library& lib = espeak_library::get();
    if (!lib.loaded())
        return lib.problem + "; the game plays on silently";
    const char* folder = data_folder_.empty() ? nullptr : data_folder_.c_str();
    // Without DONT_EXIT the library ends the whole program when its data is missing.
    sample_rate_ =
        lib.espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, folder, espeakINITIALIZE_DONT_EXIT);
    speaking_in_ = "en";
    if (sample_rate_ > 0 && lib.espeak_SetVoiceByName("en") != EE_OK) {
        lib.espeak_Terminate();
        sample_rate_ = 0;
    }
    if (sample_rate_ <= 0)
        return "no voice data for reading aloud (Debian: espeak-ng-data); the game plays on "
               "silently";
    lib.espeak_SetSynthCallback(&on_sound);
    return {};
}

void espeak_voice::work() {
    bool started = false;
    for (;;) {
        request next;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || pending_; });
            if (stopping_)
                break;
            next = std::move(*pending_);
            pending_.reset();
            busy_ = true;
            busy_with_ = next.generation;
        }
        if (!started) {
            std::string problem = start_synthesizer();
            started = problem.empty();
            if (!started) {
                const std::lock_guard lock(mutex_);
                unavailable_ = true;
                busy_ = false;
                problems_.push_back(std::move(problem));
                return;
            }
        }
        making_ = next.generation;
        collected_.clear();
        const espeak_library& lib = espeak_library::get();
        if (next.language != speaking_in_) {
            // A voice espeak-ng lacks ("es-419" where only "es" is there) falls back to its
            // language, then to English.
            const std::string language = next.language.substr(0, next.language.find('-'));
            if (lib.espeak_SetVoiceByName(next.language.c_str()) != EE_OK &&
                lib.espeak_SetVoiceByName(language.c_str()) != EE_OK)
                lib.espeak_SetVoiceByName("en");
            speaking_in_ = next.language;
        }
        lib.espeak_SetParameter(espeakRATE, next.rate, 0);
        lib.espeak_Synth(next.text.c_str(), next.text.size() + 1, 0, POS_CHARACTER, 0,
                         espeakCHARS_UTF8, nullptr, this);
        const std::lock_guard lock(mutex_);
        busy_ = false;
        if (making_ == generation_.load() && !collected_.empty()) {
            ready_ = clip{std::move(collected_), sample_rate_};
            collected_ = {};
            ++made_;
        }
    }
    if (started)
        espeak_library::get().espeak_Terminate();
}

} // namespace platform
