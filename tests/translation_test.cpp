// The game in another language: a catalogue compiled by msgfmt is read and looked up by a
// line's id, the story is told in it (a text it lacks stays in English), the checker proves
// its lines fit, and a language is changed mid-chapter without losing the place. The
// language here is a made-up one from tests/fixtures/po: a new language needs no code.
#include "engine/catalogue.hpp"
#include "engine/text_input_box.hpp"
#include "game/house_ads.hpp"
#include "platform/system_language.hpp"
#include "shell/settings_overlay.hpp"
#include "support.hpp"
#include "tools/player_bot.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace testing_support;

const fs::path made_up = fs::path(JADEKEY_TEST_LOCALE_DIR) / "xx.mo";

struct word_step {
    std::string language;
    int steps; // presses of Right on the language row, from the system's
};

TEST(Translation, PluralRulesAreReadAsGettextWritesThem) {
    const struct {
        const char* rule;
        long long n;
        int form;
    } cases[] = {
        {"n != 1", 1, 0},
        {"n != 1", 0, 1},
        {"(n > 1)", 1, 0},
        {"0", 7, 0},
        {"n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2", 1, 0},
        {"n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2", 3, 1},
        {"n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2", 13, 2},
        {"n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2", 22, 1},
        {"!(n == 1)", 1, 0},
        {"n % 0", 3, -1},     // no dividing by nothing
        {"n +", 3, -1},       // not a whole rule
        {"system(n)", 3, -1}, // nothing but arithmetic
        {"((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((n", 1, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::evaluate_plural_rule(c.rule, c.n), c.form) << c.rule << " at " << c.n;
}

TEST(Translation, ACatalogueIsLookedUpByIdAndADamagedOneIsEnglish) {
    engine::catalogue words;
    std::string problem;
    ASSERT_TRUE(words.load(made_up, problem)) << problem;
    EXPECT_EQ(words.language(), "xx");
    const std::string welcome = "Welcome to The Jade Key!#Tap Anywhere to Continue.";
    EXPECT_EQ(words.translate("01-001", welcome), "Xa Jade Key xo!#Xap xa xo.");
    EXPECT_EQ(words.translate("99-999", welcome), welcome) << "another line's id";
    const std::string gained = "Gained Followers +{gain}";
    EXPECT_EQ(words.translate_plural("notification", gained, gained, 1), "Xa follower +{gain}");
    EXPECT_EQ(words.translate_plural("notification", gained, gained, 3),
              "Xa followers few +{gain}");
    EXPECT_EQ(words.translate_plural("notification", gained, gained, 7),
              "Xa followers many +{gain}");

    // Cut short, or no catalogue at all: told, and the game speaks English.
    const std::string bytes = read_text(made_up);
    for (const std::size_t keep : {std::size_t{0}, std::size_t{20}, bytes.size() / 2}) {
        engine::catalogue cut;
        EXPECT_FALSE(cut.parse(bytes.substr(0, keep), "xx.mo", problem)) << keep;
        EXPECT_EQ(problem.rfind("xx.mo: ", 0), 0u) << problem;
        EXPECT_TRUE(cut.english());
        EXPECT_EQ(cut.translate("01-001", welcome), welcome);
    }
}

// The system's locale picks a language the game has, the most particular first.
TEST(Translation, TheSystemsLocaleNamesALanguageTheGameHas) {
    const fs::path locale = temp_dir("system-language");
    write_text(locale / "es.mo", "");
    write_text(locale / "pt_BR.mo", "");
    const struct {
        const char* asked;
        const char* got;
    } cases[] = {{"es_ES.UTF-8", "es"},
                 {"es", "es"},
                 {"pt_BR.UTF-8@x", "pt_BR"},
                 {"pt_PT", ""},
                 {"fr_FR.UTF-8", ""},
                 {"en_GB.UTF-8", ""},
                 {"C", ""},
                 {"POSIX", ""},
                 {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(platform::language_for(c.asked, locale), c.got) << c.asked;
}

// A data folder with the made-up language beside the game's own.
fs::path data_with_made_up_language(const std::string& name) {
    const fs::path data = copy_of_game_data(name);
    fs::create_directories(data / "locale");
    fs::copy_file(made_up, data / "locale" / "xx.mo", fs::copy_options::overwrite_existing);
    return data;
}

TEST(Translation, TheStoryIsToldInTheLanguageAndTheCheckerMeasuresItsLines) {
    const fs::path data = data_with_made_up_language("made-up-language");
    const fs::path saves = temp_dir("made-up-language-saves");
    const program_run play = run_game_program(
        {"--data", data.string(), "--autoplay", "--lang", "xx", "--chapter", "1", "--stop-after",
         "1", "--picks", "A", "--transcript", "--save-dir", saves.string()});
    ASSERT_EQ(play.exit_code, 0) << play.output;
    const std::vector<std::string> lines = lines_of(play.output);
    ASSERT_GT(lines.size(), 4u);
    EXPECT_NE(lines[0].find("\tXa Jade Key xo!#Xap xa xo."), std::string::npos) << lines[0];
    // A line the language lacks is told as the chapter writes it.
    EXPECT_NE(play.output.find("Choose your look."), std::string::npos);
    EXPECT_NE(play.output.find("\tXopularity +2\t"), std::string::npos);

    const program_run check =
        run_game_program({"--data", data.string(), "--check", "--lang", "xx"});
    EXPECT_EQ(check.exit_code, 1) << check.output;
    EXPECT_NE(check.output.find("chapter_01.story:9: the line takes"), std::string::npos)
        << check.output;
    EXPECT_NE(check.output.find("chapter_01.story:34: the option's label is wider than its "
                                "button"),
              std::string::npos)
        << check.output;
    EXPECT_NE(check.output.find("not translated into xx yet"), std::string::npos);
    // The game's own screens are measured too: a menu word on its button, and a setting's
    // value in every plural form a step reaches (here the third, for 5 seconds).
    EXPECT_NE(check.output.find("po/xx.po: the main menu text \"Xaxaxa xoxoxo xaxaxa\" "
                                "(\"New Game\") is "),
              std::string::npos)
        << check.output;
    EXPECT_NE(check.output.find("the settings text \"5 xoxoxo xaxaxa xoxoxo xaxaxa\""),
              std::string::npos)
        << check.output;
    EXPECT_EQ(check.output.find("the settings text \"4 xo\""), std::string::npos);
    EXPECT_NE(check.output.find("chapter_01.story:10: the font font_dialogue has no letter for "
                                "\u6f22 in the xx text"),
              std::string::npos)
        << check.output;
}

// The whole story in Spanish, from the title: every frame plays as in English (the same
// speakers, backdrops, sounds and saves), and no line or notification is left in English
// (the only line alike in both is the player's name alone).
TEST(Translation, TheWholeStoryInSpanishLeavesNoLineInEnglish) {
    const fs::path saves = temp_dir("whole-story-spanish");
    auto play = [&](const std::string& language, const std::string& folder) {
        std::vector<std::string> args = {
            "--autoplay", "--from-title", "--new-game", "--transcript",
            "--picks",    "ABCBA",        "--save-dir", (saves / folder).string()};
        if (!language.empty())
            args.insert(args.end(), {"--lang", language});
        return run_game_program(args);
    };
    const program_run english = play("", "en"), spanish = play("es", "es");
    ASSERT_EQ(english.exit_code, 0);
    ASSERT_EQ(spanish.exit_code, 0) << spanish.output;
    const auto en = lines_of(english.output), es = lines_of(spanish.output);
    ASSERT_EQ(en.size(), es.size());
    auto columns = [](const std::string& line) {
        std::vector<std::string> out;
        std::size_t at = 0;
        for (std::size_t tab; (tab = line.find('\t', at)) != std::string::npos; at = tab + 1)
            out.push_back(line.substr(at, tab - at));
        out.push_back(line.substr(at));
        return out;
    };
    int told = 0;
    for (std::size_t i = 0; i < en.size(); ++i) {
        const auto a = columns(en[i]), b = columns(es[i]);
        if (a.size() < 8) {
            EXPECT_EQ(en[i], es[i]) << "the values saved are the same in every language";
            continue;
        }
        ASSERT_EQ(b.size(), 8u) << es[i];
        for (std::size_t k = 0; k < 6; ++k)
            EXPECT_EQ(a[k], b[k]) << "line " << i + 1 << ": " << es[i];
        if (a[6] != "-") {
            EXPECT_NE(a[6], b[6]) << "a notification left in English: " << es[i];
        }
        if (a[2] == "press" || a[7].empty() || a[7] == "Player")
            continue;
        EXPECT_NE(a[7], b[7]) << "a line left in English: " << es[i];
        ++told;
    }
    EXPECT_GT(told, 1000);
}

// Changing the language mid-chapter tells the line on display and the history again in the
// new one, and the place, the line's being read and the state stay as they were.
TEST(Translation, ChangingTheLanguageMidChapterKeepsThePlace) {
    const fs::path data_dir = data_with_made_up_language("switch-language");
    std::vector<engine::diagnostic> problems;
    game::game_data data = game::load_game_data(data_dir, problems);
    ASSERT_TRUE(problems.empty());
    const fs::path dir = temp_dir("switch-language-saves");
    headless::session s(data, dir / "savegame.ini");
    s.game().start_at(story::chapter_screen_name(1));
    s.step(2);
    s.tap(790, 470, 2); // the title card goes: the welcome line
    const story::runner* r = s.story();
    ASSERT_NE(r, nullptr);
    const std::string english = r->dialogue();
    const int frame = r->frame();
    const state::game_state before = s.state();

    std::string problem;
    ASSERT_TRUE(s.game().set_language("xx", problem)) << problem;
    s.step(1);
    EXPECT_EQ(s.story()->dialogue(), "Xa Jade Key xo!#Xap xa xo.");
    EXPECT_EQ(s.voice.language, "xx") << "and the voice reads in it";
    EXPECT_EQ(s.story()->frame(), frame);
    EXPECT_TRUE(s.state() == before);
    EXPECT_TRUE(s.game().shell().line_was_read()) << "read in one language, read in all";
    // The history lists the line read in English in the new language too.
    ASSERT_FALSE(s.story()->history().empty());
    EXPECT_EQ(s.story()->history().back().text, "Xa Jade Key xo!#Xap xa xo.");

    EXPECT_FALSE(s.game().set_language("zz", problem)) << "no such catalogue";
    EXPECT_EQ(problem, "zz.mo: missing; the game is shown in English");
    s.step(1);
    EXPECT_EQ(s.story()->dialogue(), english);
    EXPECT_EQ(s.story()->history().back().text, english);
}

// What the game's own screens draw, with the language set on the settings card as a player
// sets it: the settings (both pages), a chapter's line with the quick controls, the history,
// the name box, the main menu, the closing card and the credits card.
std::map<std::string, std::vector<std::string>> screens_drawn(const std::string& language,
                                                              std::vector<std::string>* said) {
    const fs::path dir = temp_dir("screens-in-" + language);
    headless::session s(real_data(), dir / "savegame.ini");
    std::map<std::string, std::vector<std::string>> drawn;
    auto take = [&](const std::string& what) { drawn[what] = texts(s.world().frame()); };
    s.game().start_at(story::chapter_screen_name(1));
    s.step(2);
    s.tap(790, 470, 240); // the title card goes: the welcome line, all there

    s.key(engine::keys::v); // reading aloud on
    s.key(engine::keys::o);
    auto* card = s.world().active_modal_as<shell::settings_overlay>();
    EXPECT_NE(card, nullptr);
    if (!card)
        return drawn;
    const int row = card->row_of("language");
    for (int k = 0; k < row; ++k)
        s.key(engine::keys::down);
    for (const word_step& w : {word_step{"en", 1}, word_step{"es", 2}})
        if (w.language == language)
            for (int k = 0; k < w.steps; ++k)
                s.key(engine::keys::right);
    EXPECT_EQ(card->values().language, language);
    if (said)
        *said = s.voice.said;
    take("settings, its last page");
    for (int k = 0; k < row; ++k)
        s.key(engine::keys::up);
    take("settings, its first page");
    s.key(engine::keys::escape, 2);
    take("a line with the quick controls");
    s.key(engine::keys::h, 2);
    take("the history");
    s.key(engine::keys::escape, 2);

    tools::player_bot bot(s, {});
    s.key(engine::keys::v); // reading aloud on: the name box is read too
    EXPECT_TRUE(bot.play_until(
        [&] { return s.world().active_modal_as<engine::text_input_box>() != nullptr; }));
    s.step(2);
    take("the name box");
    s.key(engine::keys::enter, 2);

    s.world().open_screen(story::title_screen);
    s.step(30);
    take("the title screen");
    s.world().open_screen(story::main_menu);
    s.step(120);
    take("the main menu");
    s.world().open_screen(story::closing_screen);
    s.step(60);
    take("the closing card");
    s.world().open_screen(story::credits_screen);
    s.step(60);
    take("the credits card");
    s.world().open_modal(std::make_unique<game::house_card>());
    s.step(2);
    take("the house advert");
    return drawn;
}

// A text of the catalogue as a pattern of what is drawn: the name is the player's (the one
// the game starts with), a number any number, another text filled in (a web address) any text.
bool matches(std::string_view pattern, const std::string& text) {
    std::string re;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            const std::size_t end = pattern.find('}', i);
            if (end != std::string_view::npos) {
                const std::string_view what = pattern.substr(i + 1, end - i - 1);
                re += what == "name"                                              ? "Player"
                      : what == "address" || what == "problem" || what == "where" ? ".+"
                                                                                  : "[0-9]+";
                i = end;
                continue;
            }
        }
        if (std::string_view("\\^$.|?*+()[]{}").find(pattern[i]) != std::string_view::npos)
            re += '\\';
        re += pattern[i];
    }
    return std::regex_match(text, std::regex(re));
}

// In Spanish no text of the game's own screens stays in English: every text drawn is one of
// the catalogue's translations, or drawn the same in English and then one that the catalogue
// keeps the same (a name, a percentage) or that no language changes (the fonts' and the
// languages' own names, the player's name as typed, the step marks). The voice reads the card in
// Spanish too.
TEST(Translation, NoTextOfTheGamesOwnScreensStaysEnglishInSpanish) {
    std::vector<std::string> said;
    const auto english = screens_drawn("en", nullptr);
    const auto spanish = screens_drawn("es", &said);
    engine::catalogue words;
    std::string problem;
    ASSERT_TRUE(words.load(real_data().locale_dir / "es.mo", problem)) << problem;
    // The screens' texts, and the chapters' lines (which the history shows as they were
    // told, in the language of the moment).
    const std::set<std::string_view> screens{
        "settings",     "history",      "name box",    "look picker",    "message box",
        "main menu",    "save",         "speakers",    "quick controls", "closing card",
        "credits card", "title screen", "house advert"};
    std::vector<std::string> translations, kept, lines;
    words.each(
        [&](std::string_view context, std::string_view en, const std::vector<std::string>& forms) {
            for (const std::string& f : forms) {
                translations.push_back(f);
                if (f == en && screens.count(context))
                    kept.push_back(f);
            }
            if (!screens.count(context))
                lines.emplace_back(en);
        });
    const std::set<std::string> never_translated{"<",       ">",       "Lato",   "OpenDyslexic",
                                                 "English", "Español", "Player", "Player|"};
    auto any = [](const std::vector<std::string>& patterns, const std::string& text) {
        return std::any_of(patterns.begin(), patterns.end(),
                           [&](const std::string& p) { return matches(p, text); });
    };
    for (const auto& [screen, drawn] : spanish) {
        ASSERT_TRUE(english.count(screen)) << screen;
        const std::vector<std::string>& in_english = english.at(screen);
        EXPECT_FALSE(drawn.empty()) << screen;
        for (const std::string& text : drawn) {
            const bool same =
                std::find(in_english.begin(), in_english.end(), text) != in_english.end();
            if (same)
                EXPECT_TRUE(never_translated.count(text) || any(kept, text) ||
                            (screen == "the history" && any(lines, text)))
                    << screen << ": \"" << text << "\" is drawn in English";
            else
                EXPECT_TRUE(never_translated.count(text) || any(translations, text))
                    << screen << ": \"" << text << "\" is no text of the catalogue";
        }
    }
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back(), "Idioma: Español") << "the voice reads the row in the new language";
}

} // namespace
