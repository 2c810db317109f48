#include "shell/game_shell.hpp"

#include "engine/key_controls.hpp"
#include "engine/key_map.hpp"
#include "engine/message_box.hpp"
#include "engine/text_input_box.hpp"
#include "engine/ui_texts.hpp"
#include "engine/world.hpp"
#include "shell/quick_controls.hpp"
#include "shell/settings_overlay.hpp"
#include "shell/speech.hpp"
#include "story/scene_drawing.hpp"
#include "story/speakers.hpp"
#include "views/choice_buttons.hpp"
#include "views/replay_texts.hpp"

#include <cmath>

namespace shell {

namespace keys = engine::keys;
using kind = engine::input_event::kind;

namespace {

// An empty folder must stay an empty path: joined with the name it would become a relative path in
// the working directory.
std::filesystem::path in_folder(const std::filesystem::path& folder, const char* name) {
    return folder.empty() ? std::filesystem::path{} : folder / name;
}

// Keys that move the story on as a tap anywhere does.
bool advances(int key) {
    return gives(key, engine::command::go_on) || gives(key, engine::command::press);
}

// What a focused object is called, read aloud.
std::string spoken_name(const engine::object& o, const story::runner* r,
                        const engine::catalogue& words) {
    namespace t = engine::texts;
    static constexpr struct {
        const char* kind;
        const engine::ui_text& name;
    } names[] = {
        {"button_newgame", t::new_game},         {"button_continue", t::continue_game},
        {"button_credits", t::credits},          {"button_quit", t::quit},
        {"button_settings", t::settings_button}, {"button_confirm_look", t::confirm},
    };
    if (o.kind() == "button_chapters")
        return std::string(views::replay_texts::chapters_button.english);
    for (const auto& n : names)
        if (o.kind() == n.kind)
            return engine::shown(words, n.name);
    for (int k = 0; k < 3; ++k)
        if (o.kind() == views::choice_kinds[k] && r)
            return std::to_string(k + 1) + ": " + r->label(k);
    return {};
}

} // namespace

game_shell::game_shell(engine::world& world, story::now_playing& playing, engine::audio_port& audio,
                       story::presentation& look, const std::filesystem::path& folder,
                       engine::file_writer writer)
    : world_(world), playing_(playing), audio_(audio), look_(look), writer_(std::move(writer)),
      prefs_file_(in_folder(folder, preferences_file_name)),
      read_(in_folder(folder, read_lines_file_name), writer_) {
    prefs_ = load_preferences(prefs_file_, prefs_problem_, &prefs_notes_);
    read_.load(read_problem_);
}

game_shell::~game_shell() = default;

void game_shell::start() {
    if (!reported_) {
        // Said once, for the log; the settings say it too while they are open.
        reported_ = true;
        if (!prefs_problem_.empty())
            world_.report(prefs_problem_);
        for (const std::string& note : prefs_notes_)
            world_.report(note);
        if (!read_problem_.empty())
            world_.report(read_problem_);
    }
    auto_on_ = skip_on_ = ctrl_held_ = settings_asked_ = false;
    runner_seen_ = nullptr;
    line_seen_ = {};
    overlay_seen_ = nullptr;
    focus_seen_ = nullptr;
    world_.create(std::make_unique<quick_controls>(*this));
    apply();
}

void game_shell::apply() {
    audio_.set_levels(prefs_.music_volume / 100.0, prefs_.effects_volume / 100.0);
    look_.readable = prefs_.readable;
    look_.box_opacity = prefs_.box_opacity / 100.0;
    look_.dyslexic_font = prefs_.dyslexic_font;
    // A size from the file between two of the sizes offered draws at the smaller.
    look_.text_size = story::text_sizes[0];
    for (const int size : story::text_sizes)
        if (size <= prefs_.text_size)
            look_.text_size = size;
    if (!prefs_.voice && voice_)
        voice_->hush();
    if (language_hook_ && language_told_ != prefs_.language) {
        language_told_ = prefs_.language;
        language_hook_(prefs_.language);
    }
}

void game_shell::change(const preferences& p) {
    const bool screen_changed = p.full_screen != prefs_.full_screen;
    if (screen_changed)
        saved_full_screen_.reset(); // the player's choice is kept from now on
    const bool voice_on = p.voice && !prefs_.voice;
    prefs_ = p;
    prefs_unsaved_ = true;
    apply();
    if (screen_changed && full_screen_hook_)
        full_screen_hook_(prefs_.full_screen);
    if (voice_on)
        say(on_screen_now());
}

void game_shell::save_settings() {
    preferences kept = prefs_;
    if (saved_full_screen_)
        kept.full_screen = *saved_full_screen_;
    if (!prefs_unsaved_ || prefs_file_.empty())
        return;
    if (save_preferences(kept, prefs_file_, writer_)) {
        prefs_unsaved_ = false;
        return;
    }
    // They apply for this session all the same; the player is told they will not last.
    world_.report(prefs_file_.filename().string() + ": the settings could not be kept");
    if (std::exchange(told_unkept_, true))
        return; // said once a session
    world_.open_modal(
        engine::message_box::notice(engine::shown(world_.words(), engine::texts::settings_unkept)));
}

void game_shell::window_opened(bool full_screen) {
    if (prefs_.full_screen == full_screen)
        return;
    saved_full_screen_ = prefs_.full_screen;
    prefs_.full_screen = full_screen;
}

void game_shell::full_screen_switched(bool on) {
    saved_full_screen_.reset();
    if (prefs_.full_screen == on)
        return;
    prefs_.full_screen = on;
    prefs_unsaved_ = true;
    save_settings();
}

void game_shell::keep_place() {
    read_.flush();
    save_settings();
}

void game_shell::open_settings() {
    skip_on_ = false;
    auto overlay = std::make_unique<settings_overlay>(
        prefs_, prefs_problem_.empty() ? "" : std::string(engine::texts::settings_damaged.english),
        [this](const preferences& p) { change(p); }, [this] { save_settings(); },
        [this](const std::string& text) { say(text); }, engine::dialog_style{}, setting_table(),
        languages_ ? languages_() : std::vector<word_choice>{});
    // The world's catalogue itself: a change of language on the card redraws it at once.
    overlay->set_words(&world_.words());
    overlay->lay_out_for_finger(world_.by_finger());
    world_.open_modal(std::move(overlay));
}

bool game_shell::controls_visible() const {
    const story::runner* r = playing_.on_screen();
    // With a line on display: not on the title card, nor on the chapter's empty end frame.
    return prefs_.controls_shown && r && r->frame() != 0 && !r->dialogue().empty() &&
           !world_.active_modal();
}

int game_shell::text_size() const {
    return look_.text_size;
}

bool game_shell::end_frame_waits() const {
    const story::runner* r = playing_.on_screen();
    return r && r->frame() != 0 && r->dialogue().empty() && r->block_for_tap() &&
           !world_.active_modal();
}

bool game_shell::revealing() const {
    // Speed 0 means no gradual reveal: the line is there at once.
    return prefs_.text_speed > 0 && revealed_ < static_cast<double>(line_letters_);
}

bool game_shell::busy() const {
    const story::runner* r = playing_.on_screen();
    const bool speaking = voice_ && prefs_.voice && voice_->speaking();
    return revealing() || speaking || ((auto_on_ || skipping()) && r && can_play_on(*r));
}

// True when a plain advance is all the story waits for. Auto, skip and the tap hint share this
// test, so a new kind of stop in the story belongs here.
bool game_shell::can_play_on(const story::runner& r) const {
    return !world_.active_modal() && !r.reply_pending() && r.options().empty() &&
           !r.look_picker_shown() && !revealing();
}

void game_shell::toggle_auto() {
    auto_on_ = !auto_on_;
    // The wait starts afresh, so a line that has long been on screen does not move on the moment
    // auto is turned on.
    since_line_ = 0;
}

void game_shell::toggle_skip() {
    skip_on_ = !skip_on_;
    since_skip_ = 0;
}

void game_shell::toggle_voice() {
    preferences p = prefs_;
    p.voice = !p.voice;
    change(p);
    save_settings();
}

void game_shell::complete_line() {
    // Both are set: revealed_ ends the reveal for the input still to come this tick, and
    // look_.shown lets the whole line be drawn.
    revealed_ = static_cast<double>(line_letters_);
    look_.shown = std::string::npos;
}

void game_shell::filter(std::vector<engine::input_event>& events) {
    // The choice buttons show their keys once the keyboard (not a pad) is used, until the
    // next tap.
    for (const engine::input_event& e : events) {
        if (e.what == kind::key && e.key < keys::pad_a && e.key != keys::ctrl_up)
            look_.key_hints = true;
        else if (e.what == kind::tap)
            look_.key_hints = false;
    }
    if (world_.active_modal()) {
        // Overlays take their own input; only Ctrl let go still ends a held skip.
        std::erase_if(events, [this](const engine::input_event& e) {
            if (e.what != kind::key || (e.key != keys::ctrl_down && e.key != keys::ctrl_up))
                return false;
            ctrl_held_ = e.key == keys::ctrl_down;
            return true;
        });
        skip_on_ = false; // skipping stops at the name box and every other overlay
        follow_overlay();
        return;
    }
    overlay_seen_ = nullptr;
    bool player_moved = false;
    bool pressed_control = false;
    std::vector<engine::input_event> kept;
    kept.reserve(events.size());
    for (engine::input_event& e : events) {
        if (e.what == kind::key) {
            using engine::command;
            if (gives(e.key, command::mute)) {
                if (mute_hook_)
                    mute_hook_();
                continue;
            }
            if (gives(e.key, command::skip)) {
                toggle_skip();
                continue;
            }
            if (e.key == keys::ctrl_down || e.key == keys::ctrl_up) {
                ctrl_held_ = e.key == keys::ctrl_down; // skips while it is held
                since_skip_ = 0;
                continue;
            }
            if (gives(e.key, command::auto_play)) {
                toggle_auto();
                continue;
            }
            if (gives(e.key, command::read_aloud)) {
                toggle_voice();
                continue;
            }
            if (gives(e.key, command::settings)) {
                settings_asked_ = true;
                continue;
            }
            if (advances(e.key)) {
                if (revealing()) {
                    complete_line();
                    continue;
                }
                player_moved = true;
            }
        } else if (e.what == kind::tap || e.what == kind::advance) {
            if (e.what == kind::tap && controls_visible()) {
                if (const std::optional<quick_control> c =
                        quick_control_at(e.at, look_.text_size, e.touch)) {
                    pressed_control = true;
                    press(static_cast<int>(*c), kept);
                    continue;
                }
            }
            if (revealing()) {
                complete_line(); // the first tap shows the whole line
                continue;
            }
            player_moved = true;
        }
        kept.push_back(std::move(e));
    }
    events.swap(kept);
    if (player_moved)
        skip_on_ = false; // the player takes over
    else if (!pressed_control)
        play_on(events);
}

void game_shell::press(int control, std::vector<engine::input_event>& events) {
    switch (static_cast<quick_control>(control)) {
    case quick_control::history:
        events.push_back(engine::key_press(engine::key_for(engine::command::history)));
        break;
    case quick_control::auto_play:
        toggle_auto();
        break;
    case quick_control::skip:
        toggle_skip();
        break;
    case quick_control::settings:
        settings_asked_ = true;
        break;
    }
}

int game_shell::auto_wait_ticks() const {
    // A second for every second of the setting, and longer lines longer still: about
    // twenty letters a second at two seconds.
    const int d = prefs_.auto_delay;
    // With a delay of 2 and 40 letters: 120 + 40 * 2 * 3 / 4 = 180 ticks, three seconds.
    // Multiplying before dividing keeps the rounding to the last step.
    return 60 * d + static_cast<int>(line_letters_) * d * 3 / 4;
}

void game_shell::play_on(std::vector<engine::input_event>& events) {
    const story::runner* r = playing_.on_screen();
    if (!r || (!auto_on_ && !skipping()))
        return;
    if (!r->options().empty() || r->look_picker_shown())
        skip_on_ = false; // skipping stops where the player must choose
    // Skipping shows each line whole: it never waits for the letters to appear.
    if (skipping() && (line_was_read_ || prefs_.skip_all) && revealing())
        complete_line();
    if (!can_play_on(*r))
        return;
    if (skipping()) {
        if (line_was_read_ || prefs_.skip_all) {
            if (++since_skip_ >= skip_every_ticks) {
                since_skip_ = 0;
                events.push_back(engine::advance());
            }
            return;
        }
        skip_on_ = false; // the first line not read before: read it
        if (ctrl_held_)
            return;
    }
    if (auto_on_ && since_line_ >= auto_wait_ticks()) {
        since_line_ = 0;
        events.push_back(engine::advance());
    }
}

std::size_t game_shell::letters(const std::string& text) const {
    std::size_t n = 0;
    for (const unsigned char c : text)
        n += (c & 0xC0) != 0x80;
    return n;
}

bool game_shell::seen_line::same_as(const story::runner& r) const {
    // Number and title count only on the title card, frame 0; elsewhere both sides are empty.
    // take() has to store them by the same rule, or every tick would look like a new line.
    const bool card = r.frame() == 0;
    if (!taken || speaker != r.character() || text != r.dialogue() ||
        number != (card ? r.chapter_number() : std::string()) ||
        title != (card ? r.chapter_title() : std::string()) || labels.size() != r.options().size())
        return false;
    for (std::size_t k = 0; k < labels.size(); ++k)
        if (labels[k] != r.label(static_cast<int>(k)))
            return false;
    return true;
}

void game_shell::seen_line::take(const story::runner& r) {
    const bool card = r.frame() == 0;
    speaker = r.character();
    text = r.dialogue();
    number = card ? r.chapter_number() : std::string();
    title = card ? r.chapter_title() : std::string();
    labels.clear();
    for (std::size_t k = 0; k < r.options().size(); ++k)
        labels.push_back(r.label(static_cast<int>(k)));
    taken = true;
}

void game_shell::follow(const story::runner& r) {
    const bool fresh = &r != runner_seen_;
    runner_seen_ = &r;
    // A different runner is new even when its text matches, as when a chapter is opened again.
    if (fresh || !line_seen_.same_as(r)) {
        line_seen_.take(r);
        new_line(r);
    }
    if (revealing()) {
        // The speed is in letters a second at 60 ticks: 30 adds half a letter a tick, so the first
        // letter shows on the second tick.
        revealed_ =
            std::min(revealed_ + prefs_.text_speed / 60.0, static_cast<double>(line_letters_));
        // Whole characters only: count letters up to the revealed one.
        const auto show = static_cast<std::size_t>(std::floor(revealed_));
        std::size_t bytes = 0, count = 0;
        const std::string& line = r.dialogue();
        while (bytes < line.size()) {
            // Stops at the first byte of the letter after the last one shown. For "né!" with two
            // letters shown that is byte 3, so é is never cut in half.
            if ((static_cast<unsigned char>(line[bytes]) & 0xC0) != 0x80) {
                if (count == show)
                    break;
                ++count;
            }
            ++bytes;
        }
        look_.shown = revealing() ? bytes : std::string::npos;
    } else {
        look_.shown = std::string::npos;
    }
    // At a choice, a pending reply, the look picker or an overlay, a tap is not what the story
    // waits for.
    look_.waits_for_tap = !revealing() && !r.dialogue().empty() && can_play_on(r) && !r.ended();
    const bool speaking = voice_ && prefs_.voice && voice_->speaking();
    // The auto wait begins only when the line is complete and the voice has finished, so auto does
    // not cut off the reading.
    if (!revealing() && !speaking)
        ++since_line_;
    // Each line shown sets the count back to 0, so a fast skip does not write the file every few
    // ticks. If the record is still unsaved after a flush, the same wait runs again.
    if (read_.unsaved() && ++quiet_ticks_ > record_quiet_ticks) {
        quiet_ticks_ = 0;
        read_.flush();
    }
}

// What the voice says of the line on display: the title card, or the speaker, the line and
// the options.
std::string game_shell::line_utterance_of(const story::runner& r) const {
    std::string utterance;
    if (r.frame() == 0 && r.dialogue().empty()) {
        utterance = r.chapter_number() + ". " + r.chapter_title();
    } else if (!r.dialogue().empty()) {
        std::string name;
        if (const story::speaker_row* who = story::find_speaker(r.character()))
            name = story::shown_name(*who, r.state().player_name, world_.words());
        utterance = line_utterance(name, r.dialogue());
        std::vector<std::string> labels;
        for (int k = 0; k < static_cast<int>(r.options().size()); ++k)
            labels.push_back(r.label(k));
        if (!labels.empty())
            utterance.append(" ").append(options_utterance(labels));
    }
    return utterance;
}

// What is on screen now, read aloud: the box in front (what it said last), else the line on
// display, else what has the keys' focus.
std::string game_shell::on_screen_now() const {
    if (world_.active_modal())
        return last_said_;
    if (const story::runner* r = playing_.on_screen())
        return line_utterance_of(*r);
    return focus_seen_ ? spoken_name(*focus_seen_, nullptr, world_.words()) : std::string();
}

void game_shell::new_line(const story::runner& r) {
    line_letters_ = letters(r.dialogue());
    revealed_ = prefs_.text_speed > 0 ? 0 : static_cast<double>(line_letters_);
    since_line_ = 0;
    since_skip_ = 0;
    line_was_read_ = true; // a title card or an empty line holds nothing to read
    if (!r.dialogue().empty()) {
        const std::uint64_t by_words =
            read_lines::key(r.number(), r.frame(), r.character(), r.written_line());
        if (r.line_id().empty()) {
            line_was_read_ = !read_.add(by_words);
        } else {
            // A line read before lines had ids is known by its words this once, then by its id.
            const bool read_by_words = read_.contains(by_words);
            line_was_read_ = !read_.add(read_lines::key_of_id(r.line_id())) || read_by_words;
        }
        quiet_ticks_ = 0;
    }
    if (const std::string utterance = line_utterance_of(r); !utterance.empty())
        say(utterance);
}

void game_shell::say(const std::string& text) {
    if (text.empty())
        return;
    // Kept before the voice is checked, so that change() has something to read when the voice is
    // turned on.
    last_said_ = text;
    if (voice_ && prefs_.voice)
        voice_->say(text, prefs_.voice_rate);
}

void game_shell::follow_overlay() {
    const engine::modal* now = world_.active_modal();
    // filter() comes here on every tick an overlay is up; comparing pointers makes its prompt be
    // spoken once.
    if (now == overlay_seen_)
        return;
    overlay_seen_ = now;
    if (const auto* box = world_.active_modal_as<engine::text_input_box>())
        say(box->prompt());
}

void game_shell::each_tick() {
    // The settings open after the tick's input, so that the picture under them is drawn
    // without the quick controls.
    if (settings_asked_) {
        settings_asked_ = false;
        // Another overlay may have opened from the same tick's input; the request is then dropped,
        // not kept for later.
        if (!world_.active_modal())
            open_settings();
    }
    follow_focus();
}

void game_shell::follow_focus() {
    const auto* keys_focus =
        static_cast<const engine::key_controls*>(world_.find(engine::key_controls::kind_name));
    const engine::object* now =
        keys_focus && keys_focus->focus_shown() ? keys_focus->focused() : nullptr;
    if (now == focus_seen_)
        return;
    focus_seen_ = now;
    if (now)
        say(spoken_name(*now, playing_.on_screen(), world_.words()));
}

} // namespace shell
