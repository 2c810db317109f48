// How a written line becomes the line on screen: `{name}` and `{followers}` are filled in,
// in one pass, so a name that itself reads "{followers}" is shown as typed.
#pragma once

#include <string>
#include <string_view>

namespace story {

inline std::string fill_in(std::string_view text, std::string_view name,
                           std::string_view followers) {
    static constexpr std::string_view name_mark = "{name}", followers_mark = "{followers}";
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size();) {
        if (text.substr(i, name_mark.size()) == name_mark) {
            out += name;
            i += name_mark.size();
        } else if (text.substr(i, followers_mark.size()) == followers_mark) {
            out += followers;
            i += followers_mark.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

} // namespace story
