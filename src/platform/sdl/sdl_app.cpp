#include "platform/sdl/sdl_app.hpp"

#include "engine/tick_clock.hpp"
#include "game/house_ads.hpp"
#include "game/jade_game.hpp"
#include "platform/sdl/data_problems_window.hpp"
#include "platform/sdl/font_set.hpp"
#include "platform/sdl/graphics_probe.hpp"
#include "platform/sdl/partial_redraw.hpp"
#include "platform/sdl/presenting_policy.hpp"
#include "platform/sdl/scene_renderer.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/sdl_events.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "platform/sdl/touch_gestures.hpp"
#include "platform/sdl/writer_reload.hpp"
#include "platform/user_data_folder.hpp"
#include "platform/sdl/espeak_voice.hpp"
#include "shell/preferences.hpp"

#include <SDL.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <utility>

namespace platform {

namespace {

class sdl_links final : public engine::link_port {
  public:
    // The address comes from the settings and goes to the system's opener, never a shell.
    bool open_url(const std::string& address) override { return SDL_OpenURL(address.c_str()) == 0; }
};

double seconds_now() {
    using clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(clock::now().time_since_epoch()).count();
}

void report(const std::vector<std::string>& problems) {
    for (const auto& p : problems)
        std::cerr << "jadekey: " << p << "\n";
}

// The game controllers plugged in, opened through SDL's game controller API as they come
// (any pad SDL knows) and closed as they go.
class game_pads {
  public:
    game_pads() = default;
    // Pads are looked for once the first picture is up: scanning the joysticks would hold up
    // the logo, and a pad already plugged in arrives then as one just plugged in.
    void start() {
        if (!started_)
            started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    }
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
    bool started_ = false;
    std::map<SDL_JoystickID, SDL_GameController*> open_;
};

class game_loop {
  public:
    game_loop(engine::world& world, scene_renderer& scene, sdl_audio& audio, SDL_Window* window,
              SDL_Renderer* renderer, double ambient_rate, bool first_frame_only)
        : world_(world), scene_(scene), audio_(audio), window_(window), renderer_(renderer),
          first_frame_only_(first_frame_only), pacing_(ambient_rate) {
        // SDL's software renderer draws into the window's own pixels, which stay between
        // presents: only what changed is drawn again, and only that is sent to the screen.
        if (draws_into_window_surface(renderer_))
            redraw_.emplace(scene_, renderer_);
    }
    void set_writer_reload(writer_reload* writer) { writer_ = writer; }

    void run() {
        // Text input (and a phone's on-screen keyboard) is on only while a box asks for it.
        SDL_StopTextInput();
        while (!world_.ended()) {
            if (const std::optional<SDL_Event> first = wait_for_input_or_next_tick())
                take_events(*first);
            const int due = run_due_ticks();
            if (writer_ && writer_->poll(seconds_now()))
                window_changed(); // the chapter, a picture or a sound came back new: all drawn
                                  // again
            if (each_frame)
                each_frame();
            switch_text_input();
            if (present_if_changed(due)) {
                if (first_frame_only_) {
                    std::cout << "first picture presented" << std::endl;
                    return;
                }
                audio_.open(); // the first picture is on screen: now the sound can load
                if (after_first_picture && !std::exchange(after_first_picture, {})()) {
                    failed_ = true;
                    return;
                }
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
            for (engine::input_event& touch :
                 touches_.take(event, world_.active_modal() != nullptr))
                world_.queue(std::move(touch));
            if (!(writer_ && writer_->take_key(event)))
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
            window_changed();
            break;
        case kind::window_changed:
            window_changed();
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

    void window_changed() {
        pacing_.window_changed();
        if (redraw_)
            redraw_->forget();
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
        if (!pacing_.should_present(changed))
            return false;
        pacing_.presented();
        shown_ = world_.frame();
        present(shown_);
        report(scene_.take_problems());
        return true;
    }

    void present(const engine::display_list& picture) {
        if (!redraw_) {
            scene_.render(picture);
            SDL_RenderPresent(renderer_);
            return;
        }
        const std::vector<SDL_Rect> changed = redraw_->draw(picture, SDL_GetWindowSurface(window_));
        if (!changed.empty())
            SDL_UpdateWindowSurfaceRects(window_, changed.data(), static_cast<int>(changed.size()));
    }

  public:
    game_pads* pads = nullptr;
    std::function<void()> on_focus_lost; // keeps the place in the chapter
    // Runs once, when the first picture is on screen; false stops the game.
    std::function<bool()> after_first_picture;
    bool failed() const { return failed_; }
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
    std::optional<partial_redraw> redraw_;
    engine::display_list shown_;
    bool text_input_ = false;
    touch_gestures touches_;
    writer_reload* writer_ = nullptr;
    bool failed_ = false;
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
    return user_data_folder_made().value_or(std::filesystem::path());
}

// Presents a second for a picture that moves on every tick (the pulsing titles, a rising
// notification), on each way of drawing; see docs/performance.md for how they were chosen.
constexpr double ambient_rate_on_card = 30;
constexpr double ambient_rate_in_software = 30;

int play(const play_options& options) {
    // Asked first, in a child process, while SDL's video starts.
    // SDL's dummy video driver (tests, benchmarks) has no window system and so no card.
    const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool no_window_system = driver && std::string(driver) == "dummy";
    std::optional<graphics_probe> probe;
    if (options.renderer == renderer_choice::automatic && !no_window_system)
        probe.emplace();
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0"); // touches arrive once, as touches
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const sdl_video video;
    if (!video.started()) {
        std::cerr << "jadekey: cannot start the video system: " << SDL_GetError() << "\n";
        return 1;
    }
    const std::filesystem::path save_dir =
        options.save_dir.empty() ? user_data_folder() : options.save_dir;
    if (save_dir.empty())
        std::cerr << "jadekey: neither XDG_DATA_HOME nor HOME names a folder for saved games; "
                     "this game will not be saved\n";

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
    renderer_choice choice = options.renderer;
    if (choice == renderer_choice::automatic)
        choice = probe && probe->card_draws() ? renderer_choice::gpu : renderer_choice::software;
    const renderer_ptr renderer = open_renderer(window.get(), choice);
    if (!renderer) {
        std::cerr << "jadekey: cannot draw in the window: " << SDL_GetError() << "\n";
        return 1;
    }
    show_studio_colour(renderer.get());
    if (options.first_frame_only)
        std::cout << "first frame presented" << std::endl;

    // The data is checked with the studio's colour up; nothing of the game plays until it
    // has passed (see docs/performance.md).
    std::vector<std::string> errors;
    std::vector<engine::diagnostic> problems;
    game::data_checks how;
    how.pictures = engine::png_depth::layout;
    game::game_data data = game::load_game_data(options.assets.root, problems, how);
    if (!problems.empty()) {
        const std::vector<std::string> lines = engine::text_lines(problems);
        report(lines);
        std::cerr << "jadekey: the game's data is incomplete or damaged; reinstall it or run "
                     "`jadekey --check` for the chapters\n";
        if (!options.first_frame_only)
            show_data_problems(renderer.get(), options.assets, lines);
        return 1;
    }
    if (!take_writer_chapters(options, data))
        return 1;
    if (!font_set::verify(options.assets.fonts_dir(), errors)) {
        report(errors);
        return 1;
    }

    // SDL_image and SDL_ttf are opened here, once the window shows (see docs/performance.md).
    const png_decoding png;
    if (!png.problem().empty()) {
        std::cerr << "jadekey: " << png.problem() << "\n";
        return 1;
    }
    font_set fonts;
    if (!fonts.load(options.assets.fonts_dir(), 2.0, errors)) {
        report(errors);
        return 1;
    }

    sdl_audio audio(options.assets);
    game::house_ads ads(data.config.house_ads);
    sdl_links links;
    engine::random_source random(seed_for(options));
    game::jade_game game(data, audio, ads, links, random,
                         save_dir.empty() ? save_dir : save_dir / "savegame.ini");
    if (!save_dir.empty() && !game.save_lock())
        std::cerr << "jadekey: " << save_dir.string() << ": " << game.save_lock().problem()
                  << "; this copy leaves the saved game alone\n";
    ads.attach(game.world());
    scene_renderer scene(renderer.get(), options.assets, fonts, data.sprites);
    engine::world& world = game.world();
    if (!options.start_screen.empty() && !world.has_screen(options.start_screen)) {
        std::cerr << "jadekey: there is no screen named " << options.start_screen << "\n";
        return 2;
    }
    options.start_screen.empty() ? game.start() : game.start_at(options.start_screen);

    double ambient_rate = options.ambient_rate;
    if (ambient_rate <= 0)
        ambient_rate = draws_into_window_surface(renderer.get()) ? ambient_rate_in_software
                                                                 : ambient_rate_on_card;
    // Reading aloud, through the game's own audio; the synthesizer starts with the first line.
    platform::espeak_voice voice({[&audio](const std::vector<std::int16_t>& samples, int rate) {
                                   audio.play_voice(samples, rate);
                               },
                               [&audio] { audio.stop_voice(); },
                               [&audio] { return audio.voice_playing(); }});
    game.shell().set_voice(&voice);
    game.shell().set_full_screen_hook([w = window.get()](bool on) {
        SDL_SetWindowFullscreen(w, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    });

    game_pads pads;
    game_loop loop(world, scene, audio, window.get(), renderer.get(), ambient_rate,
                   options.first_frame_only);
    loop.pads = &pads;
    loop.on_focus_lost = [&game] { game.keep_place(); };
    writer_reload writer(options, game, data, fonts, scene, audio);
    loop.set_writer_reload(&writer);
    // Before the game was made every picture's layout was checked; their checksums (a
    // dozen megabytes read) are checked now that the first picture is up.
    loop.after_first_picture = [&options, &pads] {
        pads.start();
        std::vector<engine::diagnostic> damaged;
        game::check_picture_files(options.assets.root, engine::png_depth::chunks, damaged);
        if (damaged.empty())
            return true;
        report(engine::text_lines(damaged));
        std::cerr << "jadekey: the game's pictures are damaged; reinstall the game\n";
        return false;
    };
    loop.on_full_screen = [&game](bool on) { game.shell().full_screen_switched(on); };
    loop.each_frame = [&voice] {
        voice.pump();
        report(voice.take_problems());
    };
    loop.run();
    game.shell().set_voice(nullptr); // the voice goes before the game
    return loop.failed() ? 1 : 0;
}

} // namespace platform
