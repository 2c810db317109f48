#include "game/jade_game.hpp"
#include "platform/headless/png_renderer.hpp"
#include "state/save_file.hpp"
#include "story/chapter_controller.hpp"
#include "tools/commands.hpp"

#include <iostream>
#include <unistd.h>

namespace tools {

namespace {

std::filesystem::path save_file_for(const run_options& o) {
    if (!o.save_dir.empty())
        return std::filesystem::path(o.save_dir) / "savegame.ini";
    // Never the player's own save: a fresh folder of its own.
    const auto dir =
        std::filesystem::temp_directory_path() / ("jadekey-autoplay-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir / "savegame.ini";
}

std::string saved_values(const std::filesystem::path& file) {
    state::game_state s;
    // Read into values no save could hold, so a missing key shows as "-".
    state::load_game(s, file);
    std::string out = "current_chapter=" + state::format_number(s.current_chapter) +
                      " player_name=" + state::escape_value(s.player_name) +
                      " player_look=" + state::format_number(s.player_look) +
                      " followers=" + state::format_number(s.followers) +
                      " popularity=" + state::format_number(s.popularity);
    for (const char* score : {"sophia_friend", "sophia_love", "chris_friend", "chris_love",
                              "lily_friend", "lily_love", "chandra_friend", "chandra_love",
                              "isaac_friend", "isaac_love", "cory_friend", "cory_love"})
        out +=
            std::string(" ") + score + "=" + state::format_number(*state::score_by_name(s, score));
    return out;
}

bool load(const run_options& o, game::game_data& data) {
    std::vector<std::string> errors;
    data = game::load_game_data(o.assets.root, errors);
    for (const auto& e : errors)
        std::cerr << "jadekey: " << e << "\n";
    return errors.empty();
}

bool begin(const run_options& o, headless::session& s, const game::game_data& data) {
    if (o.from_title) {
        s.game().start();
        return true;
    }
    bool found = false;
    for (const auto& c : data.chapters)
        found = found || c.number == o.chapter;
    if (!found) {
        std::cerr << "jadekey: there is no chapter " << o.chapter << " to play\n";
        return false;
    }
    s.game().start_at(story::chapter_screen_name(o.chapter));
    return true;
}

} // namespace

int autoplay(const run_options& o) {
    game::game_data data;
    if (!load(o, data))
        return 1;
    const auto save = save_file_for(o);
    headless::session s(data, save, o.seed, /*house_ads=*/true);
    player_bot bot(s, o.bot);
    std::size_t printed = 0;
    auto flush = [&] {
        if (o.transcript)
            for (; printed < bot.transcript().size(); ++printed)
                std::cout << bot.transcript()[printed].format() << "\n";
    };
    bot.on_chapter_end = [&](int chapter) {
        flush();
        const story::chapter* c = s.game().ctx().chapter(chapter);
        std::cout << "chapter " << chapter << " ended after " << (c ? c->end_frame + 1 : 0)
                  << " frames: saved " << saved_values(save) << "\n";
    };
    if (!begin(o, s, data))
        return 1;
    const bool reached = bot.play_until(
        [&] { return o.stop_after > 0 && bot.last_ended_chapter() == o.stop_after; });
    flush();
    if (o.from_title) {
        std::cout << "screens:";
        for (const auto& name : bot.screens_passed())
            std::cout << " " << name;
        std::cout << "\n";
    }
    const std::string& why = bot.stuck_reason;
    const bool normal_end = reached || why == "the story is over" ||
                            why.find("no screen named myroom_chapter_") != std::string::npos;
    if (!why.empty())
        std::cout << "stopped: " << why << "\n";
    std::cout << "played " << s.world().ticks() << " ticks\n";
    if (!normal_end || bot.chapters_ended() == 0) {
        std::cerr << "jadekey: autoplay could not get there: "
                  << (why.empty() ? "no chapter ended" : why) << "\n";
        return 1;
    }
    return 0;
}

namespace {

// Plays to frame `o.frame` of chapter `o.chapter`; a choice or the look picker, which waits at
// its frame, is shown with its buttons.
bool play_to_frame(const run_options& o, headless::session& s, player_bot& bot) {
    auto at_frame = [&] {
        return s.world().screen() == story::chapter_screen_name(o.chapter) &&
               state::whole(s.state().current_frame) == o.frame;
    };
    if (!bot.play_until(at_frame)) {
        std::cerr << "jadekey: cannot reach frame " << o.frame << " of chapter " << o.chapter << ": "
                  << bot.stuck_reason << "\n";
        return false;
    }
    const story::chapter* c = s.game().ctx().chapter(o.chapter);
    for (const auto& b : c->tap)
        if (b.frame == o.frame)
            for (const auto& st : b.steps)
                if (std::holds_alternative<story::steps::offer_choices>(st) ||
                    std::holds_alternative<story::steps::look_picker>(st)) {
                    s.tap(790, 470);
                    return true;
                }
    return true;
}

} // namespace

int render_frame(const run_options& o) {
    game::game_data data;
    if (!load(o, data))
        return 1;
    const auto save = save_file_for(o);
    headless::session s(data, save, o.seed, /*house_ads=*/false);
    player_bot bot(s, o.bot);
    if (!o.screen.empty()) {
        if (!s.world().has_screen(o.screen)) {
            std::cerr << "jadekey: there is no screen named " << o.screen << "\n";
            return 1;
        }
        s.game().start_at(o.screen);
    } else if (!begin(o, s, data) || !play_to_frame(o, s, bot)) {
        return 1;
    }
    s.step(o.extra_ticks);
    s.step(); // make sure the frame on screen is drawn after the last change
    headless::png_renderer png(o.assets, data.sprites, o.scale);
    std::vector<std::string> errors;
    if (!png.ready(errors)) {
        for (const auto& e : errors)
            std::cerr << "jadekey: " << e << "\n";
        return 1;
    }
    png.draw(s.world().frame());
    for (const auto& p : png.take_problems())
        std::cerr << "jadekey: " << p << "\n";
    if (!png.write(o.out)) {
        std::cerr << "jadekey: cannot write " << o.out << "\n";
        return 1;
    }
    std::cout << "wrote " << o.out << "\n";
    return 0;
}

} // namespace tools
