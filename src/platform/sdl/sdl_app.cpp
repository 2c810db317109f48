#include "platform/sdl/sdl_app.hpp"

#include "game/app.hpp"
#include "platform/quit_signals.hpp"
#include "platform/sdl/data_problems_window.hpp"
#include "platform/sdl/desktop_loop.hpp"
#include "platform/sdl/espeak_voice.hpp"
#include "platform/sdl/font_set.hpp"
#include "platform/sdl/graphics_probe.hpp"
#include "platform/sdl/scene_renderer.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "platform/sdl/writer_reload.hpp"
#include "platform/system_language.hpp"
#include "platform/user_data_folder.hpp"
#include "shell/preferences.hpp"

#include <SDL.h>

#include <chrono>
#include <iostream>
#include <optional>
#include <unordered_map>

namespace platform {

namespace {

class sdl_links final : public engine::link_port {
  public:
    // The address comes from the settings and goes to the system's opener, never a shell.
    bool open_url(const std::string& address) override { return SDL_OpenURL(address.c_str()) == 0; }
};

void report(const std::string& problem) {
    std::cerr << "jadekey: " << problem << "\n";
}

void report(const std::vector<std::string>& problems) {
    for (const auto& p : problems)
        report(p);
}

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

// The dialogue font's measure, for the writers' reload; each word is measured once.
class dialogue_measure {
  public:
    void take(const font_set& fonts) {
        if (!fonts.find("font_dialogue"))
            return;
        fit.width = [this, &fonts](std::string_view s) {
            auto [it, added] = widths_.try_emplace(std::string(s), 0.0);
            if (added)
                it->second = fonts.width("font_dialogue", s);
            return it->second;
        };
        fit.font_height = fonts.line_height("font_dialogue");
    }
    story::box_fit fit;

  private:
    std::unordered_map<std::string, double> widths_;
};

// Presents a second for a picture that moves on every tick (the pulsing titles, a rising
// notification), on each way of drawing; see docs/performance.md for how they were chosen.
constexpr double ambient_rate_on_card = 30;
constexpr double ambient_rate_in_software = 30;

} // namespace

std::filesystem::path user_data_folder() {
    return user_data_folder_made().value_or(std::filesystem::path());
}

int play(const play_options& options) {
    // Before SDL starts: it then leaves SIGINT and SIGTERM to the game as well.
    catch_quit_signals();
    // Asked first, in a child process, while SDL's video starts.
    // SDL's dummy video driver (tests, benchmarks) has no window system and so no card, and
    // a machine with no graphics device has none either: the first frame waits for nothing.
    const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool no_window_system = driver && std::string(driver) == "dummy";
    std::optional<graphics_probe> probe;
    if (options.renderer == renderer_choice::automatic && !no_window_system &&
        graphics_probe::card_may_draw())
        probe.emplace();
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0"); // touches arrive once, as touches
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const sdl_video video;
    if (!video.started()) {
        report(std::string("cannot start the video system: ") + SDL_GetError());
        return 1;
    }
    const std::filesystem::path save_dir =
        options.save_dir.empty() ? user_data_folder() : options.save_dir;
    if (save_dir.empty())
        report("neither XDG_DATA_HOME nor HOME names a folder for saved games; this game will "
               "not be saved");

    // The player's settings say whether the game opens full screen (--windowed always wins);
    // with no user data folder there are none to read.
    std::string settings_problem; // the shell reports it with the rest
    const bool full_screen =
        save_dir.empty() ||
        shell::load_preferences(save_dir / shell::preferences_file_name, settings_problem)
            .full_screen;
    const window_ptr window = open_window(options.windowed || !full_screen);
    if (!window) {
        report(std::string("cannot open a window: ") + SDL_GetError());
        return 1;
    }
    renderer_choice choice = options.renderer;
    if (choice == renderer_choice::automatic)
        choice = probe && probe->card_draws() ? renderer_choice::gpu : renderer_choice::software;
    const renderer_ptr renderer = open_renderer(window.get(), choice);
    if (!renderer) {
        report(std::string("cannot draw in the window: ") + SDL_GetError());
        return 1;
    }
    show_studio_colour(renderer.get());
    if (options.first_frame_only)
        std::cout << "first frame presented" << std::endl;

    // What the game asks of the desktop: sound, links, the voice, full screen, the log.
    sdl_audio audio(options.assets);
    sdl_links links;
    // Reading aloud, through the game's own audio; the synthesizer starts with the first line.
    espeak_voice voice({[&audio](const std::vector<std::int16_t>& samples, int rate) {
                            audio.play_voice(samples, rate);
                        },
                        [&audio] { audio.stop_voice(); },
                        [&audio] { return audio.voice_playing(); }});
    dialogue_measure measure;
    game::app_ports ports(audio, links);
    ports.voice = &voice;
    ports.report = [](const std::string& p) { report(p); };
    ports.set_full_screen = [w = window.get()](bool on) {
        SDL_SetWindowFullscreen(w, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    };
    ports.fit = &measure.fit;
    ports.place_written_in_background = true;

    game::app_options how;
    how.data_dir = options.assets.root;
    how.save_file = save_dir.empty() ? save_dir : save_dir / "savegame.ini";
    how.chapters_dir = options.chapters_dir;
    how.start_screen = options.start_screen;
    how.seed = seed_for(options);
    how.language = options.language.empty() ? system_language(options.assets.root / "locale")
                                            : options.language;
    // Only the pictures' layout before the game starts; their checksums once the first
    // picture is up (see docs/performance.md).
    how.pictures = engine::png_depth::layout;

    // The data is checked with the studio's colour up; nothing of the game plays until it
    // has passed.
    std::vector<engine::diagnostic> problems;
    const std::unique_ptr<game::app> game = game::app::open(how, ports, problems);
    if (!game) {
        const std::vector<std::string> lines = engine::text_lines(problems);
        report(lines);
        report("the game's data is incomplete or damaged; reinstall it or run `jadekey --check` "
               "for the chapters");
        if (!options.first_frame_only)
            show_data_problems(renderer.get(), options.assets, lines);
        return 1;
    }
    std::vector<std::string> errors;
    if (!font_set::verify(options.assets.fonts_dir(), errors)) {
        report(errors);
        return 1;
    }
    // SDL_image and SDL_ttf are opened here, once the window shows (see docs/performance.md).
    const png_decoding png;
    if (!png.problem().empty()) {
        report(png.problem());
        return 1;
    }
    font_set fonts;
    if (!fonts.load(options.assets.fonts_dir(), 2.0, errors)) {
        report(errors);
        return 1;
    }
    measure.take(fonts);
    // The settings show the window as it opened (--windowed, say), not only the setting.
    game->game().shell().window_opened(options.windowed ? false : full_screen);
    scene_renderer scene(renderer.get(), options.assets, fonts, game->data().sprites);
    if (!game->start())
        return 2;

    double ambient_rate = options.ambient_rate;
    if (ambient_rate <= 0)
        ambient_rate = draws_into_window_surface(renderer.get()) ? ambient_rate_in_software
                                                                 : ambient_rate_on_card;
    desktop_loop loop(*game, scene, audio, window.get(), renderer.get(), ambient_rate,
                      options.first_frame_only);
    writer_reload writer(options.assets.root, options.chapters_dir, options.watch, scene, audio);
    loop.set_writer_reload(&writer);
    loop.report = [](const std::string& p) { report(p); };
    loop.each_frame = [&voice] {
        voice.pump();
        report(voice.take_problems());
    };
    loop.run();
    return game->failed() ? 1 : 0;
}

} // namespace platform
