#include "platform/sdl/sdl_app.hpp"

#include "engine/tick_clock.hpp"
#include "game/house_ads.hpp"
#include "game/jade_game.hpp"
#include "platform/sdl/font_set.hpp"
#include "platform/sdl/scene_renderer.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/sdl_events.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "shell/espeak_voice.hpp"
#include "shell/preferences.hpp"

#include <SDL.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <map>
#include <optional>

namespace platform {

namespace {

class sdl_links final : public engine::link_port {
  public:
    // The address comes from the settings and goes to the system's opener, never a shell.
    void open_url(const std::string& address) override { SDL_OpenURL(address.c_str()); }
};

double seconds_now() {
    using clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(clock::now().time_since_epoch()).count();
}

void report(const std::vector<std::string>& problems) {
    for (const auto& p : problems)
        std::cerr << "jadekey: " << p << "\n";
}

// When the loop presents a picture. Nothing changed on screen: nothing is drawn or
// presented. A picture that moves on every tick (a pulsing title) is presented thirty times
// a second. A window that was resized or uncovered is presented again even when nothing
// changed. And a picture that has stood still for a while lets the loop sleep.
class presenting_policy {
  public:
    static constexpr int idle_after_ticks = 10;
    static constexpr double ambient_rate = 30.0;

    // The picture has not changed for the last `idle_after_ticks` ticks.
    bool picture_still() const { return unchanged_ticks_ >= idle_after_ticks; }
    void window_changed() { must_present_ = true; }

    // After `due` ticks; `changed`: the world's picture now differs from the one on screen.
    void ticks_ran(int due, bool changed) {
        unchanged_ticks_ = changed ? 0 : unchanged_ticks_ + due;
    }

    bool should_present(bool changed, double now) const {
        const bool too_soon = animating_ && now - last_present_ < 1.0 / ambient_rate;
        return must_present_ || (changed && !too_soon);
    }

    void presented(bool changed, double now) {
        // A picture that changed again within two ticks of the last one presented is
        // moving on every tick.
        animating_ = changed && now - last_present_ < 2.0 / engine::tick_clock::rate;
        last_present_ = now;
        must_present_ = false;
    }

  private:
    bool must_present_ = true;
    int unchanged_ticks_ = 0;
    double last_present_ = 0;
    bool animating_ = false;
};

// The game controllers plugged in, opened through SDL's game controller API as they come
// (any pad SDL knows) and closed as they go.
class game_pads {
  public:
    game_pads() : started_(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}
    ~game_pads() {
        for (auto& [id, pad] : open_)
            SDL_GameControllerClose(pad);
        if (started_)
            SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    game_pads(const game_pads&) = delete;
    game_pads& operator=(const game_pads&) = delete;

    // True when the pad at `device` opened.
    bool open(int device) {
        if (!started_ || !SDL_IsGameController(device))
            return false;
        SDL_GameController* pad = SDL_GameControllerOpen(device);
        if (!pad)
            return false;
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        if (open_.count(id)) {
            SDL_GameControllerClose(pad); // already open: SDL counts each open
            return true;
        }
        open_[id] = pad;
        return true;
    }
    void close(int instance_id) {
        const auto it = open_.find(instance_id);
        if (it == open_.end())
            return;
        SDL_GameControllerClose(it->second);
        open_.erase(it);
    }

  private:
    bool started_;
    std::map<SDL_JoystickID, SDL_GameController*> open_;
};

class game_loop {
  public:
    game_loop(engine::world& world, scene_renderer& scene, sdl_audio& audio, SDL_Window* window,
              SDL_Renderer* renderer, bool first_frame_only)
        : world_(world), scene_(scene), audio_(audio), window_(window), renderer_(renderer),
          first_frame_only_(first_frame_only) {}

    void run() {
        // Text input (and a phone's on-screen keyboard) is on only while a box asks for it.
        SDL_StopTextInput();
        while (!world_.ended()) {
            if (const std::optional<SDL_Event> first = wait_for_input_or_next_tick())
                take_events(*first);
            const int due = run_due_ticks();
            if (each_frame)
                each_frame();
            switch_text_input();
            if (present_if_changed(due) && first_frame_only_) {
                std::cout << "first picture presented" << std::endl;
                return;
            }
            report(audio_.take_problems());
            report(world_.take_problems());
        }
    }

  private:
    static constexpr double idle_wait_seconds = 0.1;

    // Sleeps until the next tick is due, or until the player does something; gives back the
    // event that woke the loop, if one did.
    std::optional<SDL_Event> wait_for_input_or_next_tick() {
        // A screen that has stood still for a while, with no timer running, is waiting for
        // the player: sleep until they do something (or a tenth of a second), rather than
        // waking sixty times a second for ticks that change nothing.
        const bool idle =
            pacing_.picture_still() && !world_.timers_running() && !world_.active_modal();
        const double wait = idle ? idle_wait_seconds : clock_.seconds_until_next(seconds_now());
        SDL_Event event;
        const bool woken = SDL_WaitEventTimeout(&event, static_cast<int>(wait * 1000)) != 0;
        if (idle)
            clock_.resync(seconds_now()); // the ticks slept through changed nothing
        if (!woken)
            return std::nullopt;
        return event;
    }

    // The event that woke the loop and every one waiting behind it.
    void take_events(SDL_Event event) {
        do {
            take(translate_event(event));
        } while (SDL_PollEvent(&event) != 0);
    }

    void take(translated_event event) {
        using kind = translated_event::kind;
        switch (event.what) {
        case kind::input:
            world_.queue(std::move(event.input));
            break;
        case kind::quit:
            world_.end_game();
            break;
        case kind::toggle_full_screen:
            toggle_full_screen(window_);
            if (on_full_screen)
                on_full_screen((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0);
            pacing_.window_changed();
            break;
        case kind::window_changed:
            pacing_.window_changed();
            break;
        case kind::focus_lost:
            if (on_focus_lost)
                on_focus_lost();
            pacing_.window_changed();
            break;
        case kind::pad_added:
            if (pads && pads->open(event.device))
                world_.queue(engine::key_press(engine::keys::pad_connected));
            break;
        case kind::pad_removed:
            if (pads)
                pads->close(event.device);
            break;
        case kind::nothing:
            break;
        }
    }

    int run_due_ticks() {
        const int due = clock_.due(seconds_now());
        for (int i = 0; i < due && !world_.ended(); ++i)
            world_.step();
        return due;
    }

    void switch_text_input() {
        const bool wants_text = world_.active_modal() && world_.active_modal()->wants_text();
        if (wants_text == text_input_)
            return;
        text_input_ = wants_text;
        wants_text ? SDL_StartTextInput() : SDL_StopTextInput();
    }

    // Draws and presents the world's picture when the pacing says so, after ticks have run;
    // true when it did.
    bool present_if_changed(int due) {
        if (due == 0)
            return false;
        const bool changed = !(world_.frame() == shown_);
        pacing_.ticks_ran(due, changed);
        const double now = seconds_now();
        if (!pacing_.should_present(changed, now))
            return false;
        pacing_.presented(changed, now);
        shown_ = world_.frame();
        scene_.render(shown_);
        SDL_RenderPresent(renderer_);
        report(scene_.take_problems());
        return true;
    }

  public:
    game_pads* pads = nullptr;
    std::function<void()> on_focus_lost;      // keeps the place in the chapter
    std::function<void(bool)> on_full_screen; // F11 switched it: the setting follows
    std::function<void()> each_frame;         // after the ticks: the voice's sound

  private:
    engine::world& world_;
    scene_renderer& scene_;
    sdl_audio& audio_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    const bool first_frame_only_;

    engine::tick_clock clock_;
    presenting_policy pacing_;
    engine::display_list shown_;
    bool text_input_ = false;
};

// The window shows the studio's colour at once; the logo's first picture follows as soon as
// it is decoded.
void show_studio_colour(SDL_Renderer* renderer) {
    SDL_SetRenderDrawColor(renderer, 27, 21, 48, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}

std::uint64_t seed_for(const play_options& options) {
    if (options.seed)
        return options.seed;
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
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
    const sdl_video video;
    if (!video.started()) {
        std::cerr << "jadekey: cannot start the video system: " << SDL_GetError() << "\n";
        return 1;
    }
    const std::filesystem::path save_dir =
        options.save_dir.empty() ? user_data_folder() : options.save_dir;
    std::error_code ec;
    std::filesystem::create_directories(save_dir, ec);

    // The player's settings say whether the game opens full screen (--windowed always wins).
    std::string settings_problem; // the shell reports it with the rest
    const bool full_screen =
        shell::load_preferences(save_dir / shell::preferences_file_name, settings_problem)
            .full_screen;
    const window_ptr window = open_window(options.windowed || !full_screen);
    if (!window) {
        std::cerr << "jadekey: cannot open a window: " << SDL_GetError() << "\n";
        return 1;
    }
    const renderer_ptr renderer = open_renderer(window.get());
    if (!renderer) {
        std::cerr << "jadekey: cannot draw in the window: " << SDL_GetError() << "\n";
        return 1;
    }
    show_studio_colour(renderer.get());
    if (options.first_frame_only)
        std::cout << "first frame presented" << std::endl;

    const png_decoding png;
    font_set fonts;
    if (!fonts.load(options.assets.fonts_dir(), 2.0, errors)) {
        report(errors);
        return 1;
    }

    sdl_audio audio(options.assets);
    game::house_ads ads(data.config.house_ads);
    sdl_links links;
    engine::random_source random(seed_for(options));
    game::jade_game game(data, audio, ads, links, random, save_dir / "savegame.ini");
    ads.attach(game.world());
    scene_renderer scene(renderer.get(), options.assets, fonts, data.sprites);
    engine::world& world = game.world();
    if (!options.start_screen.empty() && !world.has_screen(options.start_screen)) {
        std::cerr << "jadekey: there is no screen named " << options.start_screen << "\n";
        return 2;
    }
    options.start_screen.empty() ? game.start() : game.start_at(options.start_screen);

    // Reading aloud, through the game's own audio; the synthesizer starts with the first line.
    shell::espeak_voice voice({[&audio](const std::vector<std::int16_t>& samples, int rate) {
                                   audio.play_voice(samples, rate);
                               },
                               [&audio] { audio.stop_voice(); },
                               [&audio] { return audio.voice_playing(); }});
    game.shell().set_voice(&voice);
    game.shell().set_full_screen_hook([w = window.get()](bool on) {
        SDL_SetWindowFullscreen(w, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    });

    game_pads pads;
    game_loop loop(world, scene, audio, window.get(), renderer.get(), options.first_frame_only);
    loop.pads = &pads;
    loop.on_focus_lost = [&game] { game.keep_place(); };
    loop.on_full_screen = [&game](bool on) { game.shell().full_screen_switched(on); };
    loop.each_frame = [&voice] {
        voice.pump();
        report(voice.take_problems());
    };
    loop.run();
    game.shell().set_voice(nullptr); // the voice goes before the game
    return 0;
}

} // namespace platform
