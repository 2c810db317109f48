/*
 * Plays the story with a bot on a scratch save and reports each chapter as it ends. The bot drives
 * the session, and its chapter-end callback prints the transcript so far, then reads the save file
 * back to show what was really written. Failed saves are counted there and turn the exit code to 1
 * after the run, even when the bot got where it should.
 */
#include "state/save_file.hpp"
#include "state/saved_numbers.hpp"
#include "tools/tool_session.hpp"
#include "views/chapter_controller.hpp"

#include <algorithm>
#include <iostream>

namespace tools {

namespace {

// The values a save file holds, the chapter first, then the rest in the order they are read.
std::string saved_values(const std::filesystem::path& file) {
    state::game_state s;
    state::load_game(s, file);
    std::string out;
    auto add = [&out](std::string_view key, const std::string& value) {
        if (!out.empty())
            out += ' ';
        out.append(key).append(1, '=').append(value);
    };
    add("current_chapter", state::format_number(s.current_chapter));
    add(state::name_key, state::escape_value(s.player_name));
    // Every position from 2 up to saved_key_count must have a row, since the result is
    // dereferenced unchecked. The chapter's row is skipped because its value already stands first.
    for (int position = 2; position <= state::saved_key_count; ++position) {
        const state::saved_number& row = *state::saved_number_read_at(position);
        if (row.field != &state::game_state::current_chapter)
            add(row.key, state::format_number(s.*row.field));
    }
    return out;
}

} // namespace

int autoplay(const run_options& o) {
    game::game_data data;
    if (!load_data(o, data))
        return 1;
    // Declared before the session and the bot, so it is destroyed after both.
    const tool_save scratch(o);
    if (!scratch.ready())
        return 1;
    const std::filesystem::path& save = scratch.file();
    headless::session s(data, save, o.seed, /*house_ads=*/true);
    player_bot bot(s, o.bot);
    std::size_t printed = 0;
    // `printed` lives outside the lambda, so each call goes on where the last one stopped and no
    // line is printed twice.
    auto flush = [&] {
        if (o.transcript)
            for (; printed < bot.transcript().size(); ++printed)
                std::cout << bot.transcript()[printed] << "\n";
    };
    int not_saved = 0;
    // Set before the run begins, so that the first chapter's end is reported too.
    bot.on_chapter_end = [&](int chapter) {
        flush();
        const story::chapter* c = s.game().chapter(chapter);
        std::cout << "chapter " << chapter << " ended after " << (c ? c->end_frame + 1 : 0)
                  << " frames: ";
        // The chapter's end has just tried to save: its problem, if any, is the last told.
        const auto& problems = s.world().problems();
        const auto failed = std::find_if(problems.rbegin(), problems.rend(), [](const auto& p) {
            return p.starts_with(views::not_saved_report);
        });
        if (failed == problems.rend()) {
            std::cout << "saved " << saved_values(save) << "\n";
        } else {
            ++not_saved;
            std::cout << "not saved (" << failed->substr(views::not_saved_report.size()) << ")\n";
        }
    };
    if (!begin(o, s, data))
        return 1;
    // With stop_after at 0 this condition never holds, and the run goes on until the bot itself
    // stops.
    const bool reached = bot.play_until(
        [&] { return o.stop_after > 0 && bot.last_ended_chapter() == o.stop_after; });
    // Prints what was told after the last chapter end.
    flush();
    if (o.from_title) {
        std::cout << "screens:";
        for (const auto& name : bot.screens_passed())
            std::cout << " " << name;
        std::cout << "\n";
    }
    const std::string& why = bot.stuck_reason;
    // These texts must match the bot's stuck reasons: reworded there, a finished story would count
    // as a failure here.
    const bool normal_end = reached || why == "the story is over" ||
                            why.find("no screen named myroom_chapter_") != std::string::npos;
    if (!why.empty())
        std::cout << "stopped: " << why << "\n";
    std::cout << "played " << s.world().ticks() << " ticks\n";
    // Even a normal end fails when no chapter was finished on the way.
    if (!normal_end || bot.chapters_ended() == 0) {
        std::cerr << "jadekey: autoplay could not get there: "
                  << (why.empty() ? "no chapter ended" : why) << "\n";
        return 1;
    }
    if (not_saved > 0) {
        std::cerr << "jadekey: " << not_saved << " chapter end" << (not_saved == 1 ? "" : "s")
                  << " could not save to " << save.string() << "\n";
        return 1;
    }
    return 0;
}

} // namespace tools
