// The main menu's buttons, the title's subtitle, the closing card, the credits card (all but its
// heading and its fonts' lines) and the house advert carry no words in their art: the
// game writes them in the player's language. In English they look as they did when the words
// were drawn into the art: each fixture is the parts of a screen with words, as the game drew
// them then, and now and then may differ only as the card's drawing and the software drawing of
// one frame may (the tolerance of the GPU test: a mean of at most four steps of 255 a channel, at
// most one pixel in ten off by more than four steps), part by part.
#include "game/house_ads.hpp"
#include "platform/asset_paths.hpp"
#include "platform/sdl/image_library.hpp"
#include "platform/sdl/png_renderer.hpp"
#include "support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <vector>

namespace {

using namespace testing_support;

constexpr double mean_step = 4.0;
constexpr double share_beyond_a_few_steps = 0.10;
// The game draws its letters at twice the logical size, and its art was made at that size:
// the fixtures are screens drawn so, 1600 x 960.
constexpr int zoom = 2;

// A part of the screen with words, in pixels of the zoomed screen, and where it stands in
// the fixture (the parts lie one under the other there).
struct part {
    const char* name;
    int x, y, width, height; // on the screen
    int fixture_y;
};

int channel_steps(engine::colour a, engine::colour b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// The screen after it has settled, in `language` ("" for English).
engine::display_list frame_of(const std::string& screen, int ticks, const std::string& language) {
    headless::session s(real_data(), temp_dir("screen-words") / "savegame.ini");
    s.game().start_at(screen);
    if (!language.empty()) {
        std::string problem;
        EXPECT_TRUE(s.game().set_language(language, problem)) << problem;
    }
    s.step(ticks);
    engine::display_list frame = s.world().frame();
    frame.set_words(nullptr); // the game's catalogue goes with the session
    return frame;
}

// The studio's house advert, opened over the main menu, once its close control shows.
engine::display_list advert_frame(const std::string& language) {
    headless::session s(real_data(), temp_dir("advert-words") / "savegame.ini");
    s.game().start_at(story::main_menu);
    if (!language.empty()) {
        std::string problem;
        EXPECT_TRUE(s.game().set_language(language, problem)) << problem;
    }
    s.step(10);
    s.world().open_modal(std::make_unique<game::house_card>());
    s.step(70);
    engine::display_list frame = s.world().frame();
    frame.set_words(nullptr);
    return frame;
}

struct fixture_picture {
    SDL_Surface* surface = nullptr;
    explicit fixture_picture(const char* name) {
        const platform::image_library& img = platform::image_library::get();
        EXPECT_TRUE(img.loaded()) << img.problem;
        if (!img.loaded())
            return;
        const auto file = std::filesystem::path(JADEKEY_FIXTURES_DIR) / "art" / name;
        if (SDL_Surface* loaded = img.IMG_Load(file.c_str())) {
            surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
            SDL_FreeSurface(loaded);
        }
        EXPECT_NE(surface, nullptr) << file;
    }
    ~fixture_picture() { SDL_FreeSurface(surface); }
    engine::colour at(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        Uint8 r, g, b;
        SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[x], surface->format, &r, &g, &b);
        return {r, g, b};
    }
};

struct drawing {
    platform::asset_paths assets{game_data_dir()};
    platform::png_renderer png{assets, real_data().sprites, zoom};
    drawing() {
        std::vector<std::string> errors;
        EXPECT_TRUE(png.ready(errors)) << (errors.empty() ? "" : errors[0]);
    }
    engine::colour at(int x, int y) const {
        return png.pixel(static_cast<double>(x) / zoom, static_cast<double>(y) / zoom);
    }
};

// Each part of the frame against the fixture, within the tolerance; and the pixels of the
// parts, to compare with another language's.
std::vector<engine::colour> compare_parts(drawing& d, const engine::display_list& frame,
                                          const fixture_picture& before,
                                          const std::vector<part>& parts) {
    d.png.draw(frame);
    std::vector<engine::colour> drawn;
    for (const part& p : parts) {
        double total = 0, beyond = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                const engine::colour now = d.at(p.x + x, p.y + y);
                const engine::colour was = before.at(x, p.fixture_y + y);
                drawn.push_back(now);
                const int steps[] = {std::abs(now.r - was.r), std::abs(now.g - was.g),
                                     std::abs(now.b - was.b)};
                total += steps[0] + steps[1] + steps[2];
                beyond += *std::max_element(std::begin(steps), std::end(steps)) > 4;
            }
        const double pixels = static_cast<double>(p.width) * p.height;
        std::cout << p.name << ": a mean of " << total / (3 * pixels) << " steps, "
                  << 100 * beyond / pixels << " % of the pixels off by more than four\n";
        EXPECT_LE(total / (3 * pixels), mean_step) << p.name;
        EXPECT_LE(beyond / pixels, share_beyond_a_few_steps) << p.name;
    }
    return drawn;
}

long pixels_changed(drawing& d, const engine::display_list& frame,
                    const std::vector<engine::colour>& before, const std::vector<part>& parts) {
    d.png.draw(frame);
    long changed = 0;
    std::size_t i = 0;
    for (const part& p : parts)
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x, ++i)
                changed += channel_steps(d.at(p.x + x, p.y + y), before[i]) > 0;
    return changed;
}

void expect_texts(const engine::display_list& frame, const std::vector<const char*>& shown,
                  const std::vector<const char*>& not_shown) {
    const auto all = texts(frame);
    for (const char* w : shown)
        EXPECT_NE(std::find(all.begin(), all.end(), w), all.end()) << w;
    for (const char* w : not_shown)
        EXPECT_EQ(std::find(all.begin(), all.end(), w), all.end()) << w;
}

// A screen whose words the game letters: how it is drawn in a language, the fixture drawn
// from its lettered art, the parts with words, the words it shows in English and in Spanish,
// and the English ones Spanish must not show.
struct screen_words {
    const char* screen;
    std::function<engine::display_list(const std::string& language)> frame;
    const char* fixture;
    std::vector<part> parts;
    std::vector<const char*> english, spanish, not_in_spanish;
};

std::function<engine::display_list(const std::string&)> screen_at(const char* screen, int ticks) {
    return
        [screen, ticks](const std::string& language) { return frame_of(screen, ticks, language); };
}

const std::vector<screen_words>& every_screen_with_words() {
    static const std::vector<screen_words> all = {
        // The four buttons, 520 x 120 each and 128 apart, from (540, 340).
        {"the main menu's buttons",
         screen_at(story::main_menu, 120),
         "menu_buttons_before.png",
         {{"New Game", 540, 340, 520, 120, 0},
          {"Continue", 540, 468, 520, 120, 128},
          {"Credits", 540, 596, 520, 120, 256},
          {"Quit", 540, 724, 520, 120, 384}},
         {"New Game", "Continue", "Credits", "Quit"},
         {"Nueva partida", "Continuar", "Créditos", "Salir"},
         {"New Game", "Continue", "Credits", "Quit"}},
        // The card's three lines with words, across the card (1520 wide from x 40).
        {"the closing card",
         screen_at(story::closing_screen, 60),
         "closing_words_before.png",
         {{"Thank you for playing", 40, 160, 1520, 110, 0},
          {"Stay tuned", 40, 610, 1520, 70, 110},
          {"Tap to continue", 40, 756, 1520, 68, 180}},
         {"Thank you for playing", "Stay tuned for more stories from Morvessa", "Tap to continue"},
         {"Gracias por jugar", "Toca para seguir"},
         {"Thank you for playing", "Tap to continue"}},
        // The credits card's lines drawn over it, across the card (1400 wide from x 100)...
        {"the credits card's lines",
         screen_at(story::credits_screen, 60),
         "credits_words_before.png",
         {{"A Morvessa game", 100, 196, 1400, 48, 0},
          {"STORY & WRITING", 100, 256, 1400, 28, 48},
          {"the writers", 100, 288, 1400, 40, 76},
          {"ART", 100, 344, 1400, 28, 116},
          {"the art team", 100, 376, 1400, 76, 144},
          {"FONTS", 100, 504, 1400, 28, 220},
          {"Tap anywhere to return", 100, 650, 1400, 56, 248}},
         {"A Morvessa game", "STORY & WRITING", "Tap anywhere to return"},
         {"Un juego de Morvessa", "Toca en cualquier parte para volver"},
         {"A Morvessa game", "Tap anywhere to return"}},
        // ...and its heading, lettered into it (its fonts' lines are still its art's).
        {"the credits card's heading",
         screen_at(story::credits_screen, 60),
         "credits_heading_before.png",
         {{"Credits", 500, 80, 600, 130, 0}},
         {"Credits"},
         {"Créditos"},
         {"Credits"}},
        // The subtitle between its flourishes as the title screen opens (at its own size).
        {"the title's subtitle",
         screen_at(story::title_screen, 1),
         "title_words_before.png",
         {{"A Spring Break Mystery", 180, 540, 1240, 170, 0}},
         {"A Spring Break Mystery"},
         {"Un misterio en vacaciones"},
         {"A Spring Break Mystery"}},
        // The house advert: the line under the headline, the headline, the photos' captions
        // and the line before the studio's pages.
        {"the house advert",
         advert_frame,
         "advert_words_before.png",
         {{"New mysteries", 40, 318, 1520, 60, 0},
          {"More stories", 40, 168, 1520, 150, 60},
          {"the captions", 300, 640, 1000, 100, 210},
          {"Follow Morvessa", 300, 815, 470, 60, 310}},
         {"More stories are on their way",
          "New mysteries, romances and getaways from the studio behind The Jade Key", "Mysteries",
          "Romances", "Getaways", "Follow Morvessa for news:"},
         {"Nuevos misterios, romances y escapadas del estudio de The Jade Key",
          "Más historias en camino", "Escapadas", "Sigue a Morvessa en:"},
         {"New mysteries, romances and getaways from the studio behind The Jade Key",
          "More stories are on their way", "Getaways"}},
    };
    return all;
}

// In English each screen's words look as its lettered art did; in Spanish the same places
// carry the Spanish words, and nothing English.
TEST(ScreenWords, LookAsTheirLetteredArtDidAndSpeakTheLanguage) {
    drawing d;
    for (const screen_words& c : every_screen_with_words()) {
        SCOPED_TRACE(c.screen);
        const fixture_picture before(c.fixture);
        ASSERT_NE(before.surface, nullptr);
        const engine::display_list english = c.frame("");
        expect_texts(english, c.english, {});
        const auto english_pixels = compare_parts(d, english, before, c.parts);

        const engine::display_list spanish = c.frame("es");
        expect_texts(spanish, c.spanish, c.not_in_spanish);
        EXPECT_GT(pixels_changed(d, spanish, english_pixels, c.parts), 4000)
            << "the Spanish words are drawn where the English ones were";
    }
}

// A second after the title screen opens its subtitle's picture has grown with its pulse, and
// its words with it, as the lettered art grew (drawn then from the art with the words in it).
TEST(ScreenWords, TheTitlesSubtitleGrowsWithItsPicture) {
    const fixture_picture grown_before("title_words_grown_before.png");
    ASSERT_NE(grown_before.surface, nullptr);
    drawing d;
    const engine::display_list later = frame_of(story::title_screen, 60, "");
    for (const engine::draw_command& c : later.commands()) {
        if (const auto* s = std::get_if<engine::draw_sprite>(&c); s && s->sprite == "title_sub") {
            EXPECT_GT(s->scale.x, 1.05);
        }
    }
    compare_parts(d, later, grown_before,
                  {{"A Spring Break Mystery, grown", 150, 520, 1300, 210, 0}});
}

} // namespace
