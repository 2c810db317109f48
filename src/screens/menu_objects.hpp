// The objects of the screens around the story: the studio logo, the title screen, the main
// menu with its buttons, links, sound toggle and the player's head, the credits and the
// closing screen.
#pragma once

#include "engine/catalogue.hpp"
#include "engine/file_lock.hpp"
#include "engine/object.hpp"
#include "engine/ports.hpp"
#include "state/chapter_starts.hpp"
#include "state/game_state.hpp"
#include "story/chapter_model.hpp"
#include "story/resume_file.hpp"
#include "story/screen_names.hpp"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace screens {

using story::closing_screen;
using story::credits_screen;
using story::logo_screen;
using story::main_menu;
using story::title_screen;

// What the main menu's objects play with: the game state, sound, adverts and the save file.
struct menu_ports {
    state::game_state& state;
    engine::audio_port& audio;
    engine::ads_port& ads;
    std::filesystem::path save_file;
    story::resume_keeper* resume = nullptr;       // the place in a chapter, for Continue
    const engine::file_lock* save_lock = nullptr; // this copy's hold on the save folder
    std::function<void()> open_settings;          // the settings over the menu

    // Playing chapters again once the story is finished (none: the menu never offers it).
    state::chapter_starts* starts = nullptr;
    state::replay_state* replay = nullptr;
    const std::vector<story::chapter>* chapters = nullptr;
    const engine::catalogue* words = nullptr;    // the language the game is told in
    std::function<void(const std::string&)> say; // read aloud, when the player has it on
};

// Loads the save into the game state; a damaged save put aside on the way is told to the
// player in a message box.
void load_and_tell(const menu_ports& ports, engine::world& world);

class morvessa_logo final : public engine::object {
  public:
    morvessa_logo();
    void on_create() override;
    void on_animation_end() override;
    void on_tap_anywhere() override;
};

// A picture that swings its scale between two bounds, 0.001 a tick.
class pulsing_image : public engine::object {
  public:
    pulsing_image(std::string kind, double low, double high);
    void on_tick() override;
    int grow = 0; // 0 growing, 1 shrinking

  private:
    double low_, high_;
};

class title final : public pulsing_image {
  public:
    explicit title(engine::audio_port& audio);
    void on_create() override;
    void on_tap_anywhere() override;
    void on_key(int code) override;

  private:
    engine::audio_port& audio_;
};

class title_sub final : public pulsing_image {
  public:
    title_sub() : pulsing_image("title_sub", 0.9, 1.1) {}
    // The picture with its words in the player's language lettered into it.
    void on_draw(engine::display_list& out) override;
};

class menu_title final : public pulsing_image {
  public:
    explicit menu_title(const menu_ports& ports);
    void on_create() override;

  private:
    menu_ports ports_;
};

// New Game, Continue, Credits and Quit: fade in over 50 ticks, pressable from the start.
// A main-menu button's word, in the middle of a button whose origin is `origin`: cream over a
// thick ink outline, as the menu's art lettered its words.
void draw_menu_word(engine::display_list& out, const std::string& word, engine::vec2 origin,
                    double opacity);

class menu_button final : public engine::object {
  public:
    enum class role { new_game, continue_game, credits, quit };
    menu_button(const menu_ports& ports, role r);
    void on_create() override { opacity = 0; }
    void on_tick() override;
    void on_press() override;
    // The button, then its word in the player's language, lettered as the menu's art is.
    void on_draw(engine::display_list& out) override;

  private:
    static void start_new_game(const menu_ports& ports, engine::world& w);
    bool has_progress();

    menu_ports ports_;
    role role_;
};

class link_button final : public engine::object {
  public:
    enum class site { twitter, facebook };
    // On the main menu a link shows only once the player has reached chapter 15.
    link_button(const state::game_state& state, engine::link_port& links, std::string address,
                site s, bool on_main_menu);
    void on_create() override;
    void on_press() override;

  private:
    const state::game_state& state_;
    engine::link_port& links_;
    std::string address_;
    bool main_menu_;
};

class sound_toggle final : public engine::object {
  public:
    sound_toggle(state::game_state& state, engine::audio_port& audio);
    void on_create() override;
    void on_tick() override;
    void on_press() override;

  private:
    state::game_state& state_;
    engine::audio_port& audio_;
};

// Opens the settings; it stands beside the sound toggle and takes the keys' focus after Quit.
class settings_button final : public engine::object {
  public:
    explicit settings_button(const menu_ports& ports);
    void on_press() override;

  private:
    menu_ports ports_;
};

// A full-screen card that leads on with a tap anywhere: the credits to the main menu, the
// closing card to the credits.
class tap_through_card final : public engine::object {
  public:
    tap_through_card(std::string kind, std::string next_screen);
    void on_tap_anywhere() override;
    // The card, then its words in the player's language (the closing card's), lettered as
    // its art once had them.
    void on_draw(engine::display_list& out) override;

  private:
    std::string next_;
};

// The studio's house advert, at the screen's top-left corner, with its words in the player's
// language lettered into its picture as its art once had them.
void draw_advert(engine::display_list& out);

// The screen a Continue opens for a saved chapter, or "" when none (20, after the last).
std::string continue_screen(double current_chapter);

} // namespace screens
