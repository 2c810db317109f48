// Reading aloud with espeak-ng: the sound is made off the game's thread and handed over when
// the game asks; a new line cuts off the old; with no voice data the game plays on silently
// and says so once.
#include "platform/sdl/espeak_voice.hpp"
#include "support.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include <chrono>
#include <thread>

namespace {

using namespace testing_support;

struct heard {
    std::vector<std::size_t> lines; // samples of each line played
    int rate = 0;
    int stops = 0;
    platform::voice_output output() {
        return {[this](const std::vector<std::int16_t>& samples, int r) {
                    lines.push_back(samples.size());
                    rate = r;
                },
                [this] { ++stops; }, [] { return false; }};
    }
};

// Pumps the voice as the game loop does until `done` holds (or half a minute passes).
bool pump_until(platform::espeak_voice& voice, const std::function<bool()>& done) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done() && std::chrono::steady_clock::now() < give_up) {
        voice.pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
}

TEST(EspeakVoice, SpeaksOffTheGamesThreadAndANewLineCutsOffTheOld) {
    heard h;
    platform::espeak_voice voice(h.output());
    voice.say("The ferry horn sounds twice.", 175);
    EXPECT_TRUE(voice.speaking()); // at once: say never waits for the sound
    ASSERT_TRUE(pump_until(voice, [&] { return !h.lines.empty(); }));
    EXPECT_GT(h.rate, 8000);
    EXPECT_GT(h.lines[0], static_cast<std::size_t>(h.rate / 2)); // half a second at least
    EXPECT_TRUE(voice.take_problems().empty());

    // Two lines asked for back to back: only the newer one is heard.
    const int stops = h.stops;
    voice.say("Sophia: Dibs on the hammock! And nobody argue, because I called it first.", 175);
    voice.say("Cory: Fine.", 175);
    EXPECT_EQ(h.stops, stops + 2);
    ASSERT_TRUE(pump_until(voice, [&] { return !voice.speaking(); }));
    ASSERT_EQ(h.lines.size(), 2u);
    EXPECT_LT(h.lines[1], h.lines[0] * 2); // the short line, not the long one

    voice.say("Hush now.", 175);
    voice.hush();
    EXPECT_FALSE(voice.speaking());
}

// A line is read in the voice of the game's language, and a language espeak-ng has no voice
// for is read in English rather than not at all. (One voice for the test, as for the game:
// the synthesizer starts once in a program.)
TEST(EspeakVoice, ReadsInTheLanguageOfTheGame) {
    const std::string line =
        "Sophia: ¡Me pido la hamaca! Y que nadie discuta, que lo dije primero.";
    heard h;
    platform::espeak_voice voice(h.output());
    std::vector<std::size_t> lengths;
    for (const char* language : {"en", "es", "zz_ZZ"}) {
        voice.set_language(language);
        const std::size_t before = h.lines.size();
        voice.say(line, 175);
        ASSERT_TRUE(pump_until(voice, [&] { return h.lines.size() > before; })) << language;
        lengths.push_back(h.lines.back());
    }
    EXPECT_TRUE(voice.take_problems().empty());
    // The same words take a tenth longer or shorter in another language's voice; the same
    // voice again reads them within a few hundredths of the first time.
    auto apart = [&](std::size_t a, std::size_t b) {
        return std::abs(static_cast<double>(lengths[a]) - static_cast<double>(lengths[b])) /
               static_cast<double>(lengths[a]);
    };
    EXPECT_GT(apart(0, 1), 0.1) << lengths[0] << " against " << lengths[1];
    EXPECT_LT(apart(0, 2), 0.03) << "no voice for zz: the English one";
}

TEST(EspeakVoice, WithNoVoiceDataTheGamePlaysOnSilentlyAndSaysSoOnce) {
    heard h;
    platform::espeak_voice voice(h.output(), temp_dir("no-voice-data").string());
    voice.say("Anyone there?", 175);
    std::vector<std::string> problems;
    ASSERT_TRUE(pump_until(voice, [&] {
        for (auto& p : voice.take_problems())
            problems.push_back(p);
        return !problems.empty();
    }));
    EXPECT_NE(problems[0].find("espeak-ng-data"), std::string::npos);
    voice.say("Still there?", 175);
    EXPECT_FALSE(voice.speaking());
    voice.pump();
    EXPECT_TRUE(voice.take_problems().empty());
    EXPECT_TRUE(h.lines.empty());
}

} // namespace
