// What the game asks of the page it runs in (web/index.html and web/page.js): links, full
// screen, the hidden text field a phone's keyboard types into, the browser's storage for the
// save folder, and the loading screen.
#pragma once

#include <string>
#include <vector>

namespace platform::web {

// The browser window's size in CSS pixels (the canvas fills it).
void page_size(int& width, int& height);

// Opens an address in a new tab, with no way back into the game's page.
void open_in_new_tab(const std::string& address);

// Full screen on or off, whichever it is not now; says which it asked for.
bool toggle_full_screen();

// Shows and focuses the hidden text field while the name box wants typing, or takes it away.
void want_text_field(bool wanted);

// Copies the save folder into IndexedDB (several writes close together make one copy more).
void store_save_folder();

// The first picture is on the canvas: the loading screen goes.
void first_picture_shown();

// The languages the browser asks for, most wanted first ("es_ES", "en_GB").
std::vector<std::string> browser_languages();

// The game holds still until `file` (inside the data folder) has arrived: the page fetches
// it next and, if that takes more than a moment, shows a small loading mark. "": the wait is
// over.
void waiting_for(const std::string& file);

// A problem the player should see (missing data, a file that could not be read).
void show_problem(const std::string& message);

} // namespace platform::web
