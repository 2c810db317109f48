/*
 * Builds the texts to be spoken from a line or a list of options, turning each "#" in the story's
 * words into a blank so that it is not read out as a sign.
 */
#include "shell/speech.hpp"

#include <algorithm>

namespace shell {

namespace {
std::string spoken(std::string_view text) {
    std::string out(text);
    std::replace(out.begin(), out.end(), '#', ' ');
    return out;
}
} // namespace

std::string line_utterance(std::string_view speaker, std::string_view line) {
    if (speaker.empty())
        return spoken(line);
    return std::string(speaker) + ": " + spoken(line);
}

std::string options_utterance(std::span<const std::string> labels) {
    std::string out;
    for (std::size_t k = 0; k < labels.size(); ++k) {
        if (!out.empty())
            out += ' ';
        out += std::to_string(k + 1) + ": " + spoken(labels[k]);
        // Ends each option as a sentence, so "Swim" in second place becomes "2: Swim." while
        // "Swim?" keeps its own mark.
        if (out.empty() || (out.back() != '.' && out.back() != '?' && out.back() != '!'))
            out += '.';
    }
    return out;
}

} // namespace shell
