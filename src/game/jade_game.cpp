#include "game/jade_game.hpp"

#include "screens/menu_objects.hpp"
#include "state/store.hpp"
#include "story/chapter_controller.hpp"
#include "story/look_picker.hpp"
#include "story/speakers.hpp"

namespace game {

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
