/*
 * Small C++ functions wrap JavaScript snippets, turning strings and flags into what each side can
 * read. Most calls only pass a request to the page; the page size, the full screen state and the
 * language list come back as values. The language list is the one result that needs freeing.
 */
#include "platform/web/web_page.hpp"

#include <emscripten.h>

#include <cstdlib>
#include <utility>

// The page's side lives in web/page.js as `Module.jadekey`; each call here is one line into it.
// clang-format off
EM_JS(int, page_width, (), { return window.innerWidth | 0; });
EM_JS(int, page_height, (), { return window.innerHeight | 0; });
EM_JS(void, page_open, (const char* address), { Module.jadekey.openLink(UTF8ToString(address)); });
EM_JS(void, page_full_screen, (), { Module.jadekey.toggleFullScreen(); });
EM_JS(int, page_is_full_screen, (), { return document.fullscreenElement ? 1 : 0; });
EM_JS(void, page_text_field, (int wanted), { Module.jadekey.wantTextField(wanted !== 0); });
EM_JS(void, page_store, (), { Module.jadekey.storeSaves(); });
EM_JS(void, page_first_picture, (), { Module.jadekey.firstPicture(); });
// stringToNewUTF8 allocates the text on the C heap, so the caller must free it. The single
// language stands in when the browser gives no list.
EM_JS(char*, page_languages, (), {
    const wanted = navigator.languages && navigator.languages.length ? navigator.languages
                                                                     : [navigator.language];
    return stringToNewUTF8(wanted.join(","));
});
EM_JS(void, page_problem, (const char* message), { Module.jadekey.problem(UTF8ToString(message)); });
EM_JS(void, page_waiting_for, (const char* file), { Module.jadekey.waitingFor(file ? UTF8ToString(file) : null); });
// clang-format on

namespace platform::web {

void page_size(int& width, int& height) {
    width = page_width();
    height = page_height();
}

void open_in_new_tab(const std::string& address) {
    page_open(address.c_str());
}

bool toggle_full_screen() {
    // Read before the request, since the browser changes its full screen state later; the result
    // is what was asked for, not what came of it.
    const bool will_be = page_is_full_screen() == 0;
    page_full_screen();
    return will_be;
}

void want_text_field(bool wanted) {
    page_text_field(wanted ? 1 : 0);
}

void store_save_folder() {
    page_store();
}

void first_picture_shown() {
    page_first_picture();
}

void waiting_for(const std::string& file) {
    // A null pointer reaches the page as null, which tells the end of a wait apart from a file
    // name.
    page_waiting_for(file.empty() ? nullptr : file.c_str());
}

void show_problem(const std::string& message) {
    page_problem(message.c_str());
}

std::vector<std::string> browser_languages() {
    char* joined = page_languages();
    std::vector<std::string> out;
    std::string one;
    // "es-ES,en" gives "es_ES" at the comma, and "en" is left in `one` when the loop ends.
    for (const char* c = joined; c && *c; ++c) {
        if (*c == ',') {
            out.push_back(std::exchange(one, {}));
            continue;
        }
        one += *c == '-' ? '_' : *c; // "es-ES" names the catalogue es_ES
    }
    // No comma follows the last language, so it is added here; an empty text adds nothing.
    if (!one.empty())
        out.push_back(one);
    free(joined);
    return out;
}

} // namespace platform::web
