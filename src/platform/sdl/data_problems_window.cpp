#include "platform/sdl/data_problems_window.hpp"

#include "engine/message_box.hpp"
#include "engine/sprite_catalogue.hpp"
#include "platform/sdl/font_set.hpp"
#include "platform/sdl/scene_renderer.hpp"
#include "platform/sdl/sdl_events.hpp"
#include "platform/sdl/touch_gestures.hpp"

namespace platform {

namespace {

// The card holds about this many problems (each wraps to two lines or so) below its heading.
constexpr std::size_t problems_shown = 3;

// The problems name files inside the data folder: the box shows them from there, shorter.
std::string within(const std::string& line, const std::filesystem::path& root) {
    const std::string prefix = (root / "").string();
    return line.rfind(prefix, 0) == 0 ? line.substr(prefix.size()) : line;
}

std::string box_text(const std::vector<std::string>& problems, const std::filesystem::path& root) {
    std::string text = "The game's data is incomplete or damaged; reinstall the game.#";
    for (std::size_t i = 0; i < problems.size() && i < problems_shown; ++i)
        text.append("#").append(within(problems[i], root));
    if (problems.size() > problems_shown)
        text.append("#and ")
            .append(std::to_string(problems.size() - problems_shown))
            .append(" more: jadekey --check lists the chapters' problems");
    return text;
}

} // namespace

bool show_data_problems(SDL_Renderer* renderer, const asset_paths& assets,
                        const std::vector<std::string>& problems) {
    std::vector<std::string> font_problems; // already on standard error as the data's own
    font_set fonts;
    if (!font_set::verify(assets.fonts_dir(), font_problems) ||
        !fonts.load(assets.fonts_dir(), 2.0, font_problems))
        return false;
    const engine::sprite_catalogue no_pictures;
    scene_renderer scene(renderer, assets, fonts, no_pictures);
    const auto box = engine::message_box::notice(box_text(problems, assets.root));
    touch_gestures touches;
    bool draw = true;
    while (!box->finished()) {
        if (draw) {
            engine::display_list picture;
            picture.clear({27, 21, 48}); // the studio's colour, as the window opened with
            box->draw(picture);
            scene.render(picture);
            SDL_RenderPresent(renderer);
            draw = false;
        }
        SDL_Event event;
        if (SDL_WaitEvent(&event) == 0)
            break;
        for (const engine::input_event& touch : touches.take(event, true))
            box->handle(touch);
        const translated_event what = translate_event(event);
        if (what.what == translated_event::kind::quit)
            break;
        if (what.what == translated_event::kind::input)
            box->handle(what.input);
        if (what.what == translated_event::kind::window_changed)
            draw = true;
    }
    return true;
}

} // namespace platform
