// The names the story and the screens around it are known by: the screens, the chapters'
// numbers, screens and labels, and the backdrop a chapter ends on.
#pragma once

#include <cstdio>
#include <string>

namespace story {

inline constexpr const char* logo_screen = "myroom_logo";
inline constexpr const char* title_screen = "myroom_title";
inline constexpr const char* main_menu = "myroom_mainmenu";
inline constexpr const char* credits_screen = "myroom_credits";
inline constexpr const char* closing_screen = "myroom_staytuned";

inline constexpr int first_chapter = 1;
inline constexpr int last_chapter = 19;
// The end frame of every chapter clears the line over this backdrop; chapter screens and
// the closing screen stand on it too.
inline constexpr int end_backdrop = 4;

namespace detail {
inline std::string numbered(const char* pattern, int number) {
    char text[40];
    std::snprintf(text, sizeof text, pattern, number);
    return text;
}
} // namespace detail

inline std::string chapter_screen_name(int number) { // "myroom_chapter_07"
    return detail::numbered("myroom_chapter_%02d", number);
}
inline std::string chapter_label(int number) { // "Chapter 07", the title card's label
    return detail::numbered("Chapter %02d", number);
}
inline std::string controller_kind(int number) { // "chapter_07"
    return detail::numbered("chapter_%02d", number);
}
// The screens a chapter may open: every chapter's and the ones around the story.
inline bool is_screen_name(const std::string& name) {
    for (const char* fixed : {logo_screen, title_screen, main_menu, credits_screen, closing_screen})
        if (name == fixed)
            return true;
    for (int n = first_chapter; n <= last_chapter; ++n)
        if (name == chapter_screen_name(n))
            return true;
    return false;
}
inline std::string screen_names_listed() { // for messages
    return std::string(main_menu) + ", " + credits_screen + ", " + closing_screen + ", " +
           chapter_screen_name(first_chapter) + " to " + chapter_screen_name(last_chapter);
}

// The screen the final frame of chapter `number` opens.
inline std::string screen_after_chapter(int number) {
    return number >= last_chapter ? closing_screen : chapter_screen_name(number + 1);
}

} // namespace story
