#include "game/jade_game.hpp"

#include "screens/menu_objects.hpp"
#include "state/store.hpp"
#include "story/chapter_controller.hpp"
#include "story/chapter_loader.hpp"
#include "story/look_picker.hpp"
#include "story/speakers.hpp"

#include <fstream>

namespace game {

namespace {

// Every picture the game's code draws by name (the portraits come from the speaker table).
constexpr const char* required_sprites[] = {
    "button_choice_a",     "button_choice_b",      "button_choice_c",
    "button_confirm_look", "player_look_choose",   "head_player",
    "head_player_menu",    "morvessa_logo",        "title",
    "title_sub",           "menu_title",           "button_newgame",
    "button_continue",     "button_credits",       "button_quit",
    "button_twitter",      "button_facebook",      "button_sound",
    "menu_title_credits",  "menu_title_staytuned", "ad_house_card"};

void check_pictures(const std::filesystem::path& sprites_dir,
                    const engine::sprite_catalogue& sprites, std::vector<std::string>& errors) {
    std::vector<std::string> names(std::begin(required_sprites), std::end(required_sprites));
    for (const auto& row : story::speaker_table)
        names.emplace_back(row.portrait);
    for (const auto& name : names)
        if (!sprites.find(name))
            errors.push_back((sprites_dir / (name + "_0.png")).string() +
                             ": missing (the picture " + name + " is not in the game's data)");
    // The look picker, the player's portrait and the heads show the same looks.
    const auto* looks = sprites.find("player_look_choose");
    for (const char* same : {"spr_npc_player", "head_player_menu"})
        if (const auto* other = sprites.find(same);
            looks && other && other->frames != looks->frames)
            errors.push_back((sprites_dir / (std::string(same) + "_0.png")).string() + ": has " +
                             std::to_string(other->frames) + " looks but the look picker has " +
                             std::to_string(looks->frames));
}

// Sounds and backdrops are decoded only when first used; a damaged file is caught here, at
// start, rather than as a silent gap in play.
void check_media(const std::filesystem::path& data_dir, std::vector<std::string>& errors) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const char* folder : {"music", "sound"})
        for (const auto& entry : fs::directory_iterator(data_dir / folder, ec)) {
            if (entry.path().extension() != ".ogg")
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            char magic[4] = {};
            if (!in.read(magic, 4) || std::string(magic, 4) != "OggS" || entry.file_size(ec) < 4096)
                errors.push_back(entry.path().string() +
                                 ": not a whole Ogg Vorbis file (damaged or cut short)");
        }
    for (const auto& entry : fs::directory_iterator(data_dir / "art" / "backdrops", ec)) {
        int w = 0, h = 0;
        if (entry.path().extension() == ".png" && !engine::read_png_size(entry.path(), w, h))
            errors.push_back(entry.path().string() +
                             ": not a whole PNG picture (damaged or cut short)");
    }
}

} // namespace

game_data load_game_data(const std::filesystem::path& data_dir, std::vector<std::string>& errors) {
    game_data data;
    data.config = load_settings(data_dir / "settings.ini", errors);
    data.sprites.load(data_dir / "art" / "sprites", errors);
    check_pictures(data_dir / "art" / "sprites", data.sprites, errors);
    check_media(data_dir, errors);
    auto loaded = story::load_chapters(data_dir / "chapters", names_in(data_dir, data.sprites));
    errors.insert(errors.end(), loaded.errors.begin(), loaded.errors.end());
    data.chapters = std::move(loaded.chapters);
    return data;
}

story::known_names names_in(const std::filesystem::path& data_dir,
                            const engine::sprite_catalogue& sprites) {
    namespace fs = std::filesystem;
    story::known_names names;
    (void)sprites; // portraits are checked with the other pictures the game needs
    for (const auto& row : story::speaker_table)
        names.speakers.insert(std::string(row.key));
    std::error_code ec;
    for (const auto& [dir, set] : {std::pair{data_dir / "music", &names.tracks},
                                   std::pair{data_dir / "sound", &names.sounds}})
        for (const auto& entry : fs::directory_iterator(dir, ec))
            if (entry.path().extension() == ".ogg")
                set->insert(entry.path().stem().string());
    for (const auto& entry : fs::directory_iterator(data_dir / "art" / "backdrops", ec)) {
        const std::string stem = entry.path().stem().string();
        if (entry.path().extension() == ".png" && stem.rfind("backdrop_", 0) == 0)
            names.backdrops.insert(std::atoi(stem.c_str() + 9));
    }
    return names;
}

jade_game::jade_game(game_data& data, engine::audio_port& audio, engine::ads_port& ads,
                     engine::link_port& links, engine::random_source& random,
                     std::filesystem::path save_file)
    : data_(data), world_(audio, random, data.sprites),
      ctx_{{},     world_, audio, ads, links, data.config, data.chapters, std::move(save_file),
           nullptr} {
    add_screens();
    world_.set_start_hook([this](engine::world& w) {
        // A fresh start (and every restart) plays with sound on.
        ctx_.audio.stop_all();
        ctx_.audio.set_master_gain(1);
        w.create(std::make_unique<state::store>(ctx_));
        w.open_screen(first_screen_.empty() ? screens::logo_screen : first_screen_);
    });
}

void jade_game::start_at(const std::string& screen) {
    first_screen_ = screen;
    world_.start();
}

void jade_game::add_screens() {
    using namespace screens;
    context& c = ctx_;
    auto make = [](auto fn) { return std::function<std::unique_ptr<engine::object>()>(fn); };

    world_.add_screen({logo_screen,
                       -1,
                       {{make([&c] { return std::make_unique<morvessa_logo>(c); }), {400, 240}}}});
    world_.add_screen(
        {title_screen,
         16,
         {{make([&c] { return std::make_unique<title>(c); }), {400, 170}, {0.5, 0.5}},
          {make([] { return std::make_unique<title_sub>(); }), {400, 312}, {1.0, 1.0}}}});
    using role = menu_button::role;
    using site = link_button::site;
    world_.add_screen(
        {main_menu,
         17,
         {
             // The title comes first: it loads the save before the links and the head look at it.
             {make([&c] { return std::make_unique<menu_title>(c); }), {400, 80}, {0.7, 0.7}},
             {make([&c] { return std::make_unique<menu_button>(c, role::new_game); }), {400, 200}},
             {make([&c] { return std::make_unique<menu_button>(c, role::continue_game); }),
              {400, 264}},
             {make([&c] { return std::make_unique<menu_button>(c, role::credits); }), {400, 328}},
             {make([&c] { return std::make_unique<menu_button>(c, role::quit); }), {400, 392}},
             {make([&c] { return std::make_unique<link_button>(c, site::twitter, true); }),
              {672, 300}},
             {make([&c] { return std::make_unique<link_button>(c, site::facebook, true); }),
              {672, 364}},
             {make([&c] { return std::make_unique<sound_toggle>(c); }), {756, 438}},
             {make([&c] { return std::make_unique<story::player_head>(c, true); }), {90, 372}},
         }});
    world_.add_screen(
        {credits_screen,
         25,
         {{make([&c] {
               return std::make_unique<tap_through_card>(c, "menu_title_credits", main_menu);
           }),
           {400, 200}},
          {make([&c] { return std::make_unique<link_button>(c, site::twitter, false); }),
           {290, 420}},
          {make([&c] { return std::make_unique<link_button>(c, site::facebook, false); }),
           {510, 420}}}});
    world_.add_screen({closing_screen,
                       story::end_backdrop,
                       {{make([&c] {
                             return std::make_unique<tap_through_card>(c, "menu_title_staytuned",
                                                                       credits_screen);
                         }),
                         {400, 240}}}});

    for (const story::chapter& ch : data_.chapters)
        world_.add_screen(
            {story::chapter_screen_name(ch.number),
             story::end_backdrop,
             {{make([&c, &ch] { return std::make_unique<story::chapter_controller>(c, ch); }),
               {0, 0}}}});
}

} // namespace game
