// jadekey: plays The Jade Key, or runs one of the studio's tools.
#include "platform/sdl/sdl_app.hpp"
#include "tools/commands.hpp"

#include <cstring>
#include <iostream>
#include <string>

namespace {

const char* usage = R"(The Jade Key, a story game by Morvessa.

Usage:
  jadekey [--windowed] [--save-dir DIR] [--renderer auto|gpu|software]
                                             play the game
  jadekey --check [--json] [DIR]             check every chapter script (default: the game's own)
  jadekey --autoplay [--chapter N] [--stop-after M] [--from-title --new-game|--continue]
          [--picks LETTERS] [--name TEXT] [--look N] [--wait|--hurry]
          [--transcript] [--save-dir DIR] [--seed S]
                                             play the story headless by tapping
  jadekey --render OUT.png --chapter N --frame F [--ticks T] [--scale 2] [play options]
                                             play headless to a frame and save the screen
  jadekey --render OUT.png --screen NAME [--ticks T] [--save-dir DIR]
                                             show a screen (myroom_mainmenu, say) and save it
  jadekey --contact-sheet OUT.png            every picture of the game on one sheet

Options:
  --windowed       play in a window instead of full screen (F11 or Alt+Enter switches)
  --save-dir DIR   keep savegame.ini in DIR instead of the user data folder
  --data DIR       the game's data folder (default: data/ beside the program)
  --start SCREEN   begin at a screen other than the logo (myroom_chapter_07, say), to try it
  --renderer auto|gpu|software
                   draw on the graphics card, or in software with no OpenGL; auto (the
                   default) draws in software when the card's driver does so itself
  --help           this text
)";

bool number(const char* text, long long& out) {
    char* end = nullptr;
    out = std::strtoll(text, &end, 10);
    return end && *end == '\0' && end != text;
}

} // namespace

int main(int argc, char** argv) {
    tools::run_options options;
    std::string data_dir, check_dir, mode = "play";
    bool windowed = false, first_frame_only = false, json = false;
    platform::renderer_choice renderer = platform::renderer_choice::automatic;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                std::cerr << "jadekey: " << arg << " needs " << what << "\n";
                std::exit(2);
            }
            return argv[++i];
        };
        auto whole = [&](const char* what) {
            long long n = 0;
            const char* text = value(what);
            if (!number(text, n)) {
                std::cerr << "jadekey: " << arg << " needs " << what << ", not `" << text << "`\n";
                std::exit(2);
            }
            return n;
        };
        if (arg == "--help" || arg == "-h") {
            std::cout << usage;
            return 0;
        } else if (arg == "--first-frame-only") {
            first_frame_only = true; // for the start-up benchmark
        } else if (arg == "--windowed") {
            windowed = true;
        } else if (arg == "--renderer") {
            if (!platform::parse_renderer_choice(value("auto, gpu or software"), renderer)) {
                std::cerr << "jadekey: --renderer is auto, gpu or software\n";
                return 2;
            }
        } else if (arg == "--save-dir") {
            options.save_dir = value("a folder");
        } else if (arg == "--data") {
            data_dir = value("a folder");
        } else if (arg == "--check") {
            mode = "check";
            if (i + 1 < argc && argv[i + 1][0] != '-')
                check_dir = argv[++i];
        } else if (arg == "--json") {
            json = true; // with --check; the folder may follow it
            if (mode == "check" && check_dir.empty() && i + 1 < argc && argv[i + 1][0] != '-')
                check_dir = argv[++i];
        } else if (arg == "--autoplay") {
            mode = "autoplay";
        } else if (arg == "--render") {
            mode = "render";
            options.out = value("a PNG file to write");
        } else if (arg == "--contact-sheet") {
            mode = "contact";
            options.out = value("a PNG file to write");
        } else if (arg == "--screen" || arg == "--start") {
            options.screen = value("a screen name");
        } else if (arg == "--chapter") {
            options.chapter = static_cast<int>(whole("a chapter number"));
        } else if (arg == "--stop-after") {
            options.stop_after = static_cast<int>(whole("a chapter number"));
        } else if (arg == "--frame") {
            options.frame = static_cast<int>(whole("a frame number"));
        } else if (arg == "--ticks") {
            options.extra_ticks = static_cast<int>(whole("a number of ticks"));
        } else if (arg == "--scale") {
            options.scale = static_cast<int>(whole("1 or 2"));
            if (options.scale != 1 && options.scale != 2) {
                std::cerr << "jadekey: --scale is 1 or 2\n";
                return 2;
            }
        } else if (arg == "--seed") {
            options.seed = static_cast<std::uint64_t>(whole("a whole number"));
        } else if (arg == "--transcript") {
            options.transcript = true;
        } else if (arg == "--from-title") {
            options.from_title = true;
        } else if (arg == "--new-game") {
            options.bot.continue_game = false;
        } else if (arg == "--continue") {
            options.bot.continue_game = true;
        } else if (arg == "--picks") {
            options.bot.picks = value("letters such as ACB");
            for (char c : options.bot.picks)
                if (c != 'A' && c != 'B' && c != 'C') {
                    std::cerr << "jadekey: --picks takes the letters A, B and C\n";
                    return 2;
                }
        } else if (arg == "--name") {
            options.bot.name = value("a name");
        } else if (arg == "--look") {
            options.bot.look = static_cast<int>(whole("a look number"));
        } else if (arg == "--wait") {
            options.bot.hurry = false;
        } else if (arg == "--hurry") {
            options.bot.hurry = true;
        } else {
            std::cerr << "jadekey: unknown option " << arg << " (see jadekey --help)\n";
            return 2;
        }
    }
    options.assets = platform::find_assets(argc > 0 ? argv[0] : nullptr, data_dir);

    if (mode == "check")
        return tools::check_chapters(options.assets, check_dir, json);
    if (mode == "autoplay")
        return tools::autoplay(options);
    if (mode == "render")
        return tools::render_frame(options);
    if (mode == "contact")
        return tools::contact_sheet(options);

    platform::play_options play;
    play.assets = options.assets;
    play.save_dir = options.save_dir;
    play.windowed = windowed;
    play.first_frame_only = first_frame_only;
    play.start_screen = options.screen;
    play.renderer = renderer;
    return platform::play(play);
}
