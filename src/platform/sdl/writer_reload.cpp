/*
 * Turns an F5 press or a change in a watched folder into fresh chapters, pictures and sounds while
 * the game runs. take_key only raises asked_; the work waits for the next poll, which joins that
 * request with the watcher's changes, drops what is stale and tells the caller whether to draw
 * again. Chapters go through the live_reload built in the constructor, which measures text with
 * the dialogue font. take_writer_chapters stands apart from that path and fills the game data
 * directly.
 */
#include "platform/sdl/writer_reload.hpp"

#include <iostream>

namespace platform {

namespace {

// Direct children only, compared as text: for the folder chapters, chapters/a.story matches but
// chapters/old/a.story does not.
bool is_under(const std::filesystem::path& file, const std::filesystem::path& folder) {
    return file.parent_path() == folder;
}

} // namespace

bool take_writer_chapters(const play_options& options, game::game_data& data) {
    if (options.chapters_dir.empty())
        return true;
    auto loaded = story::load_chapters(options.chapters_dir, game::names_in(options.assets.root),
                                       options.chapters_dir);
    for (const auto& line : engine::text_lines(loaded.problems))
        std::cerr << "jadekey: " << line << "\n";
    // A folder that gives no chapters fails too, even without a problem to print. On failure
    // data.chapters keeps what it had.
    if (!loaded.problems.empty() || loaded.chapters.empty()) {
        std::cerr << "jadekey: the chapters in " << options.chapters_dir
                  << " do not load; run `jadekey --check " << options.chapters_dir << "`\n";
        return false;
    }
    data.chapters = std::move(loaded.chapters);
    return true;
}

writer_reload::writer_reload(const play_options& options, game::jade_game& game,
                             game::game_data& data, const font_set& fonts, scene_renderer& scene,
                             sdl_audio& audio)
    : scene_(scene), audio_(audio) {
    // The lambda holds `this` and a reference to fonts, so this object must stay at its address
    // and fonts must outlive it.
    fit_.width = [this, &fonts](std::string_view s) {
        auto [it, added] = widths_.try_emplace(std::string(s), 0.0);
        if (added)
            it->second = fonts.width("font_dialogue", s);
        return it->second;
    };
    fit_.font_height = fonts.line_height("font_dialogue");
    game::chapter_source source;
    source.dir = options.chapters_dir.empty() ? options.assets.chapters_dir()
                                              : std::filesystem::path(options.chapters_dir);
    source.shown = options.chapters_dir.empty() ? "chapters" : options.chapters_dir;
    source.names = game::names_in(options.assets.root);
    // fit_ is declared before chapters_, so it is destroyed after the live_reload that is given
    // its address.
    source.fit = fonts.find("font_dialogue") ? &fit_ : nullptr;
    chapters_dir_ = source.dir;
    chapters_.emplace(game, data, std::move(source));
    if (options.watch) {
        const auto& root = options.assets.root;
        watch_ = std::make_unique<file_watch>(std::vector<std::filesystem::path>{
            chapters_dir_, root / "art" / "backdrops", root / "art" / "sprites", root / "music",
            root / "sound"});
        std::cerr << "jadekey: watching " << watch_->watched().size()
                  << " folders; a changed chapter, picture or sound is read again\n";
    }
}

bool writer_reload::take_key(const SDL_Event& event) {
    // Key repeats are passed over, so holding F5 down asks once.
    if (event.type != SDL_KEYDOWN || event.key.keysym.sym != SDLK_F5 || event.key.repeat)
        return false;
    asked_ = true;
    return true;
}

void writer_reload::reload_chapters() {
    const game::reload_outcome out = chapters_->reload();
    std::cerr << "jadekey: " << out.summary() << "\n";
    for (const auto& line : engine::text_lines(out.problems))
        std::cerr << "jadekey: " << line << "\n";
}

bool writer_reload::poll(double now) {
    // Reading the request also clears it: several presses before one poll make one reload, and F5
    // counts as a change of all three sorts.
    bool chapters = std::exchange(asked_, false);
    bool pictures = chapters, sounds = chapters;
    if (watch_)
        for (const auto& file : watch_->changes(now)) {
            // Only chapters are tied to their folder; pictures and sounds go by extension alone. A
            // changed art/sprites/x.png sets pictures, so the scene forgets its pictures and poll
            // returns true without touching the chapters.
            chapters = chapters || (is_under(file, chapters_dir_) && file.extension() == ".story");
            pictures = pictures || file.extension() == ".png";
            sounds = sounds || file.extension() == ".ogg";
        }
    if (pictures)
        scene_.forget_pictures();
    if (sounds)
        audio_.forget_sounds();
    bool redraw = pictures || sounds;
    if (chapters) {
        reload_chapters();
        redraw = true;
    }
    game::reload_outcome waited;
    // Asked on every poll, even when no file changed and no key was pressed.
    if (chapters_->poll(waited)) {
        std::cerr << "jadekey: " << waited.summary() << "\n";
        redraw = true;
    }
    return redraw;
}

} // namespace platform
