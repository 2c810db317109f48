// Hostile input, each case as a player or another user on the machine could bring it about:
// planted links, two copies of the game, damaged saves, a full disk, no user data folder,
// huge numbers, deep chapters, broken data, pipes and devices, wrapped command-line numbers,
// the tools' scratch folder, long and odd names, and odd web addresses. Each row of the
// table reproduces one case and shows what the game does now.
#include "engine/file_read.hpp"
#include "engine/message_box.hpp"
#include "engine/png_check.hpp"
#include "engine/text_input_box.hpp"
#include "engine/text_layout.hpp"
#include "game/game_data.hpp"
#include "game/settings.hpp"
#include "platform/user_data_folder.hpp"
#include "state/save_file.hpp"
#include "story/chapter_checker.hpp"
#include "story/chapter_loader.hpp"
#include "story/line_text.hpp"
#include "story/name_rules.hpp"

#include "support.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace testing_support;
namespace fs = std::filesystem;

const fs::path fixtures = fs::path(JADEKEY_FIXTURES_DIR) / "hostile";

state::game_state played() {
    state::game_state s;
    s.player_name = "Robin";
    s.player_look = 2;
    s.followers = 473;
    s.popularity = 6;
    s.current_chapter = 8;
    return s;
}

// Runs a shell command line; what it printed (both streams) and how it ended.
struct shell_run {
    int status = -1; // the exit code, or -1 when it did not exit (a signal)
    std::string output;
};
shell_run run_shell(const std::string& command) {
    shell_run out;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    char buffer[512];
    while (pipe && fgets(buffer, sizeof buffer, pipe))
        out.output += buffer;
    const int raw = pipe ? pclose(pipe) : -1;
    out.status = raw >= 0 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return out;
}

std::string quoted(const fs::path& p) {
    return "'" + p.string() + "'";
}
const std::string program = std::string("'") + JADEKEY_BINARY + "'";

// Writes of regular files fail as on a full disk while this lives (a file-size limit of 0;
// the signal it would raise is ignored, so the write reports EFBIG instead).
class full_disk {
  public:
    full_disk() {
        previous_signal_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit none = previous_;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~full_disk() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previous_signal_);
    }

  private:
    rlimit previous_{};
    void (*previous_signal_)(int) = SIG_DFL;
};

// A copy of the game's data (hard links, so it is quick), changed by `change`.
fs::path data_copy(const std::string& name, const std::function<void(const fs::path&)>& change) {
    const fs::path data = copy_of_game_data(name);
    change(data);
    return data;
}

// Replaces a hard-linked file of a copy by its own file holding `text`.
void replace_file(const fs::path& file, const std::string& text) {
    fs::remove(file);
    write_text(file, text);
}

std::vector<std::string> problem_lines(const std::vector<engine::diagnostic>& problems) {
    return engine::text_lines(problems);
}

bool any_line(const std::vector<std::string>& lines, const std::string& part) {
    for (const auto& l : lines)
        if (l.find(part) != std::string::npos)
            return true;
    return false;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines)
        out += l + "\n";
    return out;
}

// A one-frame chapter 1 for the games these tests play.
std::unique_ptr<game::game_data> one_chapter_game(const std::string& frames) {
    std::vector<story::chapter> list;
    list.push_back(parse("chapter 1\ntitle \"Fixture\"\nmusic bgm_calm_night\n" + frames));
    return fixture_data(std::move(list));
}

std::string modal_text(headless::session& s) {
    const auto* box = s.world().active_modal_as<engine::message_box>();
    return box ? box->message() : "";
}

// Two processes write the save over and over while this one reads it: every read is a whole
// save of one writer, name and numbers together.
void two_writers(const fs::path& dir, int rounds) {
    const fs::path file = dir / "savegame.ini";
    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
        writers[w] = fork();
        ASSERT_GE(writers[w], 0);
        if (writers[w] == 0) {
            state::game_state s = played();
            for (int i = 0; i < rounds; ++i) {
                s.player_name = std::string(300, static_cast<char>('a' + w * 13 + i % 13));
                s.followers = 1000 + w * 13 + i % 13; // tells which name belongs
                state::save_game(s, file);
            }
            _exit(0);
        }
    }
    int reads = 0;
    for (int alive = 2; alive > 0;) {
        for (pid_t& w : writers)
            if (w > 0 && waitpid(w, nullptr, WNOHANG) == w) {
                w = 0;
                --alive;
            }
        std::string text;
        if (!engine::read_regular_file(file, state::largest_save_bytes, text).empty())
            continue; // not written yet
        engine::ini_file ini;
        ASSERT_TRUE(ini.parse(text)) << text;
        ASSERT_EQ(state::save_damage(text, ini), "") << "a torn save:\n" << text;
        const std::string name = ini.get(state::save_section, "player_name").value_or("");
        ASSERT_EQ(name.size(), 300u);
        EXPECT_EQ(ini.get(state::save_section, "followers"), std::to_string(1000 + (name[0] - 'a')))
            << "name and numbers from different saves";
        ++reads;
    }
    EXPECT_GT(reads, 0);
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().extension() == ".tmp", false)
            << "a temporary file left behind: " << entry.path();
}

// Runs `work` on a thread with a small stack (256 KiB): a walk that recursed per choice
// would overflow it.
void on_small_stack(const std::function<void()>& work) {
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, 256 * 1024);
    pthread_t thread;
    auto* job = new std::function<void()>(work);
    ASSERT_EQ(pthread_create(
                  &thread, &attr,
                  [](void* p) -> void* {
                      auto* f = static_cast<std::function<void()>*>(p);
                      (*f)();
                      delete f;
                      return nullptr;
                  },
                  job),
              0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
}

// ---- the cases -----------------------------------------------------------------------

void case_planted_link_at_old_names() {
    const fs::path dir = temp_dir("links-old");
    const fs::path outside = temp_dir("links-old-outside") / "victim.txt";
    write_text(outside, "precious");
    fs::create_symlink(outside, dir / "savegame.ini.tmp");
    fs::create_symlink(outside, dir / "savegame.damaged.ini");
    fs::copy_file(fixtures / "save_garbled_value.ini", dir / "savegame.ini");
    const state::save_result saved = state::save_game(played(), dir / "savegame.ini");
    EXPECT_TRUE(saved.saved) << saved.problem;
    EXPECT_EQ(read_text(outside), "precious") << "the save was written through a planted link";
    EXPECT_EQ(saved.put_aside, dir / "savegame.damaged-2.ini") << "the link's name is not reused";
    EXPECT_EQ(read_text(saved.put_aside), read_text(fixtures / "save_garbled_value.ini"));
}

void case_two_copies() {
    two_writers(temp_dir("two-copies"), 60);
    // The second copy of the game on the same folder says so and leaves the save alone.
    const fs::path dir = temp_dir("two-games");
    auto data = one_chapter_game("0  story  One line.\n1  end\n");
    headless::session first(*data, dir / "savegame.ini");
    headless::session second(*data, dir / "savegame.ini");
    EXPECT_TRUE(first.game().save_lock().held());
    EXPECT_FALSE(second.game().save_lock().held());
    EXPECT_EQ(second.game().save_lock().problem(), "taken by another copy of the game");
    const state::save_result r =
        state::save_game(played(), dir / "savegame.ini", &second.game().save_lock());
    EXPECT_FALSE(r.saved);
    EXPECT_NE(r.problem.find("another copy"), std::string::npos) << r.problem;
    EXPECT_FALSE(fs::exists(dir / "savegame.ini"));
}

void case_damaged_save_written_over() {
    const fs::path dir = temp_dir("damaged");
    const fs::path file = dir / "savegame.ini";
    for (const char* fixture :
         {"save_garbled_value.ini", "save_cut_off.ini", "save_zero_filled.ini"}) {
        SCOPED_TRACE(fixture);
        for (const auto& e : fs::directory_iterator(dir))
            fs::remove(e.path());
        const std::string damaged = read_text(fixtures / fixture);
        write_text(file, damaged);
        write_text(state::backup_file_for(file), read_text(fixtures / "save_from_before.ini"));
        // Loading takes none of its values, keeps it aside and goes on from the backup.
        state::game_state s;
        const state::load_result found = state::load_game(s, file);
        EXPECT_FALSE(found.damage.empty());
        EXPECT_TRUE(found.from_backup);
        EXPECT_EQ(s.current_chapter, 9);
        EXPECT_EQ(found.put_aside, state::damaged_file_for(file, 1));
        EXPECT_EQ(read_text(found.put_aside), damaged);
        // A second damaged file is kept beside the first, never over it.
        write_text(file, damaged + "x");
        ASSERT_TRUE(state::save_game(played(), file));
        EXPECT_EQ(read_text(state::damaged_file_for(file, 1)), damaged);
        EXPECT_EQ(read_text(state::damaged_file_for(file, 2)), damaged + "x");
    }
    // A checksum that does not match makes a file damaged too.
    ASSERT_TRUE(state::save_game(played(), file));
    std::string text = read_text(file);
    text.replace(text.find("followers = 473"), 15, "followers = 999");
    write_text(file, text);
    state::game_state s;
    EXPECT_EQ(state::load_game(s, file).damage, "its values do not match its integrity line");
    EXPECT_NE(s.followers, 999);
    // When a damaged file cannot be put aside, nothing is written.
    for (int n = 1; n <= 1000; ++n)
        write_text(state::damaged_file_for(file, n), "kept");
    write_text(file, read_text(fixtures / "save_cut_off.ini"));
    const state::save_result r = state::save_game(played(), file);
    EXPECT_FALSE(r.saved);
    EXPECT_EQ(read_text(file), read_text(fixtures / "save_cut_off.ini"));
}

void case_failure_reported_as_success() {
    // The writer says so.
    const fs::path dir = temp_dir("full");
    {
        const full_disk no_room;
        const state::save_result r = state::save_game(played(), dir / "savegame.ini");
        EXPECT_FALSE(r.saved);
        EXPECT_NE(r.problem.find("disk is full"), std::string::npos) << r.problem;
    }
    // The player is told in a message box at the chapter's end, and the chapter goes on.
    auto data = one_chapter_game("0  story  One line.\n1  end\n");
    headless::session s(*data, temp_dir("full-game") / "savegame.ini");
    s.game().start_at(story::chapter_screen_name(1));
    s.tap(400, 240);
    {
        const full_disk no_room;
        s.tap(400, 240); // the end frame saves
    }
    EXPECT_NE(modal_text(s).find("could not be saved"), std::string::npos) << modal_text(s);
    EXPECT_EQ(s.state().current_chapter, 2);
    s.key(engine::keys::enter); // the notice closes; the advert follows
    EXPECT_EQ(modal_text(s), "");
    // Autoplay says "not saved" and exits non-zero.
    const shell_run r =
        run_shell("trap '' XFSZ; ulimit -f 0; " + program +
                  " --autoplay --stop-after 1 --save-dir " + quoted(temp_dir("full-autoplay")));
    EXPECT_EQ(r.output.find(": saved "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("not saved"), std::string::npos) << r.output;
    EXPECT_EQ(r.status, 1) << r.output;
}

void case_no_user_data_folder() {
    using platform::user_data_folder_from;
    EXPECT_EQ(user_data_folder_from(nullptr, nullptr), std::nullopt);
    EXPECT_EQ(user_data_folder_from("", ""), std::nullopt);
    EXPECT_EQ(user_data_folder_from("relative/data", "also/relative"), std::nullopt);
    EXPECT_EQ(user_data_folder_from("relative/data", "/home/ana"),
              fs::path("/home/ana/.local/share/Morvessa/The Jade Key"));
    EXPECT_EQ(user_data_folder_from("/srv/data", "/home/ana"),
              fs::path("/srv/data/Morvessa/The Jade Key"));
    // With no folder, nothing is written into the working folder.
    const fs::path here = fs::current_path();
    fs::current_path(temp_dir("no-folder"));
    const state::save_result r = state::save_game(played(), fs::path());
    EXPECT_FALSE(r.saved);
    EXPECT_TRUE(fs::is_empty(fs::current_path()));
    fs::current_path(here);
}

void case_numbers_the_reader_refuses() {
    const fs::path file = temp_dir("huge") / "savegame.ini";
    state::game_state s = played();
    s.popularity = 1e308;
    s.followers = 1e308;
    s.followers += s.popularity + 5; // a follower gain: infinity
    ASSERT_TRUE(state::save_game(s, file));
    EXPECT_EQ(read_text(file).find("inf"), std::string::npos);
    state::game_state back;
    ASSERT_TRUE(state::load_game(back, file).loaded);
    EXPECT_EQ(back.followers, state::largest_saved_number);
    EXPECT_EQ(back.popularity, state::largest_saved_number);
    // And it reads back as written, again and again.
    ASSERT_TRUE(state::save_game(back, file));
    state::game_state again;
    state::load_game(again, file);
    EXPECT_EQ(again.followers, back.followers);
}

void case_deep_chapter() {
    constexpr int choices = 3000;
    std::string text = "chapter 1\ntitle \"Deep\"\nmusic bgm_calm_night\n";
    for (int i = 0; i < choices; ++i) {
        text += std::to_string(2 * i) + "  story  [choice] Which?\n  A  One\n  B  Two\n";
        text += std::to_string(2 * i + 1) + "  reply story\n  A  One.\n  B  Two.\n";
    }
    text += std::to_string(2 * choices) + "  end\n";
    const story::chapter c = parse(text, "deep.story");
    std::vector<engine::diagnostic> found{engine::error_at("-", 0, "not run")};
    on_small_stack([&] { found = story::check_chapter(c, nullptr); });
    EXPECT_TRUE(found.empty()) << joined(problem_lines(found));
}

void case_checker_and_game_disagree() {
    // A missing chapter file.
    std::vector<engine::diagnostic> problems;
    const fs::path no_six = data_copy(
        "no-six", [](const fs::path& d) { fs::remove(d / "chapters" / "chapter_06.story"); });
    game::load_game_data(no_six, problems);
    EXPECT_TRUE(any_line(problem_lines(problems), "chapters/chapter_06.story: missing"))
        << joined(problem_lines(problems));
    const shell_run check = run_shell(program + " --data " + quoted(no_six) + " --check");
    EXPECT_EQ(check.status, 1);
    EXPECT_NE(check.output.find("chapter_06.story: missing"), std::string::npos) << check.output;
    // An empty chapters folder: every chapter is missing.
    problems.clear();
    const fs::path none = data_copy("no-chapters", [](const fs::path& d) {
        fs::remove_all(d / "chapters");
        fs::create_directory(d / "chapters");
    });
    game::load_game_data(none, problems);
    EXPECT_EQ(std::count_if(problems.begin(), problems.end(),
                            [](const auto& p) { return p.message.starts_with("missing"); }),
              19);
    // Malformed steps are errors with their line.
    problems.clear();
    story::parse_chapter(read_text(fixtures / "bad_steps.story"), "bad_steps.story",
                         fixture_names(), problems);
    const auto lines = problem_lines(problems);
    for (const char* expected :
         {"bad_steps.story:5: expected [backdrop N]", "bad_steps.story:6: expected [backdrop N]",
          "bad_steps.story:7: expected [backdrop N]", "bad_steps.story:8: expected [open SCREEN]",
          "bad_steps.story:9: expected [popularity +N]",
          "bad_steps.story:10: there is no screen named `myroom_nowhere`"})
        EXPECT_TRUE(any_line(lines, expected)) << expected << "\n" << joined(lines);
    // A frame gap: the game at start refuses it, with the checker's message.
    problems.clear();
    const fs::path gap = data_copy("gap", [](const fs::path& d) {
        const fs::path file = d / "chapters" / "chapter_05.story";
        std::string text = read_text(file);
        const std::size_t at = text.find("\n7 ");
        ASSERT_NE(at, std::string::npos);
        text.erase(at + 1, text.find('\n', at + 1) - at);
        replace_file(file, text);
    });
    game::load_game_data(gap, problems);
    EXPECT_TRUE(any_line(problem_lines(problems), "no block can run at frame 7"))
        << joined(problem_lines(problems));
    // A truncated picture and a missing settings file fail the check as they stop the game.
    const fs::path spoiled = data_copy("spoiled", [](const fs::path& d) {
        const fs::path png = d / "art" / "backdrops" / "backdrop_03.png";
        const std::string bytes = read_text(png);
        replace_file(png, bytes.substr(0, bytes.size() / 2) + bytes.substr(bytes.size() - 12));
        fs::remove(d / "settings.ini");
    });
    const shell_run spoiled_check = run_shell(program + " --data " + quoted(spoiled) + " --check");
    EXPECT_EQ(spoiled_check.status, 1);
    EXPECT_NE(spoiled_check.output.find("backdrop_03.png"), std::string::npos)
        << spoiled_check.output;
    EXPECT_NE(spoiled_check.output.find("settings.ini"), std::string::npos) << spoiled_check.output;
}

void case_frame_near_the_integer_limit() {
    std::vector<engine::diagnostic> problems;
    story::parse_chapter("chapter 1\ntitle \"Far\"\nmusic bgm_calm_night\n0  story  One.\n"
                         "2147483646  end\n",
                         "far.story", fixture_names(), problems);
    EXPECT_TRUE(any_line(problem_lines(problems), "far.story:5: a block starts with its story "
                                                  "frame, a whole number from 0 to 100000"))
        << joined(problem_lines(problems));
}

void case_unbounded_reads() {
    const fs::path dir = temp_dir("unbounded");
    ASSERT_EQ(mkfifo((dir / "chapter_01.story").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir / "chapter_02.story");
    write_text(dir / "chapter_03.story", std::string(2 << 20, '-'));
    const story::load_result r = story::load_chapters(dir, fixture_names(), "chapters");
    const auto lines = problem_lines(r.problems);
    EXPECT_TRUE(any_line(lines, "chapters/chapter_01.story: not a regular file")) << joined(lines);
    EXPECT_TRUE(any_line(lines, "chapters/chapter_02.story: not a regular file")) << joined(lines);
    EXPECT_TRUE(any_line(lines, "chapters/chapter_03.story: larger than 1048576 bytes"))
        << joined(lines);
    // Pictures: the size is read before anything is decoded; damaged data is found whole.
    using engine::check_png;
    using engine::png_depth;
    EXPECT_EQ(check_png(fixtures / "huge_picture.png", png_depth::chunks),
              "is 20000 x 20000 pixels; pictures are at most 4096 x 4096");
    EXPECT_EQ(check_png(fixtures / "small_picture.png", png_depth::decoded), "");
    EXPECT_EQ(check_png(fixtures / "garbled_picture.png", png_depth::decoded),
              "its picture data is damaged or cut short");
    std::string garbled_chunk = read_text(fixtures / "small_picture.png");
    garbled_chunk[45] ^= 0x55; // inside the picture data, its checksum left as it was
    write_text(dir / "flipped.png", garbled_chunk);
    EXPECT_EQ(check_png(dir / "flipped.png", png_depth::chunks),
              "its IDAT chunk is damaged (checksum)");
}

void case_command_line_numbers_wrap() {
    const shell_run chapter = run_shell(program + " --autoplay --chapter 4294967297");
    EXPECT_EQ(chapter.status, 2);
    EXPECT_NE(chapter.output.find("--chapter needs a chapter number from 1 to 19"),
              std::string::npos)
        << chapter.output;
    const shell_run frame = run_shell(program + " --render " + quoted(temp_dir("wrap") / "x.png") +
                                      " --chapter 2 --frame 4294967306");
    EXPECT_EQ(frame.status, 2);
    EXPECT_NE(frame.output.find("--frame needs a frame number from 0 to 100000"), std::string::npos)
        << frame.output;
}

void case_autoplay_scratch_folder() {
    const fs::path tmp = temp_dir("scratch");
    const shell_run ok =
        run_shell("TMPDIR=" + quoted(tmp) + " " + program + " --autoplay --stop-after 1");
    EXPECT_EQ(ok.status, 0) << ok.output;
    EXPECT_TRUE(fs::is_empty(tmp)) << "the scratch folder is removed at the end";
    // A temporary folder that cannot be written: a message and an exit, not an abort.
    const shell_run refused = run_shell("TMPDIR=/proc " + program + " --autoplay --stop-after 1");
    EXPECT_EQ(refused.status, 1) << refused.output;
    EXPECT_NE(refused.output.find("cannot make a scratch folder"), std::string::npos)
        << refused.output;
}

void case_the_name() {
    auto data = one_chapter_game("0  story  [name] Nice to meet you, {name}.\n1  end\n");
    headless::session s(*data, temp_dir("name") / "savegame.ini");
    auto enter_name = [&](const std::string& typed) {
        s.game().start_at(story::chapter_screen_name(1));
        s.tap(400, 240);
        ASSERT_NE(s.world().active_modal_as<engine::text_input_box>(), nullptr);
        for (int i = 0; i < 40; ++i)
            s.key(engine::keys::back, 0);
        s.type(typed, 0);
        s.key(engine::keys::enter);
    };
    enter_name(std::string(100, 'W'));
    EXPECT_TRUE(story::name_fits(s.state().player_name));
    EXPECT_EQ(s.state().player_name, std::string(22, 'W')) << "as many as the field holds";
    enter_name("");
    EXPECT_EQ(s.state().player_name, "Player") << "an empty name keeps the offered one";
    EXPECT_EQ(s.story()->dialogue(), "Nice to meet you, Player.");
    enter_name("   ");
    EXPECT_EQ(s.state().player_name, "Player");
    enter_name("Zo\xF0\x9F\x8C\xB4\xC3\xAB"); // an emoji the font lacks is refused
    EXPECT_EQ(s.state().player_name, "Zo\xC3\xAB");
    // A name of characters that show nothing (a soft hyphen, a combining grapheme joiner,
    // a no-break space) would leave the name tag empty: the offered name is kept.
    for (const char* unseen : {"\xC2\xAD", "\xCD\x8F", "\xCD\x8F\xC2\xAD \xC2\xA0"}) {
        enter_name(unseen);
        EXPECT_EQ(s.state().player_name, "Player") << "typed " << unseen;
    }
    // The check measures `{name}` lines with the widest name: a line that fits with
    // "Player" but not with that name is told.
    const auto width = [](std::string_view text) { return 10.0 * text.size(); };
    std::string line = "{name}";
    auto text_lines = [&](const std::string& name) {
        return engine::layout_lines(story::fill_in(line, name, "9999"), 775, width).size();
    };
    while (text_lines(story::widest_name()) <= 4)
        line += " word";
    ASSERT_LE(text_lines("Player"), 4u);
    const story::chapter c =
        parse("chapter 1\ntitle \"Fit\"\nmusic bgm_calm_night\n0  story  " + line + "\n1  end\n");
    story::box_fit fit;
    fit.width = width;
    EXPECT_FALSE(story::check_lines_fit(c, fit).empty());
}

void case_links() {
    for (const char* good :
         {"https://twitter.example/studio", "https://www.face-book.example/a/b?c=d#e"})
        EXPECT_TRUE(game::is_safe_link(good)) << good;
    for (const char* bad :
         {"http://twitter.example", "https://", "https:///path", "https://evil.example /x",
          "https://evil.example/\n", "https://user@evil.example", "https://evil.example:8080",
          "javascript:alert(1)", "https://-evil.example", "https://evil..example",
          "file:///etc/passwd", "https://evil.example/\x7F"})
        EXPECT_FALSE(game::is_safe_link(bad)) << bad;
    // An address from the settings that is only https by its prefix is a problem at start.
    const fs::path file = temp_dir("links") / "settings.ini";
    write_text(file, "[ads]\nad_unit = 0123456789abcdef0123456789abcdef\n[links]\ntwitter = "
                     "https://ok.example\nfacebook = https://bad example\n");
    std::vector<engine::diagnostic> problems;
    game::load_settings(file, problems);
    EXPECT_EQ(problems.size(), 1u);
    // A page that does not open is told to the player.
    auto data = one_chapter_game("0  story  One line.\n1  end\n");
    headless::session s(*data, temp_dir("links-game") / "savegame.ini");
    s.links.opens = false;
    s.game().start_at(story::credits_screen);
    s.step();
    press(s, "button_credits_twitter");
    EXPECT_NE(modal_text(s).find("could not be opened"), std::string::npos) << modal_text(s);
    s.key(engine::keys::enter);
    EXPECT_EQ(s.world().screen(), story::main_menu);
}

struct hostile_case {
    int number;
    const char* name;
    void (*reproduce)();
};

const hostile_case cases[] = {
    {1, "PlantedLinkAtTheOldNames", case_planted_link_at_old_names},
    {2, "TwoCopiesOfTheGame", case_two_copies},
    {3, "DamagedSaveWrittenOver", case_damaged_save_written_over},
    {4, "FailureReportedAsSuccess", case_failure_reported_as_success},
    {5, "NoUserDataFolder", case_no_user_data_folder},
    {6, "NumbersTheReaderRefuses", case_numbers_the_reader_refuses},
    {7, "ThousandsOfChoicesInARow", case_deep_chapter},
    {8, "CheckerAndGameDisagree", case_checker_and_game_disagree},
    {9, "FrameNearTheIntegerLimit", case_frame_near_the_integer_limit},
    {10, "UnboundedReads", case_unbounded_reads},
    {11, "CommandLineNumbersWrap", case_command_line_numbers_wrap},
    {12, "AutoplayScratchFolder", case_autoplay_scratch_folder},
    {13, "TheName", case_the_name},
    {14, "Links", case_links},
};

class Hostile : public testing::TestWithParam<hostile_case> {};

TEST_P(Hostile, IsHandled) {
    GetParam().reproduce();
}

INSTANTIATE_TEST_SUITE_P(Cases, Hostile, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<hostile_case>& info) {
                             char name[80];
                             std::snprintf(name, sizeof name, "Case%02d_%s", info.param.number,
                                           info.param.name);
                             return std::string(name);
                         });

TEST(SaveFolder, TwoWritersManyTimesAndEveryReadIsAWholeSave) {
    two_writers(temp_dir("two-writers"), 400);
}

// Links planted at every name the save code touches: no file outside the save folder
// changes, whatever is saved and loaded.
TEST(SaveFolder, LinksPlantedAtEveryNameChangeNothingOutside) {
    const fs::path dir = temp_dir("planted");
    const fs::path outside = temp_dir("planted-outside");
    const fs::path file = dir / "savegame.ini";
    const std::vector<fs::path> names{file,
                                      state::backup_file_for(file),
                                      state::lock_file_for(file),
                                      state::damaged_file_for(file, 1),
                                      state::damaged_file_for(file, 2),
                                      dir / "savegame.ini.tmp",
                                      dir / ".savegame.ini.tmp"};
    std::vector<fs::path> victims;
    for (std::size_t i = 0; i < names.size(); ++i) {
        victims.push_back(outside / ("victim" + std::to_string(i)));
        write_text(victims.back(), "precious " + std::to_string(i));
        fs::create_symlink(victims.back(), names[i]);
    }
    auto untouched = [&] {
        for (std::size_t i = 0; i < victims.size(); ++i)
            EXPECT_EQ(read_text(victims[i]), "precious " + std::to_string(i)) << names[i];
        EXPECT_EQ(std::distance(fs::directory_iterator(outside), fs::directory_iterator()),
                  static_cast<long>(victims.size()));
    };
    // With a link for a lock file the game cannot lock the folder: it writes nothing.
    state::game_state s;
    state::load_game(s, file);
    EXPECT_FALSE(state::save_game(played(), file).saved);
    untouched();
    // With the lock file its own, it saves (twice, so the backup is written) and loads.
    fs::remove(state::lock_file_for(file));
    EXPECT_TRUE(state::save_game(played(), file).saved);
    EXPECT_TRUE(state::save_game(played(), file).saved);
    state::game_state back;
    EXPECT_TRUE(state::load_game(back, file).loaded);
    EXPECT_EQ(back.followers, 473);
    untouched();
    EXPECT_FALSE(fs::is_symlink(file));
}

} // namespace
