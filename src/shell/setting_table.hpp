// Every setting the player can change, written once: its key in preferences.ini and the
// whole numbers it may hold there, its row in the settings (label and value as shown and
// read aloud) and the values a step moves through. The file and the settings card both
// follow this table, in its order.
#pragma once

#include "engine/catalogue.hpp"
#include "shell/preferences.hpp"

#include <span>
#include <string>
#include <string_view>

namespace shell {

struct setting {
    const char* key;   // in preferences.ini
    const char* label; // in the settings, in English (the catalogue's context is "settings")
    // A number, stepped through `steps` and read from the file from `low` to `high`...
    int preferences::*number = nullptr;
    int low = 0, high = 0;
    std::span<const int> steps;
    // ... or a switch, kept as on or off...
    bool preferences::*toggle = nullptr;
    // The value as the row shows it, in the catalogue's language.
    std::string (*shown)(const preferences&, const engine::catalogue&) = nullptr;
    // ... or a word from a list the game makes as it starts (the languages it has); the
    // settings step through that list and show each word's name.
    std::string preferences::*word = nullptr;
};

// One word a word setting may hold, with its name as the settings show it ("es", "Español");
// the word "" stands for the system's language, named as the system's ("System (Español)").
struct word_choice {
    std::string word;
    std::string name;
};

std::span<const setting> setting_table();

// The setting's next value, `by` steps on (a switch flips); it stops at either end.
void step_setting(const setting& s, preferences& p, int by);

} // namespace shell
