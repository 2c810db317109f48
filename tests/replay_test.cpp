// Playing chapters again once the story is finished: the main menu as it always was before
// the end, the Chapters button and its list after it, a chapter played again from the scores
// it started with, and the save, the place kept for Continue and the chapter starts left
// byte for byte as they were. Played headless on the game's own chapters.
#include "engine/key_controls.hpp"
#include "engine/message_box.hpp"
#include "screens/chapter_list.hpp"
#include "shell/preferences.hpp"
#include "state/chapter_starts.hpp"
#include "state/save_file.hpp"
#include "state/saved_numbers.hpp"
#include "story/resume_file.hpp"
#include "support.hpp"
#include "tools/player_bot.hpp"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace {

using namespace testing_support;
namespace keys = engine::keys;
namespace fs = std::filesystem;

struct game {
    fs::path dir;
    fs::path save;
    std::unique_ptr<headless::session> s;
    explicit game(const std::string& name) : dir(temp_dir(name)), save(dir / "savegame.ini") {
        s = std::make_unique<headless::session>(real_data(), save);
    }
    fs::path file(const char* name) const { return dir / name; }
    void to_menu() {
        s->game().start_at(story::main_menu);
        s->step(2);
        ASSERT_EQ(s->world().screen(), story::main_menu);
    }
    screens::chapter_list* list() { return s->world().active_modal_as<screens::chapter_list>(); }
    // Taps the middle of a row of the chapter list.
    void tap_row(int row) {
        const engine::rect r = list()->row_area(row);
        s->tap((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2, 2);
    }
    // Plays the chapter on screen to its end, picking by `picks`; with `out`, also the tap
    // after it, which leaves the chapter.
    void play_chapter(const std::string& picks, bool out = true) {
        tools::bot_options o;
        o.picks = picks;
        tools::player_bot bot(*s, o);
        const int chapter = s->story()->number();
        ASSERT_TRUE(bot.play_until([&] {
            return !s->story() || s->story()->number() != chapter || (!out && s->story()->ended());
        })) << bot.stuck_reason;
        s->step(2);
    }
    void play_chapter_out(const std::string& picks) { play_chapter(picks); }
};

// A sprite drawn, where: what the menu shows.
using drawn = std::tuple<std::string, double, double>;
std::multiset<drawn> sprites_of(const engine::display_list& frame) {
    std::multiset<drawn> out;
    for (const auto& c : frame.commands())
        if (const auto* s = std::get_if<engine::draw_sprite>(&c))
            out.insert({s->sprite, s->at.x, s->at.y});
    return out;
}

// The main menu before the story's end, as it has always been drawn: four buttons 64 apart,
// the links only from chapter 15 on, the sound toggle, the settings and the player's head.
std::multiset<drawn> unfinished_menu(bool links) {
    std::multiset<drawn> out{{"menu_title", 400, 80},       {"button_newgame", 400, 200},
                             {"button_continue", 400, 264}, {"button_credits", 400, 328},
                             {"button_quit", 400, 392},     {"button_sound", 756, 438},
                             {"button_settings", 684, 438}, {"head_player_menu", 90, 372}};
    if (links) {
        out.insert({"button_twitter", 672, 300});
        out.insert({"button_facebook", 672, 364});
    }
    return out;
}

// A save as this copy of the game writes it, holding the save folder's lock.
void write_save(game& g, double chapter, double popularity = 7) {
    state::game_state st;
    st.current_chapter = chapter;
    st.player_name = "Ana";
    st.player_look = 2;
    st.popularity = popularity;
    st.followers = 1000;
    st.sophia_love = 1;
    ASSERT_TRUE(state::save_game(st, g.save, &g.s->game().save_lock()));
}

TEST(Replay, BeforeTheEndTheMenuIsDrawnAsItAlwaysWas) {
    struct menu_case {
        const char* what;
        double chapter; // 0: no save
        bool links;
    };
    for (const menu_case c :
         {menu_case{"no save", 0, false}, {"chapter 7", 7, false}, {"chapter 19", 19, true}}) {
        SCOPED_TRACE(c.what);
        game g("unfinished");
        if (c.chapter > 0)
            write_save(g, c.chapter);
        g.to_menu();
        g.s->step(60); // the buttons have faded in
        EXPECT_EQ(sprites_of(g.s->world().frame()), unfinished_menu(c.links));
        EXPECT_EQ(g.s->world().count("button_chapters"), 0);
        // The one text is the player's name under the head.
        EXPECT_EQ(texts(g.s->world().frame()),
                  std::vector<std::string>{c.chapter > 0 ? "Ana" : "Player"});
        // The keys run down the four buttons to the settings, as before.
        std::vector<std::string> focus;
        for (int k = 0; k < 6; ++k) {
            g.s->key(keys::down);
            const auto* kc = static_cast<const engine::key_controls*>(
                g.s->world().find(engine::key_controls::kind_name));
            focus.push_back(kc->focused()->kind());
        }
        EXPECT_EQ(focus,
                  (std::vector<std::string>{"button_newgame", "button_continue", "button_credits",
                                            "button_quit", "button_settings", "button_newgame"}));
        EXPECT_FALSE(fs::exists(g.file(state::chapter_starts_file_name)))
            << "only reaching a chapter writes the starts";
    }
}

TEST(Replay, AFinishedStoryOffersEveryChapterAndPlaysOneAgainLeavingTheSaveAlone) {
    game g("finished");
    // The whole story from the title, as a player plays it.
    g.s->game().start();
    tools::bot_options first;
    first.picks = "ABAABBAB";
    tools::player_bot bot(*g.s, first);
    ASSERT_TRUE(bot.play_until([&] { return g.s->world().screen() == story::closing_screen; }))
        << bot.stuck_reason;
    ASSERT_EQ(bot.journals().size(), 19u);
    // Each chapter's start was kept as the story reached it.
    const state::chapter_starts_record& kept = g.s->game().starts().record();
    EXPECT_TRUE(kept.finished);
    ASSERT_EQ(kept.starts.size(), 19u);
    const state::game_state seventh = bot.journals()[6].start;
    for (const state::saved_number& row : state::saved_numbers)
        EXPECT_EQ(kept.starts.at(7).numbers.at(std::string(row.key)), seventh.*row.field)
            << row.key;

    // To the main menu through the closing card and the credits.
    g.s->tap(400, 240, 2);
    g.s->tap(400, 240, 2);
    ASSERT_EQ(g.s->world().screen(), story::main_menu);
    g.s->step(60);
    const std::string save_before = read_text(g.save);
    const std::string resume_before = read_text(g.file(story::resume_file_name));
    const std::string starts_before = read_text(g.file(state::chapter_starts_file_name));
    ASSERT_FALSE(save_before.empty());
    ASSERT_FALSE(resume_before.empty()) << "the place kept for Continue";
    ASSERT_FALSE(starts_before.empty());
    const state::game_state saved = g.s->state();
    ASSERT_EQ(saved.current_chapter, 20);

    // The column has made room for Chapters between Continue and Credits.
    std::multiset<drawn> menu = sprites_of(g.s->world().frame());
    EXPECT_EQ(menu.count({"button_chapters", 400, 308}), 1u);
    EXPECT_EQ(menu.count({"button_newgame", 400, 192}), 1u);
    EXPECT_EQ(menu.count({"button_quit", 400, 424}), 1u);
    EXPECT_NE(std::find(texts(g.s->world().frame()).begin(), texts(g.s->world().frame()).end(),
                        "Chapters"),
              texts(g.s->world().frame()).end());

    press(*g.s, "button_chapters");
    ASSERT_NE(g.list(), nullptr);
    ASSERT_EQ(g.list()->row_count(), 21); // 19 chapters, the credits, Back
    EXPECT_EQ(g.list()->entry_at(6).number, 7);
    EXPECT_EQ(g.list()->entry_at(6).title, "Daydream");
    EXPECT_EQ(g.list()->entry_at(0).title, "Spring Break") << "the card's leading blanks go";
    EXPECT_EQ(g.list()->entry_at(19).number, 0) << "the credits";
    g.tap_row(6);
    ASSERT_EQ(g.s->world().screen(), "myroom_chapter_07");
    ASSERT_NE(g.s->story(), nullptr);
    EXPECT_EQ(g.s->story()->frame(), 0) << "from its title card";
    for (const state::saved_number& row : state::saved_numbers)
        EXPECT_EQ(g.s->state().*row.field, row.key == "current_chapter" ? 7 : seventh.*row.field)
            << row.key;
    EXPECT_EQ(g.s->state().player_name, seventh.player_name);
    // Its lines were read the first time through, so skipping runs through them.
    g.s->tap(400, 240, 2);
    EXPECT_TRUE(g.s->game().shell().line_was_read());

    // Other choices this time. At its end the chapter has played as ever (the chapter after
    // it is next), and nothing was written.
    g.play_chapter("BBBBBBBB", false);
    ASSERT_TRUE(g.s->story()->ended());
    EXPECT_EQ(g.s->state().current_chapter, 8);
    int picked_b = 0;
    for (const story::journal_entry& e : g.s->story()->journal().entries)
        picked_b += e.what == story::journal_entry::kind::choose && e.option == 1;
    EXPECT_GT(picked_b, 0) << "choices were made";
    EXPECT_EQ(read_text(g.save), save_before);
    // The tap after the end leads back to the chapter list, on the chapter after this one.
    g.s->tap(400, 240, 2);
    ASSERT_EQ(g.s->world().screen(), story::main_menu);
    ASSERT_NE(g.list(), nullptr) << "back at the chapter list";
    EXPECT_EQ(g.list()->focus(), 7);
    EXPECT_EQ(read_text(g.save), save_before) << "savegame.ini, byte for byte";
    EXPECT_EQ(read_text(g.file(story::resume_file_name)), resume_before);
    EXPECT_EQ(read_text(g.file(state::chapter_starts_file_name)), starts_before);
    EXPECT_FALSE(fs::exists(state::damaged_file_for(g.save, 1)));

    // Escape closes the list; the menu holds the save's values again and Continue stays.
    g.s->key(keys::escape, 2);
    EXPECT_EQ(g.list(), nullptr);
    EXPECT_FALSE(g.s->world().ended());
    EXPECT_EQ(g.s->state().popularity, saved.popularity);
    EXPECT_EQ(g.s->state().current_chapter, 20);
}

TEST(Replay, TheListAnswersKeysAndAPadAndClosesWithoutRestarting) {
    game g("keys");
    write_save(g, 20);
    g.to_menu();
    // Keys: Down to Chapters (the first Down shows the focus on New Game), Enter opens it.
    g.s->key(keys::down);
    g.s->key(keys::down);
    g.s->key(keys::down);
    g.s->key(keys::enter, 2);
    ASSERT_NE(g.list(), nullptr);
    EXPECT_EQ(g.list()->focus(), 0);
    g.s->key(keys::right);
    EXPECT_EQ(g.list()->focus(), 10) << "across to chapter 11";
    g.s->key(keys::up);
    EXPECT_EQ(g.list()->focus(), 9);
    g.s->key(keys::left);
    EXPECT_EQ(g.list()->focus(), 9) << "chapter 10 stands in the first column";
    g.s->key(keys::right);
    EXPECT_EQ(g.list()->focus(), 19) << "the credits, beside chapter 10";
    g.s->key(keys::right);
    EXPECT_EQ(g.list()->focus(), 19);
    g.s->key(keys::down);
    EXPECT_EQ(g.list()->focus(), 20) << "Back";

    // Every way back closes the list and leaves the game on the menu.
    for (const int close : {keys::escape, keys::back, keys::pad_b}) {
        SCOPED_TRACE(close);
        if (!g.list()) {
            press(*g.s, "button_chapters");
            ASSERT_NE(g.list(), nullptr);
        }
        g.s->key(close, 2);
        EXPECT_EQ(g.list(), nullptr);
        EXPECT_EQ(g.s->world().screen(), story::main_menu);
        EXPECT_FALSE(g.s->world().ended());
        EXPECT_EQ(g.s->world().count("button_chapters"), 1) << "not restarted";
    }
    // Back by touch; then a pad picks chapter 2, which plays from the save's own scores
    // (the story was finished before its starts were kept).
    press(*g.s, "button_chapters");
    g.tap_row(g.list()->back_row());
    EXPECT_EQ(g.list(), nullptr);
    press(*g.s, "button_chapters");
    g.s->key(keys::pad_down);
    g.s->key(keys::pad_a, 2);
    ASSERT_EQ(g.s->world().screen(), "myroom_chapter_02");
    EXPECT_EQ(g.s->state().popularity, 7);
    EXPECT_EQ(g.s->state().current_chapter, 2);
    // The credits from the list.
    g.to_menu();
    press(*g.s, "button_chapters");
    g.tap_row(19);
    EXPECT_EQ(g.s->world().screen(), story::credits_screen);
}

TEST(Replay, TheButtonAndTheListAreToldInTheGamesLanguage) {
    game g("spanish");
    write_save(g, 20);
    g.s->game().set_system_language("es"); // the settings leave it to the system
    g.to_menu();
    ASSERT_EQ(g.s->game().language(), "es");
    const std::vector<std::string> menu = texts(g.s->world().frame());
    EXPECT_NE(std::find(menu.begin(), menu.end(), "Capítulos"), menu.end());
    press(*g.s, "button_chapters");
    ASSERT_NE(g.list(), nullptr);
    EXPECT_EQ(g.list()->entry_at(13).title, "Quédate un poco más");
    EXPECT_EQ(g.list()->entry_at(19).title, "Créditos");
    g.s->step();
    const std::vector<std::string> list = texts(g.s->world().frame());
    for (const char* word : {"Capítulos", "Volver", "Quédate un poco más"})
        EXPECT_NE(std::find(list.begin(), list.end(), word), list.end()) << word;
}

TEST(Replay, TheListIsReadAloudAsTheFocusMoves) {
    game g("voice");
    write_save(g, 20);
    g.to_menu();
    shell::preferences p = g.s->game().shell().prefs();
    p.voice = true;
    g.s->game().shell().change(p);
    press(*g.s, "button_chapters");
    EXPECT_EQ(g.s->voice.said.back(), "Chapters. 01: Spring Break");
    g.s->key(keys::down);
    EXPECT_EQ(g.s->voice.said.back(), "02: All Aboard");
    g.s->key(keys::right);
    EXPECT_EQ(g.s->voice.said.back(), "12: A House in the Rain");
    g.s->key(keys::left);
    EXPECT_EQ(g.s->voice.said.back(), "02: All Aboard");
    g.s->key(keys::up);
    g.s->key(keys::up);
    EXPECT_EQ(g.s->voice.said.back(), "Back") << "from the top round to the bottom";
}

TEST(Replay, TheStoryStaysFinishedThroughANewGame) {
    game g("new_game");
    write_save(g, 19);
    // Chapter 19 played to its end from Continue: the story is finished.
    g.to_menu();
    press(*g.s, "button_continue", 2);
    ASSERT_EQ(g.s->world().screen(), "myroom_chapter_19");
    g.play_chapter_out("A");
    ASSERT_EQ(g.s->world().screen(), story::closing_screen);
    // A new game's first chapter replaces the save; the chapters stay on offer.
    g.to_menu();
    press(*g.s, "button_newgame");
    g.s->tap(300, 300, 2); // "Start anew"
    ASSERT_EQ(g.s->world().screen(), "myroom_chapter_01");
    g.play_chapter_out("A");
    state::game_state now;
    state::load_game(now, g.save);
    ASSERT_EQ(now.current_chapter, 2);
    g.to_menu();
    EXPECT_EQ(g.s->world().count("button_chapters"), 1);
    // Chapter 19 starts from the popularity it had when the story reached it.
    press(*g.s, "button_chapters");
    g.tap_row(18);
    EXPECT_EQ(g.s->world().screen(), "myroom_chapter_19");
    EXPECT_EQ(g.s->state().popularity, 7);
    EXPECT_EQ(g.s->state().player_name, "Ana");
}

TEST(Replay, AStoryFinishedBeforeTheStartsWereKeptStaysFinishedThroughANewGame) {
    game g("legacy");
    write_save(g, 20); // and no chapter_starts.ini
    g.to_menu();
    EXPECT_EQ(g.s->world().count("button_chapters"), 1);
    press(*g.s, "button_newgame");
    g.s->tap(300, 300, 2); // "Start anew"
    g.play_chapter_out("A");
    g.to_menu();
    EXPECT_EQ(g.s->world().count("button_chapters"), 1);
    EXPECT_TRUE(g.s->game().starts().finished());
}

TEST(Replay, ADamagedStartsFileIsToldByNameAndNothingOfItIsLost) {
    game g("damaged");
    write_save(g, 20);
    state::chapter_starts_record r;
    r.finished = true;
    state::game_state fifth;
    fifth.popularity = 5;
    fifth.player_name = "Bo";
    for (const state::saved_number& row : state::saved_numbers)
        r.starts[5].numbers[std::string(row.key)] = fifth.*row.field;
    r.starts[5].player_name = "Bo";
    r.starts[6] = r.starts[5];
    std::string text = state::chapter_starts_text(r);
    // Chapter 6's popularity is no longer a number, and the check line no longer matches.
    const std::size_t at = text.find("popularity = 5", text.find("[chapter 06]"));
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 14, "popularity = five");
    const fs::path file = g.file(state::chapter_starts_file_name);
    write_text(file, text);
    const std::string save_before = read_text(g.save);

    g.to_menu();
    const auto* box = g.s->world().active_modal_as<engine::message_box>();
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->message().find("chapter_starts.ini"), std::string::npos) << box->message();
    EXPECT_NE(box->message().find("chapter_starts.damaged.ini"), std::string::npos);
    EXPECT_NE(box->message().find("saved game is untouched"), std::string::npos);
    EXPECT_EQ(read_text(g.file("chapter_starts.damaged.ini")), text) << "kept whole";
    EXPECT_EQ(read_text(g.save), save_before);
    g.s->key(keys::enter, 2);
    EXPECT_EQ(g.s->world().active_modal(), nullptr);

    // What still read well is kept and written back whole: chapter 5 starts as it did.
    std::string damage;
    const state::chapter_starts_record now = state::parse_chapter_starts(read_text(file), damage);
    EXPECT_EQ(damage, "");
    EXPECT_TRUE(now.finished);
    EXPECT_EQ(now.starts.count(5), 1u);
    EXPECT_EQ(now.starts.count(6), 0u);
    press(*g.s, "button_chapters");
    g.tap_row(4);
    ASSERT_EQ(g.s->world().screen(), "myroom_chapter_05");
    EXPECT_EQ(g.s->state().popularity, 5);
    EXPECT_EQ(g.s->state().player_name, "Bo");
    // The menu opened again tells nothing more.
    g.to_menu();
    EXPECT_EQ(g.s->world().active_modal(), nullptr);
}

TEST(Replay, AStartsFileThatCannotBeReadIsToldOnceAndLeftAlone) {
    game g("unreadable");
    write_save(g, 20);
    const fs::path in_the_way = g.file(state::chapter_starts_file_name);
    fs::create_directory(in_the_way);
    write_text(in_the_way / "keep.txt", "mine");
    g.to_menu();
    const auto* box = g.s->world().active_modal_as<engine::message_box>();
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->message().find("chapter_starts.ini"), std::string::npos) << box->message();
    EXPECT_NE(box->message().find("not a regular file"), std::string::npos) << box->message();
    g.s->key(keys::enter, 2);
    // The finished save still offers the chapters; one played again changes nothing there.
    press(*g.s, "button_chapters");
    g.tap_row(2);
    ASSERT_EQ(g.s->world().screen(), "myroom_chapter_03");
    g.play_chapter_out("A");
    EXPECT_EQ(read_text(in_the_way / "keep.txt"), "mine");
    EXPECT_TRUE(fs::is_directory(in_the_way));
    g.s->key(keys::escape, 2);
    g.to_menu();
    EXPECT_EQ(g.s->world().active_modal(), nullptr) << "told once a session";
}

} // namespace
