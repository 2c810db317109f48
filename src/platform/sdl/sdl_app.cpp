#include "platform/sdl/sdl_app.hpp"

#include "engine/tick_clock.hpp"
#include "game/house_ads.hpp"
#include "game/jade_game.hpp"
#include "platform/sdl/font_set.hpp"
#include "platform/sdl/scene_renderer.hpp"
#include "platform/sdl/sdl_audio.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <iostream>

namespace platform {

namespace {

class sdl_links final : public engine::link_port {
  public:
    // The address comes from the settings and goes to the system's opener, never a shell.
    void open_url(const std::string& address) override { SDL_OpenURL(address.c_str()); }
};

int key_code(const SDL_Keysym& key) {
    switch (key.sym) {
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK:
        return engine::keys::back;
    case SDLK_ESCAPE:
        return engine::keys::escape;
    case SDLK_a:
        return engine::keys::a;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return engine::keys::enter;
    default:
        return 0;
    }
}

constexpr int idle_after_ticks = 10;
constexpr double idle_wait_seconds = 0.1;
constexpr double ambient_rate = 30.0;

double seconds_now() {
    using clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(clock::now().time_since_epoch()).count();
}

void report(const std::vector<std::string>& problems) {
    for (const auto& p : problems)
        std::cerr << "jadekey: " << p << "\n";
}

} // namespace

std::filesystem::path user_data_folder() {
    char* path = SDL_GetPrefPath("Morvessa", "The Jade Key");
    if (!path)
        return {};
    std::filesystem::path out(path);
    SDL_free(path);
    return out;
}

int play(const play_options& options) {
    std::vector<std::string> errors;
    std::vector<engine::diagnostic> problems;
    game::game_data data = game::load_game_data(options.assets.root, problems);
    if (!problems.empty()) {
        report(engine::text_lines(problems));
        std::cerr << "jadekey: the game's data is incomplete or damaged; reinstall it or run "
                     "`jadekey --check` for the chapters\n";
        return 1;
    }

    if (!font_set::verify(options.assets.fonts_dir(), errors)) {
        report(errors);
        return 1;
    }

    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0"); // touches arrive once, as touches
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "jadekey: cannot start the video system: " << SDL_GetError() << "\n";
        return 1;
    }
    std::filesystem::path save_dir =
        options.save_dir.empty() ? user_data_folder() : options.save_dir;
    std::error_code ec;
    std::filesystem::create_directories(save_dir, ec);

    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!options.windowed)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow("The Jade Key", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, 1280, 768, flags);
    if (!window) {
        std::cerr << "jadekey: cannot open a window: " << SDL_GetError() << "\n";
        SDL_Quit();
        return 1;
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::cerr << "jadekey: cannot draw in the window: " << SDL_GetError() << "\n";
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    SDL_RenderSetLogicalSize(renderer, static_cast<int>(engine::logical_width),
                             static_cast<int>(engine::logical_height));
    // The window shows the studio's colour at once; the logo's first picture follows as
    // soon as it is decoded.
    SDL_SetRenderDrawColor(renderer, 27, 21, 48, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (options.first_frame_only)
        std::cout << "first frame presented" << std::endl;
    IMG_Init(IMG_INIT_PNG);

    int code = 0;
    font_set fonts;
    if (!fonts.load(options.assets.fonts_dir(), 2.0, errors)) {
        report(errors);
        code = 1;
    }
    {
        sdl_audio audio(options.assets);
        game::house_ads ads(data.config.house_ads);
        sdl_links links;
        const std::uint64_t seed =
            options.seed ? options.seed
                         : static_cast<std::uint64_t>(
                               std::chrono::steady_clock::now().time_since_epoch().count());
        engine::random_source random(seed);
        game::jade_game game(data, audio, ads, links, random, save_dir / "savegame.ini");
        ads.attach(game.world());
        scene_renderer scene(renderer, options.assets, fonts, data.sprites);
        engine::world& world = game.world();
        if (code == 0 && !options.start_screen.empty() && !world.has_screen(options.start_screen)) {
            std::cerr << "jadekey: there is no screen named " << options.start_screen << "\n";
            code = 2;
        }
        if (code == 0)
            options.start_screen.empty() ? game.start() : game.start_at(options.start_screen);

        engine::tick_clock clock;
        engine::display_list shown;
        bool must_present = true;
        // Text input (and a phone's on-screen keyboard) is on only while a box asks for it.
        SDL_StopTextInput();
        bool text_input = false;
        int unchanged_ticks = 0;
        double last_present = 0;
        bool animating = false;
        while (code == 0 && !world.ended()) {
            // A screen that has stood still for a while, with no timer running, is waiting
            // for the player: sleep until they do something (or a tenth of a second), rather
            // than waking sixty times a second for ticks that change nothing.
            const bool idle = unchanged_ticks >= idle_after_ticks && !world.timers_running() &&
                              !world.active_modal();
            const double wait = idle ? idle_wait_seconds : clock.seconds_until_next(seconds_now());
            SDL_Event e;
            const bool woken = SDL_WaitEventTimeout(&e, static_cast<int>(wait * 1000)) != 0;
            if (idle)
                clock.resync(seconds_now()); // the ticks slept through changed nothing
            // Sleep until the next tick is due, or until the player does something.
            if (woken) {
                do {
                    switch (e.type) {
                    case SDL_QUIT:
                        world.end_game();
                        break;
                    case SDL_WINDOWEVENT:
                        must_present = true;
                        break;
                    case SDL_MOUSEBUTTONDOWN:
                        if (e.button.button == SDL_BUTTON_LEFT &&
                            e.button.which != SDL_TOUCH_MOUSEID)
                            world.queue(engine::tap_at(e.button.x, e.button.y));
                        break;
                    case SDL_FINGERDOWN: {
                        int w = 0, h = 0;
                        SDL_GetWindowSize(window, &w, &h);
                        float lx = 0, ly = 0;
                        SDL_RenderWindowToLogical(renderer, static_cast<int>(e.tfinger.x * w),
                                                  static_cast<int>(e.tfinger.y * h), &lx, &ly);
                        world.queue(engine::tap_at(lx, ly));
                        break;
                    }
                    case SDL_KEYDOWN: {
                        if (e.key.repeat)
                            break; // a held key does not repeat
                        const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
                        if (e.key.keysym.sym == SDLK_F11 ||
                            (alt && (e.key.keysym.sym == SDLK_RETURN ||
                                     e.key.keysym.sym == SDLK_KP_ENTER))) {
                            const bool full =
                                (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
                            SDL_SetWindowFullscreen(window,
                                                    full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                            must_present = true;
                            break;
                        }
                        if (const int code_of_key = key_code(e.key.keysym))
                            world.queue(engine::key_press(code_of_key));
                        break;
                    }
                    case SDL_TEXTINPUT:
                        world.queue(engine::typed(e.text.text));
                        break;
                    default:
                        break;
                    }
                } while (SDL_PollEvent(&e) != 0);
            }
            const int due = clock.due(seconds_now());
            for (int i = 0; i < due && !world.ended(); ++i)
                world.step();
            const bool wants_text = world.active_modal() && world.active_modal()->wants_text();
            if (wants_text != text_input) {
                text_input = wants_text;
                wants_text ? SDL_StartTextInput() : SDL_StopTextInput();
            }
            // Nothing changed on screen: nothing is drawn or presented. A picture that moves
            // on every tick (a pulsing title) is presented thirty times a second.
            const bool changed = due > 0 && !(world.frame() == shown);
            if (due > 0)
                unchanged_ticks = changed ? 0 : unchanged_ticks + due;
            const bool too_soon = animating && seconds_now() - last_present < 1.0 / ambient_rate;
            if (due > 0 && (must_present || (changed && !too_soon))) {
                animating =
                    changed && seconds_now() - last_present < 2.0 / engine::tick_clock::rate;
                last_present = seconds_now();
                shown = world.frame();
                scene.render(shown);
                SDL_RenderPresent(renderer);
                must_present = false;
                report(scene.take_problems());
                if (options.first_frame_only) {
                    std::cout << "first picture presented" << std::endl;
                    break;
                }
            }
            report(audio.take_problems());
            report(world.take_problems());
        }
    }
    IMG_Quit();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return code;
}

} // namespace platform
