// What the game says aloud for what is on screen: a line as "speaker: line" (narration
// without a name), a choice's options with their numbers, a title card, a control.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace shell {

// `speaker` is the name shown, "" for narration; "#" breaks are read as a pause.
std::string line_utterance(std::string_view speaker, std::string_view line);
// "1: Tan on the beach. 2: Swim in the sea."
std::string options_utterance(std::span<const std::string> labels);

} // namespace shell
