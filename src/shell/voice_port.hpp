// Reading the game aloud: what the platform gives the shell to speak with. The desktop game
// speaks with espeak-ng through its own audio; the headless platform writes down what would
// be said.
#pragma once

#include <string>

namespace shell {

class voice_port {
  public:
    virtual ~voice_port() = default;
    // Says `text` at `rate` words a minute, cutting off whatever was being said. It never
    // waits for the speech: the game goes on at once.
    virtual void say(const std::string& text, int rate) = 0;
    // Stops speaking.
    virtual void hush() = 0;
    // Still saying (or still preparing to say) the last text.
    virtual bool speaking() const = 0;
    // The language of what it says next: a catalogue's code ("es"; "" or "en" for English).
    virtual void set_language(const std::string& language) = 0;
};

} // namespace shell
