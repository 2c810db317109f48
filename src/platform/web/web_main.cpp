// The Jade Key in a browser. The page (web/page.js) has fetched the first of the data into
// /data (the settings, the chapters and what the logo shows) and the player's saved files
// from IndexedDB into /save before this runs; the rest of the data arrives in the background,
// each file announced by jadekey_arrived. The game then lives on after main returns, one
// browser frame at a time.
#include "engine/late_files.hpp"
#include "game/app.hpp"
#include "platform/asset_paths.hpp"
#include "platform/sdl/font_set.hpp"
#include "platform/sdl/scene_renderer.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "platform/web/web_loop.hpp"
#include "platform/web/web_page.hpp"
#include "platform/web/web_test_view.hpp"
#include "shell/preferences.hpp"

#include <SDL.h>
#include <emscripten.h>

#include <memory>
#include <optional>

// web/audio_helpers.js: keeps the runtime helpers SDL's sound needs in the build.
extern "C" void jadekey_keep_audio_helpers();

namespace {

using namespace platform;

const char* data_folder = "/data";
const char* save_folder = "/save"; // IndexedDB behind it

class web_links final : public engine::link_port {
  public:
    bool open_url(const std::string& address) override {
        web::open_in_new_tab(address); // the browser opens it in a new tab, or tells why not
        return true;
    }
};

// What the page keeps while it is open; made once, never taken down (closing the tab ends
// it all).
struct web_game {
    asset_paths assets{data_folder};
    engine::late_files late; // what is still to arrive
    std::string browser_language;
    bool stopped = false; // the data or the browser failed the game at start
    window_ptr window;
    renderer_ptr renderer;
    std::optional<png_decoding> png;
    font_set fonts;
    std::optional<sdl_audio> audio;
    web_links links;
    std::unique_ptr<game::app> app;
    std::optional<scene_renderer> scene;
    std::optional<web::web_loop> loop;
};

web_game* running = nullptr;

void fail(const std::vector<std::string>& problems) {
    for (const auto& p : problems)
        web::show_problem(p);
}

void after_write(const std::filesystem::path& file) {
    if (file.parent_path() == save_folder)
        web::store_save_folder();
}

bool start(web_game& g);
std::string catalogue_still_coming(const web_game& g);

// The browser calls this at its own frame rate. The game starts at the first frame that has
// its language here (at once in English), and plays from then on.
void one_frame() {
    web_game& g = *running;
    if (g.loop) {
        g.loop->frame(emscripten_get_now() / 1000.0);
        return;
    }
    if (g.stopped)
        return;
    if (const std::string file = catalogue_still_coming(g); !file.empty()) {
        web::waiting_for(file);
        return;
    }
    web::waiting_for({});
    if (!start(g)) {
        g.stopped = true;
        emscripten_cancel_main_loop();
    }
}

// The renderer the page asks for (?renderer=software), else WebGL with software behind it.
renderer_ptr open_web_renderer(SDL_Window* window) {
    const bool software = EM_ASM_INT({ return Module.jadekey.softwareRenderer() ? 1 : 0; }) != 0;
    if (!software)
        return open_renderer(window, renderer_choice::gpu);
    renderer_ptr renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    if (renderer)
        SDL_RenderSetLogicalSize(renderer.get(), static_cast<int>(engine::logical_width),
                                 static_cast<int>(engine::logical_height));
    return renderer;
}

// The fonts may come after the first picture (the logo shows no text): they are opened once
// every one of them has arrived, and until then a screen with text waits for them.
bool fonts_later(const web_game& g) {
    for (const engine::late_file* f : g.late.in_folder("fonts"))
        if (f->now != engine::late_file::state::here)
            return true;
    return false;
}

bool load_fonts(web_game& g) {
    std::vector<std::string> errors;
    if (!font_set::verify(g.assets.fonts_dir(), errors) ||
        !g.fonts.load(g.assets.fonts_dir(), 2.0, errors)) {
        fail(errors);
        return false;
    }
    return true;
}

// A language's catalogue, there or still to come.
bool have_catalogue(const web_game& g, const std::string& name) {
    const std::string file = "locale/" + name + ".mo";
    std::error_code ec;
    return std::filesystem::is_regular_file(g.assets.root / file, ec) || g.late.find(file);
}

// The first language the browser asks for that the game has (English as written first):
// "es_ES" is looked for as es_ES, then es.
std::string browser_language(const web_game& g) {
    for (const std::string& wanted : web::browser_languages()) {
        if (wanted == "en" || wanted.rfind("en_", 0) == 0)
            return {};
        std::string name = wanted.substr(0, wanted.find_first_of(".@"));
        while (!name.empty()) {
            if (have_catalogue(g, name))
                return name;
            const std::size_t cut = name.find('_');
            name.resize(cut == std::string::npos ? 0 : cut);
        }
    }
    return {};
}

// The catalogue the game opens in (the player's choice in the settings, else the browser's
// language) when it is still on its way: the game starts once it is here. "" for none.
std::string catalogue_still_coming(const web_game& g) {
    std::string problem; // a damaged settings file is the game's to report
    const shell::preferences prefs = shell::load_preferences(
        std::filesystem::path(save_folder) / shell::preferences_file_name, problem);
    const std::string language = prefs.language.empty() ? g.browser_language : prefs.language;
    if (language.empty() || language == "en")
        return {};
    const std::string file = "locale/" + language + ".mo";
    return g.late.coming(file) ? file : std::string();
}

bool start(web_game& g) {
    g.audio.emplace(g.assets);
    game::app_ports ports(*g.audio, g.links);
    ports.report = [](const std::string& p) { web::show_problem(p); };
    ports.file_written = after_write;
    game::app_options how;
    how.data_dir = g.assets.root;
    how.save_file = std::filesystem::path(save_folder) / "savegame.ini";
    how.seed = static_cast<std::uint64_t>(emscripten_get_now() * 1000.0) | 1;
    how.language = g.browser_language;
    how.can_end_program = false; // a tab stays open: Quit ends the session, as on a phone
    how.late = &g.late;
    g.audio->set_late_files(&g.late);
    std::vector<engine::diagnostic> problems;
    g.app = game::app::open(how, ports, problems);
    if (!g.app) {
        fail(engine::text_lines(problems));
        return false;
    }
    // A phone or a tablet (a finger is the screen's main pointer) starts with the controls
    // laid out for a finger, before its first tap.
    if (EM_ASM_INT(
            { return window.matchMedia && matchMedia('(pointer: coarse)').matches ? 1 : 0; }))
        g.app->world().expect_fingers();
    std::vector<std::string> errors;
    if (!fonts_later(g) && !font_set::verify(g.assets.fonts_dir(), errors)) {
        fail(errors);
        return false;
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0"); // touches arrive once, as touches
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        fail({std::string("cannot start the video system: ") + SDL_GetError()});
        return false;
    }
    // The canvas fills the page and follows its size; the picture is letterboxed inside it,
    // at the screen's own pixel density.
    int width = 0, height = 0;
    web::page_size(width, height);
    g.window.reset(SDL_CreateWindow("The Jade Key", 0, 0, width, height,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (g.window)
        g.renderer = open_web_renderer(g.window.get());
    if (!g.renderer) {
        fail({std::string("cannot draw on the page: ") + SDL_GetError()});
        return false;
    }
    g.png.emplace();
    if (!fonts_later(g) && !load_fonts(g))
        return false;
    g.scene.emplace(g.renderer.get(), g.assets, g.fonts, g.app->data().sprites);
    g.scene->set_late_files(&g.late);
    g.loop.emplace(*g.app, *g.scene, *g.audio, g.renderer.get());
    // Every event SDL takes from the page (a touch, a key, a resize) wakes a resting loop;
    // not the marker SDL puts in its own queue at each poll.
    SDL_AddEventWatch(
        [](void* loop, SDL_Event* event) {
            if (event->type != SDL_POLLSENTINEL)
                static_cast<web::web_loop*>(loop)->wake();
            return 0;
        },
        &*g.loop);
    return g.app->start();
}

} // namespace

// The page's text field: what the player typed there, and Backspace or Enter.
extern "C" EMSCRIPTEN_KEEPALIVE void jadekey_typed(const char* text) {
    if (running && running->loop) {
        running->app->take(engine::typed(text));
        running->loop->wake();
    }
}

extern "C" EMSCRIPTEN_KEEPALIVE void jadekey_key(int code) {
    if (running && running->loop && (code == engine::keys::back || code == engine::keys::enter)) {
        running->app->take(engine::key_press(code));
        running->loop->wake();
    }
}

// The page was hidden (another tab, the phone's home screen) or is going away: the player's
// place is kept at once, the sound holds still and the frames stop until it shows again.
extern "C" EMSCRIPTEN_KEEPALIVE void jadekey_page_hidden() {
    if (!running || !running->loop)
        return;
    running->app->take(game::events::hidden{});
    running->audio->pause(true);
    running->loop->page_hidden();
}

extern "C" EMSCRIPTEN_KEEPALIVE void jadekey_page_shown() {
    if (!running || !running->loop)
        return;
    running->audio->pause(false);
    running->app->take(game::events::shown{});
    running->loop->page_shown();
}

// A file of the data the page fetched after the start is in place (path inside the data
// folder): checked as the start checks the files it has, and a damaged one is named to the
// player and never used (the game waits on at the screen that needs it).
extern "C" EMSCRIPTEN_KEEPALIVE void jadekey_arrived(const char* path) {
    if (!running)
        return;
    web_game& g = *running;
    if (const std::string why = g.late.arrived(path); !why.empty())
        web::show_problem((g.assets.root / path).string() + ": " + why +
                          "; please reload the page");
    else if (g.fonts.empty() && g.app && !fonts_later(g))
        load_fonts(g);
    if (g.loop)
        g.loop->file_arrived();
}

// What is on screen, for the browser tests (web/tests); the string lives until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* jadekey_view() {
    static std::string view;
    view = running && running->app ? web::test_view(running->app->game()) : "{}";
    return view.c_str();
}

int main() {
    jadekey_keep_audio_helpers();
    running = new web_game;
    std::vector<engine::diagnostic> problems;
    running->late = engine::late_files::read(running->assets.root, problems);
    if (!problems.empty()) {
        fail(engine::text_lines(problems));
        return 1;
    }
    running->browser_language = browser_language(*running);
    // main returns, the game goes on (the page fetches the rest of the data from now on).
    emscripten_set_main_loop(one_frame, 0, false);
    return 0;
}
