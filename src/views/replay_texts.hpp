// Every text the player reads about playing chapters again, in one place: the main menu's
// Chapters button, the chapter list and the notice about a damaged chapter starts file. Each
// is a screen text like the others (engine/ui_texts.hpp), its screen the context in the
// translation catalogue (jadekey --pot writes them into the template); `said` gives the text
// in the language the game is told in.
#pragma once

#include "engine/catalogue.hpp"
#include "engine/ui_texts.hpp"

#include <string>
#include <string_view>

namespace views {

using engine::ui_text;

namespace replay_texts {

inline constexpr ui_text chapters_button{"menu chapters", "Chapters",
                                         "the main menu's button that opens the chapter list "
                                         "(shown once the story is finished)"};
inline constexpr ui_text list_title{"chapter list title", "Chapters",
                                    "the heading of the chapter list"};
inline constexpr ui_text list_hint{
    "chapter list hint",
    "Replay any chapter with the scores you had then; your saved game stays as it is.",
    "under the heading of the chapter list; one short line"};
inline constexpr ui_text credits_row{"chapter list credits", "Credits",
                                     "the last entry of the chapter list: the credits"};
inline constexpr ui_text back_button{"chapter list back", "Back",
                                     "the button that closes the chapter list"};
inline constexpr ui_text damaged_notice{
    "chapter starts damaged",
    "{file}, where the game keeps the scores each chapter started with, was damaged. The "
    "chapters it still held can be replayed, and the damaged copy is kept as {kept}. Your saved "
    "game is untouched.",
    "a notice; {file} and {kept} are file names, as they are"};
inline constexpr ui_text unreadable_notice{
    "chapter starts unreadable",
    "{file}, where the game keeps the scores each chapter started with, could not be read "
    "({why}), so it is left as it is and chapters are replayed with the scores of your save. "
    "Your saved game is untouched.",
    "a notice; {file} is a file name, {why} what was wrong, in English"};

// Every text above, for the translation template.
inline constexpr const ui_text* all[] = {&chapters_button,  &list_title,  &list_hint,
                                         &credits_row,      &back_button, &damaged_notice,
                                         &unreadable_notice};

} // namespace replay_texts

// The text in the catalogue's language (English without one), with each {key} filled in.
inline std::string said(const engine::catalogue* words, const ui_text& t,
                        std::initializer_list<std::pair<std::string_view, std::string>> fill = {}) {
    std::string out = words ? engine::shown(*words, t) : std::string(t.english);
    for (const auto& [key, value] : fill)
        out = engine::filled(std::move(out), key, value);
    return out;
}

} // namespace views
