// The Jade Key in a browser. The page (web/page.js) has fetched the data into /data and the
// player's saved files from IndexedDB into /save before this runs; the game then lives on
// after main returns, one browser frame at a time.
#include "engine/file_written.hpp"
#include "game/house_ads.hpp"
#include "game/jade_game.hpp"
#include "platform/sdl/font_set.hpp"
#include "platform/sdl/scene_renderer.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "platform/web/web_loop.hpp"
#include "platform/web/web_page.hpp"
#include "platform/web/web_test_view.hpp"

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

// Everything the game needs while the page is open; made once, never taken down (closing
// the tab ends it all).
struct web_game {
    asset_paths assets{data_folder};
    game::game_data data;
    window_ptr window;
    renderer_ptr renderer;
    std::optional<png_decoding> png;
    font_set fonts;
    std::optional<sdl_audio> audio;
    std::optional<game::house_ads> ads;
    web_links links;
    std::optional<engine::random_source> random;
    std::optional<game::jade_game> game;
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

void one_frame() {
    running->loop->frame(emscripten_get_now() / 1000.0);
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

bool start(web_game& g) {
    std::vector<engine::diagnostic> problems;
    g.data = game::load_game_data(g.assets.root, problems);
    if (!problems.empty()) {
        fail(engine::text_lines(problems));
        return false;
    }
    std::vector<std::string> errors;
    if (!font_set::verify(g.assets.fonts_dir(), errors)) {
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
    if (!g.fonts.load(g.assets.fonts_dir(), 2.0, errors)) {
        fail(errors);
        return false;
    }
    g.audio.emplace(g.assets);
    g.ads.emplace(g.data.config.house_ads);
    g.random.emplace(static_cast<std::uint64_t>(emscripten_get_now() * 1000.0) | 1);
    g.game.emplace(g.data, *g.audio, *g.ads, g.links, *g.random,
                   std::filesystem::path(save_folder) / "savegame.ini");
    g.ads->attach(g.game->world());
    g.scene.emplace(g.renderer.get(), g.assets, g.fonts, g.data.sprites);
    g.loop.emplace(g.game->world(), *g.scene, *g.audio, g.renderer.get());
    engine::set_file_written_hook(after_write);
    g.game->start();
    return true;
}

} // namespace

// The page's text field: what the player typed there, and Backspace or Enter.
extern "C" EMSCRIPTEN_KEEPALIVE void jadekey_typed(const char* text) {
    if (running && running->loop)
        running->loop->queue(engine::typed(text));
}

extern "C" EMSCRIPTEN_KEEPALIVE void jadekey_key(int code) {
    if (running && running->loop && (code == engine::keys::back || code == engine::keys::enter))
        running->loop->queue(engine::key_press(code));
}

// What is on screen, for the browser tests (web/tests); the string lives until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* jadekey_view() {
    static std::string view;
    view = running && running->game ? web::test_view(*running->game) : "{}";
    return view.c_str();
}

int main() {
    jadekey_keep_audio_helpers();
    running = new web_game;
    if (!start(*running))
        return 1;
    // The browser calls one_frame at its own frame rate; main returns, the game goes on.
    emscripten_set_main_loop(one_frame, 0, false);
    return 0;
}
