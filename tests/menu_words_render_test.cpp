// The main menu's buttons carry no words in their art: the game writes each in the player's
// language. In English they look as they did when the words were drawn into the art: the
// fixture is the menu's buttons as the game drew them then, and the two may differ only as
// the card's drawing and the software drawing of one frame may (the tolerance of the GPU
// test: a mean of at most four steps of 255 a channel, at most one pixel in ten off by more
// than four steps).
#include "engine/ui_texts.hpp"
#include "platform/asset_paths.hpp"
#include "platform/sdl/image_library.hpp"
#include "platform/sdl/png_renderer.hpp"
#include "support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace {

using namespace testing_support;

constexpr double mean_step = 4.0;
constexpr double share_beyond_a_few_steps = 0.10;
// The game draws its letters at twice the logical size (and the menu's art was made at that
// size): the fixture is the menu drawn so, 1600 x 960, from (540, 340), its four buttons 520 x
// 120 each and 128 apart.
constexpr int zoom = 2;
constexpr int left = 270 * zoom, top = 170 * zoom, button_width = 260 * zoom,
              button_height = 60 * zoom, spacing = 64 * zoom;

int channel_steps(engine::colour a, engine::colour b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

struct difference {
    double mean = 0;   // steps of 255, over every channel
    double beyond = 0; // the share of pixels off by more than four steps in some channel
};

// The menu after its buttons have faded in, in `language` ("" for English).
engine::display_list menu_frame(const std::string& language) {
    headless::session s(real_data(), temp_dir("menu-words") / "savegame.ini");
    s.game().start_at(story::main_menu);
    if (!language.empty()) {
        std::string problem;
        EXPECT_TRUE(s.game().set_language(language, problem)) << problem;
    }
    s.step(120);
    engine::display_list frame = s.world().frame();
    frame.set_words(nullptr); // the game's catalogue goes with the session
    return frame;
}

TEST(MenuWords, TheButtonsLookAsTheirLetteredArtDidAndSpeakTheLanguage) {
    const platform::image_library& img = platform::image_library::get();
    ASSERT_TRUE(img.loaded()) << img.problem;
    const std::filesystem::path fixture =
        std::filesystem::path(JADEKEY_FIXTURES_DIR) / "art" / "menu_buttons_before.png";
    SDL_Surface* loaded = img.IMG_Load(fixture.c_str());
    ASSERT_NE(loaded, nullptr) << fixture;
    SDL_Surface* before = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(before, nullptr);
    ASSERT_EQ(before->w, button_width);
    ASSERT_EQ(before->h, 3 * spacing + button_height);

    const platform::asset_paths assets{game_data_dir()};
    platform::png_renderer png{assets, real_data().sprites, zoom};
    std::vector<std::string> errors;
    ASSERT_TRUE(png.ready(errors)) << (errors.empty() ? "" : errors[0]);

    const engine::display_list english = menu_frame("");
    png.draw(english);
    auto old_pixel = [&](int x, int y) {
        const auto* row = static_cast<const Uint8*>(before->pixels) + y * before->pitch;
        Uint8 r, g, b;
        SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[x], before->format, &r, &g, &b);
        return engine::colour{r, g, b};
    };
    const char* words[] = {"New Game", "Continue", "Credits", "Quit"};
    std::vector<engine::colour> english_pixels;
    for (int k = 0; k < 4; ++k) {
        difference d;
        for (int y = k * spacing; y < k * spacing + button_height; ++y)
            for (int x = 0; x < button_width; ++x) {
                const engine::colour now = png.pixel(static_cast<double>(left + x) / zoom,
                                                     static_cast<double>(top + y) / zoom),
                                     was = old_pixel(x, y);
                english_pixels.push_back(now);
                const int steps[] = {std::abs(now.r - was.r), std::abs(now.g - was.g),
                                     std::abs(now.b - was.b)};
                d.mean += steps[0] + steps[1] + steps[2];
                d.beyond += *std::max_element(std::begin(steps), std::end(steps)) > 4;
            }
        const double pixels = button_width * button_height;
        d.mean /= 3 * pixels;
        d.beyond /= pixels;
        std::cout << words[k] << ": a mean of " << d.mean << " steps, " << 100 * d.beyond
                  << " % of the pixels off by more than four\n";
        EXPECT_LE(d.mean, mean_step) << words[k];
        EXPECT_LE(d.beyond, share_beyond_a_few_steps) << words[k];
    }
    SDL_FreeSurface(before);
    const auto drawn = texts(english);
    for (const char* w : words)
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), w), drawn.end()) << w;

    // In Spanish the same buttons carry the Spanish words, and nothing English.
    const engine::display_list spanish = menu_frame("es");
    const auto spanish_texts = texts(spanish);
    for (const char* w : words)
        EXPECT_EQ(std::find(spanish_texts.begin(), spanish_texts.end(), w), spanish_texts.end())
            << w;
    EXPECT_NE(std::find(spanish_texts.begin(), spanish_texts.end(), "Nueva partida"),
              spanish_texts.end());
    png.draw(spanish);
    long changed = 0;
    std::size_t i = 0;
    for (int k = 0; k < 4; ++k)
        for (int y = k * spacing; y < k * spacing + button_height; ++y)
            for (int x = 0; x < button_width; ++x, ++i)
                changed += channel_steps(png.pixel(static_cast<double>(left + x) / zoom,
                                                   static_cast<double>(top + y) / zoom),
                                         english_pixels[i]) > 0;
    EXPECT_GT(changed, 4000) << "the Spanish words are drawn where the English ones were";
}

} // namespace
