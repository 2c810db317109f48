// jadekey: plays The Jade Key, or runs one of the studio's tools.
#include "engine/left_writes.hpp"
#include "platform/sdl/sdl_app.hpp"
#include "story/chapter_model.hpp"
#include "tools/commands.hpp"

#include <charconv>
#include <cstring>
#include <iostream>
#include <limits>
#include <string>

namespace {

// Kept by hand beside the option chain in main(), so a change to one needs the same change in the
// other. The raw string ends at the first closing parenthesis followed by a double quote, so that
// pair must not appear in the text.
const char* usage = R"(The Jade Key, a story game by Morvessa.

Usage:
  jadekey [--windowed] [--save-dir DIR] [--renderer auto|gpu|software]
                                             play the game
  jadekey --check [--json] [DIR]             check every chapter script (default: the game's own)
  jadekey --autoplay [--chapter N] [--stop-after M] [--from-title --new-game|--continue]
          [--picks LETTERS] [--name TEXT] [--look N] [--wait|--hurry] [--keys] [--back N]
          [--transcript] [--save-dir DIR] [--seed S]
                                             play the story headless by tapping (with
                                             --keys: Space, 1, 2, 3; with --back: go back
                                             N lines once per chapter, halfway, and play on)
  jadekey --render OUT.png --chapter N --frame F [--ticks T] [--scale 2] [play options]
                                             play headless to a frame and save the screen
  jadekey --render OUT.png --screen NAME [--ticks T] [--save-dir DIR]
                                             show a screen (myroom_mainmenu, say) and save it
  jadekey --contact-sheet OUT.png            every picture of the game on one sheet
  jadekey --story-map DIR [--chapters DIR]   draw every chapter's branches as SVG, with an index
  jadekey --stats [--json] [DIR]             lines, words, choices, taps and reading time
  jadekey --line-ids DIR                     give every line of DIR's chapters an id of its own
  jadekey --pot OUT.pot [--chapters DIR]     the story's texts as a template for translators

Options:
  --windowed       play in a window instead of full screen (F11 or Alt+Enter switches)
  --save-dir DIR   keep savegame.ini in DIR instead of the user data folder
  --data DIR       the game's data folder (default: data/ beside the program, else the
                   installed one, /usr/share/games/jadekey for /usr/games/jadekey)
  --start SCREEN   begin at a screen other than the logo (myroom_chapter_07, say), to try it
  --lang CODE      tell the story in a language of the data folder's locale/ (es, en@pseudo);
                   with --autoplay, --render, --check and --stats too
  --chapters DIR   read the chapters from DIR (the repository's chapters/, say) instead
  --watch          reload the chapters, pictures and sounds whenever their files change
                   (F5 reloads them at any time)
  --renderer auto|gpu|software
                   draw on the graphics card, or in software with no OpenGL; auto (the
                   default) draws in software when the card's driver does so itself
  --help           this text
)";

// A whole number in decimal digits within [low, high]; nothing else (no blanks, no sign
// games, no wrap-around of numbers too large to hold).
bool number(const char* text, long long low, long long high, long long& out) {
    const char* end = text + std::strlen(text);
    const auto [ptr, ec] = std::from_chars(text, end, out);
    // from_chars stops at the first character that is no digit, so `12x` parses as 12 and is
    // refused because ptr falls short of end. A number too large for long long sets ec, as does an
    // empty text. A minus sign is parsed, and it is the range that refuses `-5` when low is 0.
    // After a false result out may still have been written (12 for `12x`), so callers must not use
    // it.
    return ec == std::errc() && ptr == end && ptr != text && out >= low && out <= high;
}

} // namespace

// Reads the arguments from left to right into options and a few locals, then hands over to the one
// tool that mode names, or to the game when no option changed mode. Each mode option overwrites
// the one before, so the last one given wins. Wrong usage ends with exit code 2 and a message on
// stderr; otherwise the exit code is what the tool or the game returned.
int main(int argc, char** argv) {
    engine::keep_large_writes_from_ending_the_program();
    tools::run_options options;
    std::string data_dir, check_dir, map_dir, mode = "play";
    bool windowed = false, first_frame_only = false, json = false, watch = false;
    platform::renderer_choice renderer = platform::renderer_choice::automatic;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument as the value of the current option. It moves the loop's own i,
        // captured by reference, so the loop's ++i then steps past the value instead of reading it
        // as an option. The value is taken as it stands, even with a dash in front: `--save-dir
        // --watch` names a folder `--watch` and does not turn watching on. With no argument left
        // it exits on the spot, so callers need no error path.
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                std::cerr << "jadekey: " << arg << " needs " << what << "\n";
                std::exit(2);
            }
            return argv[++i];
        };
        // By the time the range is tested, value() has moved i on; arg is a copy made before that,
        // so the message still names the option. `--scale 3` prints that --scale needs 1 or 2 from
        // 1 to 2, not `3`. Callers that narrow the result to int rely on the high bound they pass
        // to keep it within an int.
        auto whole = [&](const char* what, long long low, long long high) {
            long long n = 0;
            const char* text = value(what);
            if (!number(text, low, high, n)) {
                std::cerr << "jadekey: " << arg << " needs " << what << " from " << low << " to "
                          << high << ", not `" << text << "`\n";
                std::exit(2);
            }
            return n;
        };
        // Answered as soon as it is reached: a faulty option before it has already ended the run
        // with 2, and whatever follows it is not looked at.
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
            // The folder is optional, so the next argument is taken only when it does not start
            // with a dash. In `--check --json chapters` it is left for --json to pick up. A folder
            // whose own name starts with a dash has to be written as `./-name`.
            if (i + 1 < argc && argv[i + 1][0] != '-')
                check_dir = argv[++i];
        } else if (arg == "--stats") {
            mode = "stats";
            if (i + 1 < argc && argv[i + 1][0] != '-')
                check_dir = argv[++i];
        } else if (arg == "--json") {
            json = true; // with --check or --stats; the folder may follow it
            // Takes a folder only when --check or --stats came earlier and found none itself.
            // `--json --check chapters` works too, because there --check takes the folder; in
            // `--json chapters --check` nobody does, and `chapters` is refused as an unknown
            // option.
            if ((mode == "check" || mode == "stats") && check_dir.empty() && i + 1 < argc &&
                argv[i + 1][0] != '-')
                check_dir = argv[++i];
        } else if (arg == "--lang") {
            options.language = value("a language's code, such as es");
        } else if (arg == "--pot") {
            mode = "pot";
            // options.out is shared with --render and --contact-sheet. When several are given, the
            // last sets both the mode and the file, so the two stay matched.
            options.out = value("a .pot file to write");
        } else if (arg == "--line-ids") {
            mode = "line-ids";
            map_dir = value("the folder of the chapter files");
        } else if (arg == "--story-map") {
            mode = "story-map";
            map_dir = value("a folder to write the maps in");
        } else if (arg == "--chapters") {
            options.chapters_dir = value("a folder of chapter files");
        } else if (arg == "--watch") {
            watch = true;
        } else if (arg == "--autoplay") {
            mode = "autoplay";
        } else if (arg == "--render") {
            mode = "render";
            options.out = value("a PNG file to write");
        } else if (arg == "--contact-sheet") {
            mode = "contact";
            options.out = value("a PNG file to write");
        } else if (arg == "--screen" || arg == "--start") {
            // Both spellings fill the same field; the mode decides its use. Play copies it to
            // start_screen, while the headless tools receive it inside options.
            options.screen = value("a screen name");
        } else if (arg == "--chapter") {
            options.chapter = static_cast<int>(
                whole("a chapter number", story::first_chapter, story::last_chapter));
        } else if (arg == "--stop-after") {
            options.stop_after = static_cast<int>(
                whole("a chapter number", story::first_chapter, story::last_chapter));
        } else if (arg == "--frame") {
            options.frame = static_cast<int>(whole("a frame number", 0, story::largest_frame));
        } else if (arg == "--ticks") {
            options.extra_ticks = static_cast<int>(whole("a number of ticks", 0, 1'000'000));
        } else if (arg == "--scale") {
            options.scale = static_cast<int>(whole("1 or 2", 1, 2));
        } else if (arg == "--seed") {
            // whole() works in signed numbers, so seeds stop at the largest long long, and the
            // upper half of the unsigned range cannot be given.
            options.seed = static_cast<std::uint64_t>(
                whole("a whole number", 0, std::numeric_limits<long long>::max()));
        } else if (arg == "--transcript") {
            options.transcript = true;
        } else if (arg == "--from-title") {
            options.from_title = true;
        } else if (arg == "--new-game") {
            // --new-game and --continue set one flag between them, so the later one wins; --wait
            // and --hurry share hurry in the same way.
            options.bot.continue_game = false;
        } else if (arg == "--continue") {
            options.bot.continue_game = true;
        } else if (arg == "--picks") {
            options.bot.picks = value("letters such as ACB");
            // Capitals only: `acb` is refused. An empty value passes, as there is no letter to
            // object to.
            for (char c : options.bot.picks)
                if (c != 'A' && c != 'B' && c != 'C') {
                    std::cerr << "jadekey: --picks takes the letters A, B and C\n";
                    return 2;
                }
        } else if (arg == "--name") {
            options.bot.name = value("a name");
        } else if (arg == "--look") {
            options.bot.look = static_cast<int>(whole("a look number", 0, 1000));
        } else if (arg == "--wait") {
            options.bot.hurry = false;
        } else if (arg == "--hurry") {
            options.bot.hurry = true;
        } else if (arg == "--keys") {
            options.bot.keys = true;
        } else if (arg == "--back") {
            options.bot.back = static_cast<int>(whole("a number of lines", 0, 100000));
        } else {
            // There are no free-standing arguments, so a stray word lands here as well: `jadekey
            // chapters` ends with 2.
            std::cerr << "jadekey: unknown option " << arg << " (see jadekey --help)\n";
            return 2;
        }
    }
    // Done after the loop so that --data counts wherever it stands on the command line. A program
    // can be started with argc 0, and then there is no name in argv[0] to pass on.
    options.assets = platform::find_assets(argc > 0 ? argv[0] : nullptr, data_dir);

    // Options that the chosen mode has no use for are accepted without a word: --windowed, for
    // one, changes nothing here. json and check_dir are not part of run_options, so they travel as
    // separate arguments.
    if (mode == "check")
        return tools::check_chapters(options.assets, check_dir, json, options.language);
    if (mode == "autoplay")
        return tools::autoplay(options);
    if (mode == "render")
        return tools::render_frame(options);
    if (mode == "contact")
        return tools::contact_sheet(options);
    if (mode == "story-map")
        return tools::start_story_maps(argc > 0 ? argv[0] : nullptr, options, map_dir);
    if (mode == "pot")
        return tools::write_pot(options.assets, options.chapters_dir, options.out);
    if (mode == "line-ids")
        return tools::give_line_ids(options.assets, map_dir);
    if (mode == "stats")
        return tools::chapter_statistics(options, check_dir, json);

    // Only "play" gets this far. A setting reaches the game only if it is copied here; --seed,
    // --picks and the other autoplay options are not, so a new option for play needs its own line.
    platform::play_options play;
    play.assets = options.assets;
    play.save_dir = options.save_dir;
    play.windowed = windowed;
    play.first_frame_only = first_frame_only;
    play.start_screen = options.screen;
    play.chapters_dir = options.chapters_dir;
    play.language = options.language;
    play.watch = watch;
    play.renderer = renderer;
    return platform::play(play);
}
