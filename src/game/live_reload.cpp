#include "game/live_reload.hpp"

#include "story/line_ids.hpp"

#include "game/reload_problems_box.hpp"
#include "story/screen_names.hpp"

#include <algorithm>

namespace game {

namespace {

// Takes the input that came with the reload, so none of it lands on the chapter replayed.
class drop_input final : public engine::modal {
  public:
    void handle(const engine::input_event&) override {}
    void draw(engine::display_list&) const override {}
    bool finished() const override { return true; }
};

// Whether the entry can be played again on the chapter as it now stands: the same frame,
// and the option, picker or block it acted on still there.
bool still_fits(const story::runner& r, const story::journal_entry& e) {
    using kind = story::journal_entry::kind;
    if (r.frame() != e.frame)
        return false;
    switch (e.what) {
    case kind::tap:
        return r.block_for_tap() != nullptr;
    case kind::choose:
        return std::any_of(r.options().begin(), r.options().end(),
                           [&](const story::option& o) { return o.index == e.option; });
    case kind::look:
    case kind::confirm:
        return r.look_picker_shown();
    case kind::reply:
        return true;
    }
    return false;
}

// The track that was left playing looped: what the chapter started, as later changes and
// stops left it.
std::string looping_track(const story::journal& j) {
    std::string track;
    auto follow = [&track](const std::vector<std::string>& sounds) {
        for (const std::string& s : sounds)
            if (s == "stop")
                track.clear();
            else if (s.rfind("loop:bgm_", 0) == 0)
                track = s.substr(5);
            else if (s.rfind("once:bgm_", 0) == 0)
                track.clear(); // a track played once is not started again
    };
    follow(j.sounds);
    for (const story::journal_entry& e : j.entries)
        follow(e.sounds);
    return track;
}

} // namespace

std::string reload_outcome::summary() const {
    using r = result;
    if (what == r::waiting)
        return "the chapters will reload when the box on screen closes";
    const std::size_t errors = engine::count_of(problems, engine::severity::error);
    if (what == r::kept_old)
        return "the chapters did not pass the check (" + std::to_string(errors) + " problem" +
               (errors == 1 ? "" : "s") + "); the game goes on with the ones that passed";
    std::string out = "chapters reloaded";
    if (chapter > 0)
        out += "; chapter " + std::to_string(chapter) + ", frame " + std::to_string(frame) +
               (same_place ? ", as before" : ", the nearest frame the new text still has");
    return out;
}

live_reload::live_reload(jade_game& game, game_data& data, chapter_source source)
    : game_(game), data_(data), source_(std::move(source)) {}

std::vector<engine::diagnostic> live_reload::read(std::vector<story::chapter>& fresh) const {
    story::load_result loaded = story::load_chapters(source_.dir, source_.names, source_.shown);
    const bool all_loaded = loaded.problems.empty();
    std::vector<engine::diagnostic> problems = std::move(loaded.problems);
    for (const story::chapter& c : loaded.chapters) {
        auto found = story::check_chapter(c, source_.fit);
        problems.insert(problems.end(), found.begin(), found.end());
    }
    for (auto& d : story::check_line_ids(loaded.chapters))
        if (d.level == engine::severity::error)
            problems.push_back(std::move(d));
    // The game's screens stand for the chapters it started with: a chapter added or taken
    // away needs a new start.
    std::vector<int> had, has;
    for (const story::chapter& c : data_.chapters)
        had.push_back(c.number);
    for (const story::chapter& c : loaded.chapters)
        has.push_back(c.number);
    if (had != has && all_loaded)
        problems.push_back(engine::error_at(
            source_.shown, 0,
            "a chapter file was added or taken away (the game has " + std::to_string(had.size()) +
                " chapters, the folder " + std::to_string(has.size()) +
                "); start the game again to play them"));
    engine::sort_diagnostics(problems);
    fresh = std::move(loaded.chapters);
    return problems;
}

reload_outcome live_reload::reload() {
    reload_outcome out;
    engine::world& world = game_.world();
    if (world.active_modal()) {
        // The box belongs to the chapter on screen (the name box, an advert): reloading under
        // it would leave it answering a chapter that has gone.
        waiting_ = true;
        out.what = reload_outcome::result::waiting;
        return out;
    }
    waiting_ = false;

    std::vector<story::chapter> fresh;
    out.problems = read(fresh);
    if (engine::count_of(out.problems, engine::severity::error) > 0) {
        world.open_modal(std::make_unique<reload_problems_box>(out.problems));
        out.what = reload_outcome::result::kept_old;
        if (const story::runner* r = game_.playing().on_screen()) {
            out.chapter = r->number();
            out.frame = r->frame();
        }
        return out;
    }

    const story::runner* on_screen = game_.playing().on_screen();
    std::optional<story::journal> journal;
    long long ticks = 0;
    if (on_screen) {
        journal = on_screen->journal();
        ticks = on_screen->ticks();
    }
    // Same numbers in the same order: each new chapter takes its old one's place, where the
    // screens look for it.
    for (std::size_t i = 0; i < fresh.size(); ++i)
        data_.chapters[i] = std::move(fresh[i]);
    out.what = reload_outcome::result::reloaded;
    if (journal)
        replay(*journal, ticks, out);
    return out;
}

bool live_reload::poll(reload_outcome& out) {
    if (!waiting_ || game_.world().active_modal())
        return false;
    out = reload();
    return true;
}

void live_reload::replay(const story::journal& j, long long ticks, reload_outcome& out) {
    engine::world& world = game_.world();
    world.open_modal(std::make_unique<drop_input>());
    world.step();

    game_.reopen(story::chapter_screen_name(j.chapter), j.start);
    engine::audio_port& audio = world.audio();
    audio.set_master_gain(0); // the replay is heard as silence, then the music starts again

    story::runner* r = game_.playing().on_screen();
    // Played entry by entry, never tick by tick: the ticks between two entries (hours, from
    // an earlier session) changed nothing but a reply's wait, and only that wait is sat
    // through (at most its ten ticks), so that a reply comes by itself as it did, and a tap
    // during the wait comes before it as it did. False if the chapter left the screen or a
    // box opened.
    auto sit_out_wait = [&](long long gap) {
        for (long long i = 0; i < gap && i <= story::runner::reply_wait_ticks && r &&
                              r->reply_pending() && !world.active_modal() && !world.ended();
             ++i) {
            world.step();
            r = game_.playing().on_screen();
        }
        return r && !world.active_modal();
    };
    bool whole = r != nullptr;
    long long last_at = j.entries.empty() ? 0 : j.entries.front().at;
    for (const story::journal_entry& e : j.entries) {
        const long long gap = e.at - last_at;
        last_at = e.at;
        // The end frame is not played again: it would save the game a second time.
        if (!r || e.frame >= r->data().end_frame) {
            whole = false;
            break;
        }
        if (e.what == story::journal_entry::kind::reply) {
            // It comes by itself when its wait runs out.
            const std::size_t before = r->journal().entries.size();
            if (!sit_out_wait(story::runner::reply_wait_ticks + 1) ||
                r->journal().entries.size() != before + 1) {
                whole = false;
                break;
            }
            continue;
        }
        if (!sit_out_wait(gap) || !still_fits(*r, e)) {
            whole = false;
            break;
        }
        r->replay(e);
    }
    if (whole && r)
        r->continue_clock(ticks);
    r = game_.playing().on_screen();

    audio.stop_all();
    if (const std::string track = r ? looping_track(r->journal()) : ""; !track.empty())
        audio.play(track, true);
    audio.set_master_gain(game_.state().master_volume);

    out.chapter = r ? r->number() : 0;
    out.frame = r ? r->frame() : 0;
    // The new text may read differently; the place is the same when every entry played again.
    out.same_place =
        whole && r && r->ticks() == ticks && r->journal().entries.size() == j.entries.size();
}

} // namespace game
