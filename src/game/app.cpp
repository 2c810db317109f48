#include "game/app.hpp"

#include "engine/every_kind.hpp"
#include "engine/world.hpp"

#include <type_traits>

namespace game {

namespace {

data_checks checks_for(const app_options& options) {
    data_checks how;
    how.pictures = options.pictures;
    how.chapters_dir = options.chapters_dir;
    how.late = options.late;
    if (!options.chapters_dir.empty())
        how.shown_chapters = options.chapters_dir.string();
    return how;
}

} // namespace

std::unique_ptr<app> app::open(const app_options& options, const app_ports& ports,
                               std::vector<engine::diagnostic>& problems) {
    auto data = std::make_unique<game_data>(
        load_game_data(options.data_dir, problems, checks_for(options)));
    if (!problems.empty())
        return nullptr;
    return std::unique_ptr<app>(new app(std::move(data), options, ports));
}

app::app(game_data& data, const app_options& options, const app_ports& ports)
    : data_(data), options_(options), ports_(ports),
      house_(options.house_ads && data.config.house_ads), random_(options.seed),
      game_(data_, ports_.audio, ports_.ads ? *ports_.ads : house_, ports_.links, random_,
            options.save_file, engine::file_writer(ports_.file_written)) {
    house_.attach(game_.world());
    if (ports_.place_written_in_background)
        game_.resume().write_in_background();
    // Damaged data still stops the game; the player's Quit ends only the session.
    if (!options_.can_end_program)
        game_.world().set_end_hook([this] {
            if (failed_)
                return false;
            game_.end_session();
            return true;
        });
    game_.shell().set_voice(ports_.voice);
    if (ports_.set_full_screen)
        game_.shell().set_full_screen_hook(ports_.set_full_screen);
    game_.set_system_language(options_.language);
    if (!options_.save_file.empty() && !game_.save_lock())
        report(options_.save_file.parent_path().string() + ": " + game_.save_lock().problem() +
               "; this copy leaves the saved game alone");
}

app::app(std::unique_ptr<game_data> owned, const app_options& options, const app_ports& ports)
    : app(*owned, options, ports) {
    owned_ = std::move(owned);
}

app::~app() {
    game_.shell().set_voice(nullptr); // the voice goes before the game
}

bool app::start() {
    engine::world& world = game_.world();
    if (!options_.start_screen.empty() && !world.has_screen(options_.start_screen)) {
        report("there is no screen named " + options_.start_screen);
        return false;
    }
    options_.start_screen.empty() ? game_.start() : game_.start_at(options_.start_screen);
    return true;
}

void app::take(const app_event& event) {
    engine::world& world = game_.world();
    // One handler for each kind of event: a kind left out does not compile.
    std::visit(
        engine::every_kind{
            [&](const engine::input_event& input) { world.queue(input); },
            // Every way out keeps the player's place first.
            [&](events::quit_asked) {
                game_.keep_place();
                world.end_game();
            },
            // Leaving the window or the page keeps the player's place at once.
            [&](events::focus_lost) { game_.keep_place(); },
            [&](events::hidden) { game_.keep_place(); },
            // Time spent away changed nothing: the ticks start afresh.
            [&](events::shown) { resync_ = true; },
            [&](events::window_changed) { redraw_ = true; },
            [&](events::pad_added) { world.queue(engine::key_press(engine::keys::pad_connected)); },
            [&](events::pad_removed) {}, // the keys it pressed have all arrived
            [&](events::first_picture_shown) { check_pictures_whole(); },
            [&](events::full_screen_switched s) {
                game_.shell().full_screen_switched(s.on);
                redraw_ = true;
            },
            [&](events::reload_asked r) {
                if (r.chapters)
                    reload_chapters();
                redraw_ = true;
            },
        },
        event);
}

int app::frame(double now) {
    if (std::exchange(resync_, false))
        clock_.resync(now);
    const int due = clock_.due(now);
    step(due);
    reload_outcome waited;
    if (reload_ && reload_->poll(waited)) {
        report(waited.summary());
        redraw_ = true;
    }
    for (const std::string& p : game_.world().take_problems())
        report(p);
    return due;
}

void app::step(int ticks) {
    engine::world& world = game_.world();
    for (int i = 0; i < ticks && !world.ended(); ++i) {
        world.step();
        // While a box is open the chapter does not tick: its place is kept at once. Behind
        // the advert at a chapter's end there is no place to keep (the save names the next
        // chapter), and the chapter writes its journal as it goes anyway.
        const story::runner* chapter = game_.playing().on_screen();
        if (world.active_modal() && !(chapter && chapter->ended()))
            game_.resume().flush();
    }
}

bool app::waiting_for_player() const {
    return game_.world().waits_for_input();
}

bool app::wants_text() const {
    const engine::world& world = game_.world();
    return world.active_modal() && world.active_modal()->wants_text();
}

bool app::ended() const {
    return game_.world().ended();
}

const engine::display_list& app::picture() const {
    return game_.world().frame();
}

void app::report(const std::string& problem) const {
    if (ports_.report)
        ports_.report(problem);
}

void app::report_all(const std::vector<engine::diagnostic>& problems) const {
    for (const std::string& line : engine::text_lines(problems))
        report(line);
}

void app::reload_chapters() {
    if (!reload_) {
        chapter_source source;
        source.dir =
            options_.chapters_dir.empty() ? options_.data_dir / "chapters" : options_.chapters_dir;
        source.shown = options_.chapters_dir.empty() ? "chapters" : options_.chapters_dir.string();
        source.names = names_in(options_.data_dir);
        source.fit = ports_.fit && ports_.fit->width ? ports_.fit : nullptr;
        reload_.emplace(game_, data_, std::move(source));
    }
    const reload_outcome out = reload_->reload();
    report(out.summary());
    report_all(out.problems);
}

// The pictures' layout was checked before the game was made; their checksums (a dozen
// megabytes read) are checked once the first picture is up, and damage stops the game.
void app::check_pictures_whole() {
    if (options_.pictures != engine::png_depth::layout)
        return;
    std::vector<engine::diagnostic> damaged;
    check_picture_files(options_.data_dir, engine::png_depth::chunks, damaged);
    if (damaged.empty())
        return;
    report_all(damaged);
    report("the game's pictures are damaged; reinstall the game");
    failed_ = true;
    game_.world().end_game();
}

} // namespace game
