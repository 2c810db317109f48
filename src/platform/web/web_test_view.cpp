/*
 * Writes the game's present state as one JSON object: the screen, what lies over it, the player's
 * progress and where known buttons can be pressed. The text is put together by hand, so strings
 * that can vary go through quoted(), while numbers and fixed words are written directly.
 */
#include "platform/web/web_test_view.hpp"

#include "engine/message_box.hpp"
#include "engine/text_input_box.hpp"
#include "game/house_ads.hpp"

#include <sstream>

namespace platform::web {

namespace {

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        // Control characters are left out, as JSON forbids them bare in a string. The cast keeps
        // UTF-8 bytes above 0x7F, which would be negative where char is signed.
        if (static_cast<unsigned char>(c) < 0x20)
            continue;
        out += c;
    }
    return out + "\"";
}

const char* overlay(const engine::world& w) {
    if (w.active_modal_as<game::house_card>())
        return "advert";
    if (w.active_modal_as<engine::text_input_box>())
        return "name";
    if (w.active_modal_as<engine::message_box>())
        return "message";
    // A box of no kind tested above still shows as "other"; empty means that none is open.
    return w.active_modal() ? "other" : "";
}

} // namespace

std::string test_view(game::jade_game& game) {
    engine::world& w = game.world();
    // Null when no story is on screen; the fields read from it then fall back to false and 0.
    const story::runner* story = game.playing().on_screen();
    const auto* card = w.active_modal_as<game::house_card>();
    const auto* box = w.active_modal_as<engine::text_input_box>();
    std::ostringstream out;
    out << "{\"screen\":" << quoted(w.screen()) << ",\"overlay\":\"" << overlay(w) << "\""
        << ",\"can_close\":" << (card && card->can_close() ? "true" : "false")
        << ",\"typed\":" << quoted(box ? box->text() : "")
        << ",\"name\":" << quoted(game.state().player_name)
        << ",\"chapter\":" << game.state().current_chapter
        << ",\"look_picker\":" << (story && story->look_picker_shown() ? "true" : "false")
        << ",\"options\":" << (story ? story->options().size() : 0)
        << ",\"by_finger\":" << (w.by_finger() ? "true" : "false") << ",\"at\":{";
    const char* kinds[] = {"button_newgame",      "button_continue", "player_look_choose",
                           "button_confirm_look", "button_choice_a", "button_choice_b",
                           "button_choice_c",     "button_sound",    "button_quit"};
    bool first = true;
    for (const char* kind : kinds) {
        const engine::object* o = w.find(kind);
        // A missing object and one without a hit box are both left out of "at", so a listed button
        // has a place to press.
        const auto hit = o ? o->hit_box() : std::nullopt;
        if (!hit)
            continue;
        // The middle of the box: x1 = 100 and x2 = 300 give 200.
        out << (first ? "" : ",") << quoted(kind) << ":[" << (hit->x1 + hit->x2) / 2 << ","
            << (hit->y1 + hit->y2) / 2 << "]";
        // Cleared only after an entry is written, so skipped kinds leave no stray comma.
        first = false;
    }
    out << "}}";
    return out.str();
}

} // namespace platform::web
