// The texts of the game's own screens (the settings, the history, the boxes, the menus), as
// translators meet them: each with the screen it stands on (its context in the catalogue), its
// English, a note for the translator and, for a text with a number, its English plural. Every
// one is drawn or read aloud through the language's catalogue, and `jadekey --pot` writes them
// all into the template. A text with `{n}` (or another name in braces) has it filled in by the
// game.
#pragma once

#include "engine/catalogue.hpp"
#include "engine/input.hpp"

#include <span>
#include <string>
#include <string_view>

namespace engine {

struct ui_text {
    std::string_view screen;
    std::string_view english;
    std::string_view note;
    std::string_view plural = {}; // with a number: the English for more than one
};

// The text in the catalogue's language.
std::string shown(const catalogue& words, const ui_text& t);
// A text with a number: the form the language uses for `n`, with {n} filled in.
std::string shown(const catalogue& words, const ui_text& t, long long n);
// A text of a screen that is not one of the named texts below (a setting's label, a quick
// control's, a speaker's name): the same look-up by screen and English.
std::string shown(const catalogue& words, std::string_view screen, std::string_view english);
// `text` with every `{key}` replaced by `value`.
std::string filled(std::string text, std::string_view key, std::string_view value);
// About how wide a text is drawn in the dialogue font, from the width the English is given
// (the English keeps its width as it is; another text is as much wider as it has letters).
double width_like(double english_width, std::string_view english, std::string_view text);
// How many letters a text has (UTF-8 is counted by characters).
std::size_t letter_count(std::string_view text);

// A hint that names what the player presses with: "Tap" to a finger, "Click" to a mouse.
struct device_hint {
    const ui_text& finger;
    const ui_text& mouse;
    const ui_text& keyboard;
    const ui_text& pad;
    const ui_text& to(input_device d) const {
        switch (d) {
        case input_device::mouse:
            return mouse;
        case input_device::keyboard:
            return keyboard;
        case input_device::pad:
            return pad;
        case input_device::finger:
            break;
        }
        return finger;
    }
};

namespace texts {

// The settings card (its setting labels are the setting table's, under this context too).
inline constexpr std::string_view settings_screen = "settings";
inline constexpr ui_text settings_title{"settings", "Settings", "the settings card's title"};
inline constexpr ui_text settings_page{"settings", "{page} of {pages} (Up and Down)",
                                       "which page of the settings shows, top right"};
inline constexpr ui_text settings_page_by_finger{
    "settings", "{page} of {pages}",
    "which page of the settings shows, top right, when the card is laid out for a finger (its "
    "arrows beside Close turn the pages)"};
inline constexpr ui_text settings_damaged{
    "settings", "The settings file was damaged: these are the defaults.",
    "under the settings' title when the settings file could not be read"};
inline constexpr ui_text settings_unkept{
    "settings",
    "Your settings could not be kept: the game cannot write its settings file. They apply "
    "until the game ends.",
    "a message box; # starts a new line"};
inline constexpr ui_text close{"settings", "Close", "the button that closes the settings"};
inline constexpr ui_text on{"settings", "On", "a switch's value"};
inline constexpr ui_text off{"settings", "Off", "a switch's value"};
inline constexpr ui_text instant{"settings", "Instant", "text speed: the whole line at once"};
inline constexpr ui_text letters_a_second{"settings", "{n} letters a second",
                                          "text speed; keep it short (about 18 letters)",
                                          "{n} letters a second"};
inline constexpr ui_text seconds_a_line{"settings", "{n} second a line",
                                        "how long auto waits at each line; keep it short",
                                        "{n} seconds a line"};
inline constexpr ui_text all_lines{"settings", "All lines", "what Skip skips"};
inline constexpr ui_text lines_read{"settings", "Lines already read",
                                    "what Skip skips; keep it short (about 18 letters)"};
inline constexpr ui_text words_a_minute{"settings", "{n} words a minute",
                                        "how fast the voice reads; keep it short",
                                        "{n} words a minute"};
inline constexpr ui_text opaque{"settings", "Opaque", "the dialogue box's opacity at 100 %"};
inline constexpr ui_text percent{"settings", "{n} %", "a volume, an opacity or a text size",
                                 "{n} %"};
inline constexpr ui_text shown_value{"settings", "Shown", "the quick controls are shown"};
inline constexpr ui_text hidden{"settings", "Hidden", "the quick controls are hidden"};
inline constexpr ui_text system_language{
    "settings", "System ({language})",
    "the language setting: the one the system asks for; {language} is its own name"};

// The history.
inline constexpr ui_text history_title{"history", "History", "the history's title"};
inline constexpr ui_text history_close{"history", "Close", "the button that closes the history"};
inline constexpr ui_text history_empty{"history", "Nothing has been said yet.",
                                       "the history before the first line"};

// The name box.
inline constexpr ui_text name_prompt{"name box", "Enter your name.",
                                     "the question over the box the player types a name in"};
inline constexpr ui_text name_ok{"name box", "OK", "takes the name typed (a small button)"};
inline constexpr ui_text name_cancel{"name box", "Cancel",
                                     "keeps the name as it was (a small button)"};

// The look picker.
inline constexpr ui_text confirm{"look picker", "Confirm",
                                 "takes the look chosen (a button under the four looks)"};

// Message boxes.
inline constexpr ui_text message_ok{"message box", "OK", "closes a message (a small button)"};

// The title screen, under the game's name.
inline constexpr ui_text title_subtitle{
    "title screen", "A Spring Break Mystery",
    "the title screen's subtitle under the game's name, in large script between two small "
    "flourishes (about 24 letters at most)"};

// The main menu and its question.
inline constexpr ui_text new_game{"main menu", "New Game", "a main-menu button"};
inline constexpr ui_text continue_game{"main menu", "Continue", "a main-menu button"};
inline constexpr ui_text credits{"main menu", "Credits", "a main-menu button"};
inline constexpr ui_text quit{"main menu", "Quit", "a main-menu button"};
inline constexpr ui_text settings_button{"main menu", "Settings",
                                         "the round settings button, read aloud"};
inline constexpr ui_text new_game_question{
    "main menu", "Start a new story? Your story so far will be replaced when you finish chapter 1.",
    "asked when New Game is pressed over a story in progress"};
inline constexpr ui_text start_anew{"main menu", "Start anew",
                                    "the answer that starts a new story"};
inline constexpr ui_text go_back{"main menu", "Go back", "the answer that keeps the story"};
inline constexpr ui_text page_unopened{
    "main menu",
    "The page could not be opened:#{address}#There may be no web browser on this system.",
    "a message box when a link button fails; {address} is the web address; # starts a new "
    "line"};

// The closing card, after the last chapter (or when a session ends in the browser).
inline constexpr ui_text thanks{"closing card", "Thank you for playing",
                                "the closing card's greeting, in large script over the game's "
                                "name (about 24 letters at most)"};
inline constexpr ui_text stay_tuned{"closing card", "Stay tuned for more stories from Morvessa",
                                    "under the game's name on the closing card (one line)"};
inline constexpr ui_text tap_to_continue{
    "closing card", "Tap to continue",
    "in the small pill at the foot of the closing card (about 17 letters), to a player who "
    "plays with a finger"};
inline constexpr ui_text click_to_continue{
    "closing card", "Click to continue",
    "the same pill, to a player who plays with a mouse (about 17 letters)"};
inline constexpr ui_text enter_to_continue{
    "closing card", "Press Enter",
    "the same pill, to a player who plays with the keyboard (about 17 letters)"};
inline constexpr ui_text a_to_continue{
    "closing card", "Press A",
    "the same pill, to a player who plays with a game controller; A is its lowest button"};

// The studio's own advert between chapters.
inline constexpr ui_text advert_headline{
    "house advert", "More stories are on their way",
    "the house advert's headline, in large lettering across the screen (one line)"};
inline constexpr ui_text advert_line{
    "house advert", "New mysteries, romances and getaways from the studio behind The Jade Key",
    "on the house advert, under its headline More stories are on their way, across the screen "
    "(one line)"};
inline constexpr ui_text advert_mysteries{
    "house advert", "Mysteries",
    "a caption in script under a photo of a kind of story to come (about 12 letters)"};
inline constexpr ui_text advert_romances{"house advert", "Romances",
                                         "the same, under the second photo (about 12 letters)"};
inline constexpr ui_text advert_getaways{
    "house advert", "Getaways",
    "the same, under the third photo: holiday stories (about 12 letters)"};
inline constexpr ui_text advert_follow{
    "house advert", "Follow Morvessa for news:",
    "at the foot of the house advert, before the studio's two pages on social networks, whose "
    "names follow it (about 26 letters)"};

// The credits card (its fonts' credits are still its art's: names, and "by").
inline constexpr ui_text credits_heading{"credits card", "Credits",
                                         "the credits card's heading, in large lettering"};
inline constexpr ui_text credits_byline{"credits card", "A Morvessa game",
                                        "under the credits' heading, in script"};
inline constexpr ui_text credits_story{"credits card", "STORY & WRITING",
                                       "a role on the credits card, in small spaced capitals"};
inline constexpr ui_text credits_programming{"credits card", "PROGRAMMING",
                                             "a role on the credits card, in small capitals"};
inline constexpr ui_text credits_art{"credits card", "ART",
                                     "a role on the credits card, in small capitals"};
inline constexpr ui_text credits_music{"credits card", "MUSIC & SOUND",
                                       "a role on the credits card, in small capitals"};
inline constexpr ui_text credits_fonts{"credits card", "FONTS",
                                       "over the fonts' credits, in small capitals"};
inline constexpr ui_text credits_writers{"credits card", "the Morvessa writers’ room",
                                         "who wrote the story (half the card wide at most)"};
inline constexpr ui_text credits_engineering{"credits card", "Morvessa engineering",
                                             "who programmed the game (half the card wide)"};
inline constexpr ui_text credits_artists{"credits card", "Morvessa art team",
                                         "who drew the art (half the card wide)"};
inline constexpr ui_text credits_audio{"credits card", "Morvessa audio,",
                                       "who made the music, first of two lines"};
inline constexpr ui_text credits_rendered{"credits card", "rendered with FluidSynth",
                                          "the second line: the synthesizer that played it"};
inline constexpr ui_text credits_hint{"credits card", "Tap anywhere to return",
                                      "at the foot of the credits card: a tap leads back to the "
                                      "main menu (one short line), to a player who plays with a "
                                      "finger"};
inline constexpr ui_text credits_hint_click{"credits card", "Click anywhere to return",
                                            "the same line, to a player who plays with a mouse"};
inline constexpr ui_text credits_hint_enter{
    "credits card", "Press Enter to return",
    "the same line, to a player who plays with the keyboard"};
inline constexpr ui_text credits_hint_a{
    "credits card", "Press A to return",
    "the same line, to a player who plays with a game controller; A is its lowest button"};

inline constexpr device_hint closing_hint{tap_to_continue, click_to_continue, enter_to_continue,
                                          a_to_continue};
inline constexpr device_hint credits_return_hint{credits_hint, credits_hint_click,
                                                 credits_hint_enter, credits_hint_a};

// What the player is told about the save.
inline constexpr ui_text not_saved{
    "save",
    "Your progress could not be saved:#{problem}.#The story goes on; the game will try "
    "again at the end of the next chapter.",
    "a message box; {problem} is what the system said, in English; # starts a new line"};
inline constexpr ui_text put_aside{
    "save", "Your saved game was damaged, so it was put aside as#{where}",
    "a message box; {where} is the folder and the file the damaged save is kept as"};
inline constexpr ui_text put_aside_restored{
    "save", "#The game goes on from the save before it.",
    "follows the message above when an earlier save was read instead; # starts a new line"};

// Every named text, for the template.
std::span<const ui_text* const> every_text();

} // namespace texts

} // namespace engine
