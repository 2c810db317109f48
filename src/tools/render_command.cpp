#include "platform/sdl/png_renderer.hpp"
#include "state/save_file.hpp"
#include "tools/tool_session.hpp"

#include <iostream>

namespace tools {

namespace {

// Plays to frame `o.frame` of chapter `o.chapter`; a choice or the look picker, which waits at
// its frame, is shown with its buttons.
bool play_to_frame(const run_options& o, headless::session& s, player_bot& bot) {
    auto at_frame = [&] {
        return s.world().screen() == story::chapter_screen_name(o.chapter) &&
               state::whole(s.state().current_frame) == o.frame;
    };
    if (!bot.play_until(at_frame)) {
        std::cerr << "jadekey: cannot reach frame " << o.frame << " of chapter " << o.chapter
                  << ": " << bot.stuck_reason << "\n";
        return false;
    }
    // A choice or the look picker waits at its frame: one more tap puts up its buttons.
    const story::runner* story = s.story();
    const story::block* next = story ? story->block_for_tap() : nullptr;
    if (next && story->options().empty() && !story->look_picker_shown())
        for (const auto& st : next->steps)
            if (std::holds_alternative<story::steps::offer_choices>(st) ||
                std::holds_alternative<story::steps::look_picker>(st)) {
                s.tap(790, 470);
                break;
            }
    return true;
}

} // namespace

int render_frame(const run_options& o) {
    game::game_data data;
    if (!load_data(o, data))
        return 1;
    const tool_save save(o);
    if (!save.ready())
        return 1;
    headless::session s(data, save.file(), o.seed, /*house_ads=*/false);
    player_bot bot(s, o.bot);
    if (!o.screen.empty()) {
        if (!s.world().has_screen(o.screen)) {
            std::cerr << "jadekey: there is no screen named " << o.screen << "\n";
            return 1;
        }
        // The menus and cards are drawn in the language asked for too.
        std::string problem;
        if (!s.game().set_language(o.language, problem)) {
            std::cerr << "jadekey: " << problem << "\n";
            return 1;
        }
        s.game().set_system_language(o.language);
        s.game().start_at(o.screen);
    } else if (!begin(o, s, data) || !play_to_frame(o, s, bot)) {
        return 1;
    }
    s.step(o.extra_ticks);
    s.step(); // make sure the frame on screen is drawn after the last change
    platform::png_renderer png(o.assets, data.sprites, o.scale);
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
