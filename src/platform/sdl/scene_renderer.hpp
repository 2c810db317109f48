// Renders a display list with an SDL renderer: a window's, or a software renderer's surface
// for pictures made without a display. Pictures, backdrops and texts are made into textures
// the first time they are drawn and kept for the frames after.
#pragma once

#include "engine/display_list.hpp"
#include "engine/late_files.hpp"
#include "engine/sprite_catalogue.hpp"
#include "platform/asset_paths.hpp"
#include "platform/sdl/font_set.hpp"

#include <SDL.h>

#include <list>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace platform {

class scene_renderer {
  public:
    scene_renderer(SDL_Renderer* renderer, const asset_paths& assets, const font_set& fonts,
                   const engine::sprite_catalogue& sprites);
    ~scene_renderer();
    scene_renderer(const scene_renderer&) = delete;
    scene_renderer& operator=(const scene_renderer&) = delete;

    void render(const engine::display_list& list);
    void render(const engine::draw_command& command);

    // Where a command draws, in logical units: an empty area when it draws nothing, and
    // `everything` for a command that fills the whole target (a clear).
    struct extent {
        bool everything = false;
        SDL_FRect area{0, 0, 0, 0};
    };
    extent extent_of(const engine::draw_command& command);
    // Asset problems met while drawing (each reported once).
    std::vector<std::string> take_problems();
    // Pictures and backdrops are read from their files again when next drawn (a writer
    // changed some on disk).
    void forget_pictures();
    // Lets go of the pictures `shown` does not draw that will not be wanted soon, before it
    // is drawn: at a change of screen (`new_screen`), every picture and backdrop it does not
    // draw (the logo's sixteen pictures, some 30 MB, when the title comes); on the same
    // screen, the pictures of an animation that has moved on to another of its frames.
    void release_pictures_not_in(const engine::display_list& shown, bool new_screen);
    // Files of the data that arrive while the game plays (the browser's): `list` may only be
    // drawn once every picture it shows, and the fonts for its texts, have arrived whole.
    void set_late_files(const engine::late_files* late) { late_ = late; }
    // The first file `list` needs that has not arrived whole (still coming or damaged), as a
    // path inside the data folder; "" when it can be drawn.
    std::string waiting_for(const engine::display_list& list) const;

  private:
    struct text_entry {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0; // pixels
    };
    struct text_key {
        std::string text, font;
        engine::colour first, second;
        double wrap, line_height, clip_width;
        auto operator<=>(const text_key&) const = default;
    };

    void draw(const engine::draw_clear& c);
    void draw(const engine::draw_backdrop& b);
    void draw(const engine::draw_sprite& s);
    void draw(const engine::draw_round_rect& r);
    void draw(const engine::draw_text& t);
    extent extent_of_command(const engine::draw_clear& c);
    extent extent_of_command(const engine::draw_backdrop& b);
    extent extent_of_command(const engine::draw_sprite& s);
    extent extent_of_command(const engine::draw_round_rect& r);
    extent extent_of_command(const engine::draw_text& t);
    SDL_FRect sprite_area(const engine::draw_sprite& s, const engine::sprite_info& info) const;

    // A sprite's frame for drawing `drawn` pixels large: the picture, or a copy at half its
    // size when it is drawn that small or smaller.
    SDL_Texture* picture(const std::string& key, const std::string& sprite,
                         const std::filesystem::path& file, SDL_FPoint drawn);
    // The picture of `s` with its words lettered into it, made once for each text.
    SDL_Texture* lettered_picture(const std::string& key, const engine::draw_sprite& s,
                                  const engine::sprite_info& info,
                                  const std::filesystem::path& file);
    // Letters `w` into `canvas`, a picture `density` pixels to its logical unit.
    void letter(SDL_Surface* canvas, const engine::picture_words& w, double density);
    SDL_Texture* backdrop_texture(int number);
    text_entry* text_texture(const engine::draw_text& t);
    // The text's lines drawn in its colours on a clear canvas of their size, at the fonts'
    // density (the caller frees it); null when nothing could be drawn.
    SDL_Surface* text_surface(const engine::draw_text& t, TTF_Font* font, double clip_width) const;
    // Where a text's picture goes: its top-left corner on the screen.
    engine::vec2 text_corner(const engine::draw_text& t, const text_entry& entry) const;
    void problem(const std::string& message);
    SDL_Texture* box_texture(const engine::draw_round_rect& r);

    SDL_Renderer* renderer_;
    const asset_paths& assets_;
    const font_set& fonts_;
    const engine::late_files* late_ = nullptr;
    const engine::sprite_catalogue& sprites_;
    struct picture_entry {
        SDL_Texture* texture = nullptr;
        std::string sprite;                       // the sprite whose frame it is
        std::vector<engine::picture_words> words; // lettered into it
        SDL_Texture* half = nullptr;              // at half its size, made when first wanted
        int w = 0, h = 0;                         // the picture's pixels, once read
        bool unreadable = false;
        void let_go();
    };
    std::map<std::string, picture_entry> pictures_;
    std::list<std::pair<int, SDL_Texture*>> backdrops_; // most recent first
    std::map<text_key, text_entry> texts_;
    std::map<std::tuple<int, int, int, bool>, SDL_Texture*>
        boxes_;                      // width, height, radius (px), filled
    std::list<text_key> text_order_; // most recent first
    std::set<std::string> reported_;
    std::vector<std::string> problems_;
};

} // namespace platform
