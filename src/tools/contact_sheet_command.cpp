/*
 * Renders an overview of the game's pictures to one or more PNG sheets, for looking up a backdrop
 * number or sub-image. It first gathers all pictures into one list of tiles, then cuts that list
 * into pages, fills a display list for each page and writes it through the PNG renderer. Problems
 * with loading sprites are printed and the work goes on; a renderer that is not ready or a failed
 * write ends it with 1.
 */
#include "game/jade_game.hpp"
#include "platform/sdl/png_renderer.hpp"
#include "tools/commands.hpp"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace tools {

// Every backdrop with its number, then every picture with each of its sub-images, in rows
// on tall sheets of 800 units' width.
int contact_sheet(const run_options& o) {
    std::vector<engine::diagnostic> problems;
    engine::sprite_catalogue sprites;
    sprites.load(o.assets.sprites_dir(), problems);
    const auto names = game::names_in(o.assets.root);
    for (const auto& line : engine::text_lines(problems))
        std::cerr << "jadekey: " << line << "\n";

    // A backdrop tile uses only number; a sprite tile uses sprite and sub.
    struct tile {
        bool backdrop;
        int number;
        std::string sprite;
        int sub;
    };
    std::vector<tile> tiles;
    for (int n : names.backdrops)
        tiles.push_back({true, n, {}, 0});
    for (const auto& [name, info] : sprites.all())
        for (int k = 0; k < info.frames; ++k)
            tiles.push_back({false, 0, name, k});

    // Each page is one 800 x 480 frame; tiles are 160 x 120 (5 x 4 on a page).
    constexpr int per_row = 5, rows = 4;
    platform::png_renderer png(o.assets, sprites, 2);
    if (std::vector<std::string> errors; !png.ready(errors)) {
        for (const auto& e : errors)
            std::cerr << "jadekey: " << e << "\n";
        return 1;
    }
    const std::size_t per_page = per_row * rows;
    // Rounds up so that a part-filled page is kept: 40 tiles make 2 pages and 41 make 3. With no
    // tiles there are no pages and nothing is written.
    const std::size_t pages = (tiles.size() + per_page - 1) / per_page;
    std::filesystem::path out(o.out);
    for (std::size_t page = 0; page < pages; ++page) {
        engine::display_list list;
        list.clear({40, 40, 52});
        list.select_font("font_dialogue");
        for (std::size_t i = 0; i < per_page && page * per_page + i < tiles.size(); ++i) {
            const tile& t = tiles[page * per_page + i];
            // The remainder gives the column and the whole-number division the row: tile 7 stands
            // in column 2, row 1, at 320, 120.
            const double x = static_cast<double>(i % per_row) * 160,
                         y = static_cast<double>(i / per_row) * 120;
            std::string label;
            if (t.backdrop) {
                list.backdrop(t.number, {x + 8, y + 4, x + 152, y + 90});
                label = "backdrop " + std::to_string(t.number);
            } else {
                const engine::sprite_info* info = sprites.find(t.sprite);
                // Shrinks to fit 140 x 92 without changing the proportions: a 280 x 92 picture
                // gets 0.5. The 1.0 keeps small pictures from being enlarged.
                const double fit = std::min({140.0 / info->width, 92.0 / info->height, 1.0});
                // A sprite is placed by its origin, so the distance from origin to middle is taken
                // off to centre it at x + 80, y + 50. At full size, a width of 100 with its origin
                // at 0 is placed at x + 30.
                list.sprite(t.sprite, t.sub,
                            {x + 80 - (info->width / 2 - info->origin.x) * fit,
                             y + 50 - (info->height / 2 - info->origin.y) * fit},
                            {fit, fit});
                label = t.sprite + " " + std::to_string(t.sub);
            }
            list.text(label, {x + 4, y + 94}, engine::colours::white, engine::colours::silver, 1,
                      152, 13);
        }
        png.draw(list);
        std::filesystem::path file = out;
        // A single page keeps the given name; with several, sheet.png becomes sheet_1.png,
        // sheet_2.png and so on.
        if (pages > 1)
            file.replace_filename(out.stem().string() + "_" + std::to_string(page + 1) +
                                  out.extension().string());
        if (!png.write(file)) {
            std::cerr << "jadekey: cannot write " << file << "\n";
            return 1;
        }
        std::cout << "wrote " << file.string() << "\n";
    }
    return 0;
}

} // namespace tools
