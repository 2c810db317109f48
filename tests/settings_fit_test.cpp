// Every value a setting can show fits between its row's arrows, measured in the real font.
#include "platform/asset_paths.hpp"
#include "platform/sdl/font_set.hpp"
#include "shell/setting_table.hpp"
#include "shell/settings_overlay.hpp"
#include "support.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace testing_support;

// The value is drawn where the card puts it, and the whole of it, measured in the card's font,
// lies between the arrows: none overlaps "<" or ">" (a long value once began under "<").
TEST(SettingsCard, EveryValueIsDrawnBetweenItsArrows) {
    platform::asset_paths assets{game_data_dir()};
    platform::font_set fonts;
    std::vector<std::string> errors;
    ASSERT_TRUE(fonts.load(assets.fonts_dir(), 2.0, errors));
    int measured = 0;
    const auto table = shell::setting_table();
    for (std::size_t row = 0; row < table.size(); ++row) {
        const shell::setting& s = table[row];
        if (!s.shown)
            continue;
        shell::preferences p;
        std::vector<std::function<void()>> each;
        for (const int step : s.steps)
            each.push_back([&p, &s, step] { p.*s.number = step; });
        for (const bool on : {false, true})
            if (s.toggle)
                each.push_back([&p, &s, on] { p.*s.toggle = on; });
        for (const auto& set : each) {
            set();
            const shell::settings_overlay card(p, "", nullptr, nullptr, nullptr);
            const int r = static_cast<int>(row);
            const std::string v = card.value(r);
            engine::display_list out;
            card.draw(out);
            const engine::draw_text* drawn = nullptr;
            for (const auto& c : out.commands())
                if (const auto* t = std::get_if<engine::draw_text>(&c);
                    t && t->text == v && t->at.y >= card.row_area(r).y1 &&
                    t->at.y < card.row_area(r).y2)
                    drawn = t;
            if (!card.row_area(r).x2)
                continue; // on the card's second page
            ASSERT_NE(drawn, nullptr) << s.label << ": " << v;
            EXPECT_GE(drawn->at.x, card.step_down_area(r).x2 + 2) << s.label << ": " << v;
            EXPECT_LE(drawn->at.x + fonts.width(drawn->font, v), card.step_up_area(r).x1 - 2)
                << s.label << ": " << v;
            ++measured;
        }
    }
    EXPECT_GT(measured, 20);
}

} // namespace
