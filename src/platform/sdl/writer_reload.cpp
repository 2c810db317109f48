/*
 * Reload requests come from two sources, a key press kept in a flag and the folder watcher, and
 * poll() carries them out together. It has the renderer and the audio forget their files before it
 * tells the game.
 */
#include "platform/sdl/writer_reload.hpp"

#include <iostream>
#include <utility>

namespace platform {

writer_reload::writer_reload(const std::filesystem::path& data_dir,
                             const std::filesystem::path& chapters_dir, bool watch,
                             scene_renderer& scene, sdl_audio& audio)
    : scene_(scene), audio_(audio),
      chapters_dir_(chapters_dir.empty() ? data_dir / "chapters" : chapters_dir) {
    // watch_ stays null here, which poll() tests for; F5 still works.
    if (!watch)
        return;
    watch_ = std::make_unique<file_watch>(std::vector<std::filesystem::path>{
        chapters_dir_, data_dir / "art" / "backdrops", data_dir / "art" / "sprites",
        data_dir / "music", data_dir / "sound"});
    std::cerr << "jadekey: watching " << watch_->watched().size()
              << " folders; a changed chapter, picture or sound is read again\n";
}

bool writer_reload::take_key(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN || event.key.keysym.sym != SDLK_F5 || event.key.repeat)
        return false;
    asked_ = true;
    return true;
}

void writer_reload::poll(double now, game::app& app) {
    // Taking the flag clears it, so one press reloads once; it counts as a change of all three
    // kinds.
    bool chapters = std::exchange(asked_, false);
    bool pictures = chapters, sounds = chapters;
    if (watch_)
        for (const auto& file : watch_->changes(now)) {
            // Only a .story file directly in the chapters' folder counts, not one in a folder
            // below.
            chapters =
                chapters || (file.parent_path() == chapters_dir_ && file.extension() == ".story");
            pictures = pictures || file.extension() == ".png";
            sounds = sounds || file.extension() == ".ogg";
        }
    if (pictures)
        scene_.forget_pictures();
    if (sounds)
        audio_.forget_sounds();
    // A changed picture or sound alone still reaches the game, with false for the chapters.
    if (chapters || pictures || sounds)
        app.take(game::events::reload_asked{chapters});
}

} // namespace platform
