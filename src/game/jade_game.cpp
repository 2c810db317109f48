/*
 * Wires the game's state, save files, shell and world together, and registers each screen with the
 * world as a list of factories for its objects. Starting the world runs the start hook, which
 * resets the session and opens the first screen; start_at and reopen steer it by setting
 * first_screen_ and first_state_ beforehand. The screens share state_, words_, replay_ and the
 * save's keepers by reference or address, so a change in one place is seen by the others. For the
 * same reason, and because the hooks capture this, the object has to stay where it was built.
 */
#include "game/jade_game.hpp"

#include "engine/key_controls.hpp"
#include "engine/left_writes.hpp"
#include "screens/chapter_list.hpp"
#include "screens/menu_objects.hpp"
#include "state/save_file.hpp"
#include "state/store.hpp"
#include "story/speakers.hpp"
#include "views/chapter_controller.hpp"
#include "views/look_picker.hpp"

#include <algorithm>

namespace game {

// Members are built in the order the class declares them: save_file_ and writer_ come before
// resume_, starts_ and shell_, which are made from them. shell_ is handed world_ before world_ is
// built, so its constructor may keep the reference but not use it. An empty save path is passed on
// as empty, not turned into a file name in the current folder.
jade_game::jade_game(game_data& data, engine::audio_port& audio, engine::ads_port& ads,
                     engine::link_port& links, engine::random_source& random,
                     std::filesystem::path save_file, engine::file_writer writer)
    : data_(data), audio_(audio), ads_(ads), links_(links), save_file_(std::move(save_file)),
      writer_(std::move(writer)),
      resume_(save_file_.empty() ? save_file_ : save_file_.parent_path() / story::resume_file_name,
              writer_),
      starts_(save_file_.empty() ? save_file_
                                 : save_file_.parent_path() / state::chapter_starts_file_name,
              writer_),
      shell_(world_, playing_, audio, presentation_,
             save_file_.empty() ? save_file_ : save_file_.parent_path(), writer_),
      world_(audio, random, data.sprites) {
    if (!save_file_.empty()) {
        std::error_code ec;
        // A bare file name has no parent, and then there is no folder to make. A failure lands in
        // ec and does not stop the game from being built.
        if (save_file_.has_parent_path())
            std::filesystem::create_directories(save_file_.parent_path(), ec);
        save_lock_ = engine::file_lock::take(state::lock_file_for(save_file_));
        // What a write cut short by a kill left behind.
        engine::remove_left_temporary_files(save_file_.parent_path());
        // Both keep the address of save_lock_, which is declared before them and so outlives them.
        resume_.hold(&save_lock_);
        starts_.hold(&save_lock_);
    }
    add_screens();
    world_.set_input_filter(
        [this](std::vector<engine::input_event>& events) { shell_.filter(events); });
    // The shell follows the story as each tick leaves it, just before it is drawn, so that a
    // new line starts to appear (is marked read, is read aloud) in the very tick it comes.
    offer_languages();
    world_.set_before_draw([this] {
        if (const story::runner* r = playing_.on_screen())
            shell_.follow(*r);
    });
    // M does what the main menu's sound toggle does, on every screen.
    shell_.set_mute_hook([this] {
        // Any volume but 0 becomes 0, and 0 becomes 1, so a level in between is not brought back
        // by a second press. The state and the audio port are set together to keep them in step.
        state_.master_volume = state_.master_volume == 0 ? 1 : 0;
        audio_.set_master_gain(state_.master_volume);
    });
    world_.set_start_hook([this](engine::world& w) {
        // A fresh start (and every restart) plays with sound on.
        audio_.stop_all();
        audio_.set_master_gain(1);
        // Clears what the last session left: without this a restart could keep a chapter replay
        // going, or make the closing screen lead to the title.
        session_ended_ = false;
        replay_ = {};
        w.create(std::make_unique<state::store>(state_, ads_, data_.config.ad_unit));
        w.create(std::make_unique<engine::key_controls>());
        shell_.start();
        // Copied in after the store is made, so that nothing the store sets on the way replaces
        // it, and before the screen opens, so that the first objects already see it.
        if (first_state_)
            state_ = *first_state_;
        w.open_screen(first_screen_.empty() ? story::logo_screen : first_screen_);
    });
}

// The pointer leads into data_.chapters and holds only while that vector is left as it is. A
// number with no chapter gives null.
const story::chapter* jade_game::chapter(int number) const {
    for (const auto& c : data_.chapters)
        if (c.number == number)
            return &c;
    return nullptr;
}

bool jade_game::set_language(const std::string& language, std::string& problem) {
    problem.clear();
    engine::catalogue words;
    bool ok = true;
    if (!language.empty() && language != "en")
        ok = words.load(data_.locale_dir / (language + ".mo"), problem);
    // Replaced in place, since the screens were given the address of words_ and have to find the
    // new language there.
    words_ = std::move(words);
    language_ = ok ? language : std::string();
    // Takes language_, not the argument, so after a failed load the voice falls back together with
    // the text.
    shell_.set_voice_language(language_);
    if (story::runner* r = playing_.on_screen())
        r->set_words(&words_);
    return ok;
}

// The language is remembered even when the settings name another one, so that choosing "System"
// later finds it. With "en" chosen, a system language of "es" changes nothing for now.
void jade_game::set_system_language(const std::string& language) {
    system_language_ = language;
    if (shell_.prefs().language.empty())
        follow_settings_language({});
}

// An empty choice means the system's language, and if that is empty too, English. There is no
// caller to hand a failure to, so it goes to the world's report.
void jade_game::follow_settings_language(const std::string& chosen) {
    std::string problem;
    if (!set_language(chosen.empty() ? system_language_ : chosen, problem))
        world_.report(problem);
}

// The settings offer the system's language, English as written and every catalogue in the
// data folder (the pseudo-language is the writers', not the players'); the catalogues are
// read for their names only when the settings open.
void jade_game::offer_languages() {
    shell_.set_languages([this] { return languages_offered(); },
                         [this](const std::string& chosen) { follow_settings_language(chosen); });
}

// The two fixed choices come first, then the catalogues by code. A catalogue that cannot be read
// is still listed, under its bare code.
std::vector<shell::word_choice> jade_game::languages_offered() const {
    auto name_of = [this](const std::string& code) -> std::string {
        if (code.empty() || code == "en")
            return "English";
        engine::catalogue c;
        std::string problem;
        return c.load(data_.locale_dir / (code + ".mo"), problem) ? c.name() : code;
    };
    // The first entry's code is empty, which follow_settings_language reads as the system's
    // language; its label shows which language that is at present.
    std::vector<shell::word_choice> languages{{"", "System (" + name_of(system_language_) + ")"},
                                              {"en", "English"}};
    std::error_code ec;
    std::vector<std::string> codes;
    for (const auto& entry : std::filesystem::directory_iterator(data_.locale_dir, ec))
        if (entry.path().extension() == ".mo" && entry.path().stem() != "en@pseudo")
            codes.push_back(entry.path().stem().string());
    // A directory walk comes in no set order; sorting keeps the list the same each time the
    // settings open.
    std::sort(codes.begin(), codes.end());
    for (const std::string& code : codes)
        languages.push_back({code, name_of(code)});
    return languages;
}

// Both values stay set, so each later restart begins here again. Leaving out `from` also drops a
// state given by an earlier call.
void jade_game::start_at(const std::string& screen, std::optional<state::game_state> from) {
    first_screen_ = screen;
    first_state_ = std::move(from);
    world_.start();
}

// Swaps in the screen and state for one start, then puts the old ones back. Begun at the title and
// reopened at a chapter, the game shows the chapter now and the title after a restart. This needs
// world_.start() to run the start hook before it returns.
void jade_game::reopen(const std::string& screen, const state::game_state& from) {
    std::string first_screen = std::exchange(first_screen_, screen);
    std::optional<state::game_state> first_state = std::exchange(first_state_, from);
    world_.start();
    first_screen_ = std::move(first_screen);
    first_state_ = std::move(first_state);
}

// The place is kept first, while the chapter is still on screen, and the flag is set before the
// closing screen opens because that screen's factory reads it.
void jade_game::end_session() {
    keep_place();
    audio_.stop_all();
    session_ended_ = true;
    world_.open_screen(story::closing_screen);
}

// The factories outlive this call, so they may capture by reference only what lives as long as the
// game. st, audio and links are themselves references to such objects; menu, ports and the link
// address are locals and are captured by copy.
void jade_game::add_screens() {
    using namespace screens;
    // Each lambda returns a pointer to its own class; wrapping them in one function type that
    // returns engine::object lets them stand in the same list.
    auto make = [](auto fn) { return std::function<std::unique_ptr<engine::object>()>(fn); };
    const menu_ports menu{state_,
                          audio_,
                          ads_,
                          save_file_,
                          &resume_,
                          &save_lock_,
                          [this] { shell_.open_settings(); },
                          &starts_,
                          &replay_,
                          &data_.chapters,
                          &words_,
                          [this](const std::string& text) { shell_.speak(text); }};
    state::game_state& st = state_;
    engine::audio_port& audio = audio_;
    engine::link_port& links = links_;
    const settings& config = data_.config;

    world_.add_screen(
        {logo_screen, -1, {{make([] { return std::make_unique<morvessa_logo>(); }), {400, 240}}}});
    world_.add_screen(
        {title_screen,
         16,
         {{make([&audio] { return std::make_unique<title>(audio); }), {400, 170}, {0.5, 0.5}},
          {make([] { return std::make_unique<title_sub>(); }), {400, 312}, {1.0, 1.0}}}});
    using role = menu_button::role;
    using site = link_button::site;
    // The address is read from the settings now and copied into the factory, so a later change to
    // the settings does not reach these buttons.
    auto link = [&st, &links, &config](site s, bool on_menu) {
        const std::string address = s == site::twitter ? config.twitter_url : config.facebook_url;
        return [&st, &links, address, s, on_menu] {
            return std::make_unique<link_button>(st, links, address, s, on_menu);
        };
    };
    world_.add_screen(
        {main_menu,
         17,
         {
             // The title comes first: it loads the save before the links and the head look at it.
             {make([menu] { return std::make_unique<menu_title>(menu); }), {400, 80}, {0.7, 0.7}},
             {make([menu] { return std::make_unique<menu_button>(menu, role::new_game); }),
              {400, 200}},
             {make([menu] { return std::make_unique<menu_button>(menu, role::continue_game); }),
              {400, 264}},
             {make([menu] { return std::make_unique<menu_button>(menu, role::credits); }),
              {400, 328}},
             {make([menu] { return std::make_unique<menu_button>(menu, role::quit); }), {400, 392}},
             {make(link(site::twitter, true)), {672, 300}},
             {make(link(site::facebook, true)), {672, 364}},
             {make([&st, &audio] { return std::make_unique<sound_toggle>(st, audio); }),
              {756, 438}},
             {make([menu] { return std::make_unique<settings_button>(menu); }), {684, 438}},
             // Goes at once while the story is unfinished; else the column makes room for it
             // (after every button it moves).
             {make([menu] { return std::make_unique<chapters_button>(menu); }), {400, 308}},
             {make([&st] { return std::make_unique<views::player_head>(st, true); }), {90, 372}},
         }});
    world_.add_screen(
        {credits_screen,
         25,
         {{make([] { return std::make_unique<tap_through_card>("menu_title_credits", main_menu); }),
           {400, 200}},
          {make(link(site::twitter, false)), {290, 420}},
          {make(link(site::facebook, false)), {510, 420}}}});
    world_.add_screen({closing_screen,
                       story::end_backdrop,
                       {{make([this] {
                             // Runs when the card is made and clears the flag as it reads it:
                             // after an ended session the card leads to the title once, and the
                             // next closing screen leads to the credits again.
                             return std::make_unique<tap_through_card>(
                                 "menu_title_staytuned", std::exchange(session_ended_, false)
                                                             ? title_screen
                                                             : credits_screen);
                         }),
                         {400, 240}}}});

    const views::chapter_ports ports{state_,   audio_,  ads_,        save_file_,
                                     playing_, resume_, &save_lock_, &presentation_,
                                     writer_,  &words_, &starts_,    &replay_};
    // Each factory keeps a reference to its chapter inside data_.chapters, so the vector's
    // elements must not move while these screens can still be opened.
    for (const story::chapter& ch : data_.chapters)
        world_.add_screen({story::chapter_screen_name(ch.number),
                           story::end_backdrop,
                           {{make([ports, &ch] {
                                 return std::make_unique<views::chapter_controller>(ports, ch);
                             }),
                             {0, 0}}}});
}

} // namespace game
