/*
 * Shared ground for the game's tests: small hand-made data or the real data folder to run on,
 * scratch folders, a headless session's screen to press and read, and the built program run as a
 * child process. Small chapters go through parse, whose result fixture_data can take beside
 * made-up sprite sizes. Scratch folders come from temp_dir, under one root named by process id; a
 * listener registered before main empties that root after each test. Helpers report trouble as
 * test failures where they can, so several return something empty and let the test go on.
 */
#include "support.hpp"

#include "story/chapter_loader.hpp"
#include "story/speakers.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <iterator>
#include <sstream>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

// Speakers come from the story's own table, while tracks, sounds and backdrops are listed by hand.
// Backdrops 5 to 8 and 10 are not in the set.
story::known_names fixture_names() {
    story::known_names names;
    for (const auto& row : story::speaker_table)
        names.speakers.insert(std::string(row.key));
    names.tracks = {"bgm_menu",       "bgm_possible",       "bgm_possible_tropical",
                    "bgm_calm_night", "bgm_party_tropical", "bgm_beautiful_mystery"};
    names.sounds = {"sfx_button", "sfx_thud"};
    names.backdrops = {0, 1, 2, 3, 4, 9};
    for (int n = 11; n <= 29; ++n)
        names.backdrops.insert(n);
    return names;
}

// The check does not stop the test: when the parser gives nothing back, the caller gets an empty
// chapter and later checks run against that.
story::chapter parse(const std::string& text, const std::string& file) {
    std::vector<engine::diagnostic> problems;
    auto c = story::parse_chapter(text, file, fixture_names(), problems);
    std::string all;
    for (const auto& line : engine::text_lines(problems))
        all += line + "\n";
    EXPECT_TRUE(problems.empty()) << all;
    return c ? *c : story::chapter{};
}

std::unique_ptr<game::game_data> fixture_data(std::vector<story::chapter> chapters) {
    auto data = std::make_unique<game::game_data>();
    data->config.ad_unit = "0123456789abcdef0123456789abcdef";
    data->config.twitter_url = "https://twitter.example/studio";
    data->config.facebook_url = "https://facebook.example/studio";
    data->config.house_ads = true;
    data->chapters = std::move(chapters);
    // Takes the frame count, width, height and a point inside the sprite. For the 260 by 60 menu
    // buttons that point is 130, 30, the centre; for the choice buttons it is 16, 28, near the
    // left edge at half height.
    auto add = [&](const char* name, int frames, double w, double h, double ox, double oy) {
        data->sprites.add(name, {frames, w, h, {ox, oy}, name});
    };
    for (const char* b : {
             "button_choice_a",
             "button_choice_b",
             "button_choice_c",
         })
        add(b, 1, 440, 56, 16, 28);
    add("button_confirm_look", 1, 200, 56, 16, 28);
    add("player_look_choose", 4, 200, 300, 100, 150);
    add("spr_npc_player", 4, 260, 420, 130, 210);
    add("head_player_menu", 4, 96, 96, 48, 48);
    add("head_player", 4, 96, 96, 48, 48);
    add("morvessa_logo", 16, 480, 240, 240, 120);
    add("title", 1, 1400, 360, 700, 180);
    add("title_sub", 1, 560, 70, 280, 35);
    add("menu_title", 1, 900, 220, 450, 110);
    for (const char* b : {"button_newgame", "button_continue", "button_credits", "button_quit"})
        add(b, 1, 260, 60, 130, 30);
    add("button_twitter", 1, 200, 56, 100, 28);
    add("button_facebook", 1, 200, 56, 100, 28);
    add("button_sound", 2, 64, 64, 32, 32);
    add("menu_title_credits", 1, 700, 340, 350, 170);
    add("menu_title_staytuned", 1, 760, 440, 380, 220);
    add("ad_house_card", 1, 800, 480, 0, 0);
    return data;
}

std::filesystem::path game_data_dir() {
    return JADEKEY_DATA_DIR;
}

// Loaded once, on first use, and shared by the whole process: a change made through this reference
// is seen by later tests, and loading problems count against the test that called first.
game::game_data& real_data() {
    static game::game_data data = [] {
        std::vector<engine::diagnostic> problems;
        auto d = game::load_game_data(game_data_dir(), problems);
        for (const auto& line : engine::text_lines(problems))
            ADD_FAILURE() << line;
        return d;
    }();
    return data;
}

namespace {

// Every folder a test makes lives under one folder of its process, removed when the test ends,
// passed or failed, so a run of the suite leaves the temporary folder as it found it.
std::filesystem::path test_root() {
    return std::filesystem::temp_directory_path() / ("jadekey-test-" + std::to_string(::getpid()));
}

// The second hook catches folders made after the last test ended. A folder does not outlast the
// test that was running, so tests cannot hand files to each other through temp_dir.
class remove_test_folders : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { remove(); }
    void OnTestProgramEnd(const testing::UnitTest&) override { remove(); }
    static void remove() {
        std::error_code ec;
        std::filesystem::remove_all(test_root(), ec);
    }
};

// The folders of test programs that are gone (killed, or ended by a crash, which runs no
// listener): removed as the next one starts. A running program's folder is left alone.
void remove_folders_of_ended_runs() {
    std::error_code ec;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::temp_directory_path(), ec)) {
        const std::string name = entry.path().filename().string();
        const std::string prefix = "jadekey-test-";
        if (name.rfind(prefix, 0) != 0 || name.size() == prefix.size() ||
            name.find_first_not_of("0123456789", prefix.size()) != std::string::npos)
            continue;
        // Signal 0 sends nothing and only asks whether the process exists. Only ESRCH means it is
        // gone; a refusal for lack of permission means it is running under another user. Zero is
        // ruled out because kill would take it as the caller's own process group.
        const long pid = std::stol(name.substr(prefix.size()));
        if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            std::filesystem::remove_all(entry.path(), ec);
    }
}

// Registered before main runs, so it holds for every test program that links this file.
const bool test_folders_removed = [] {
    remove_folders_of_ended_runs();
    // The listener list takes ownership and deletes the object.
    testing::UnitTest::GetInstance()->listeners().Append(new remove_test_folders);
    return true;
}();

} // namespace

// Asking twice for the same name in one test empties the first folder.
std::filesystem::path temp_dir(const std::string& name) {
    (void)test_folders_removed;
    const auto dir = test_root() / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

story::runner* story_on_screen(headless::session& s) {
    return s.story();
}

// Aims at the middle of the object's current hit box, so tests need no coordinates: a box from x
// 100 to 540 is tapped at 320. A failed assertion leaves only this function, and the calling test
// carries on.
void press(headless::session& s, const std::string& kind, int ticks_after) {
    engine::object* o = s.world().find(kind);
    ASSERT_NE(o, nullptr) << "nothing named " << kind << " on " << s.world().screen();
    const auto box = o->hit_box();
    ASSERT_TRUE(box.has_value()) << kind << " takes no presses";
    s.tap((box->x1 + box->x2) / 2, (box->y1 + box->y2) / 2, ticks_after);
}

// A file that cannot be opened reads as an empty string, with no error.
std::string read_text(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void write_text(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// A final newline adds no extra line: "a\nb\n" gives two, while a blank line in the middle is kept
// as an empty string.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

std::filesystem::path copy_of_game_data(const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path data = temp_dir(name) / "data";
    std::error_code ec;
    // A linked file is the same file as the original, so a test that changes one has to remove it
    // first; writing in place would alter the game's data.
    fs::copy(game_data_dir(), data,
             fs::copy_options::recursive | fs::copy_options::create_hard_links, ec);
    if (ec) { // another file system: links cannot cross it
        fs::remove_all(data);
        fs::copy(game_data_dir(), data, fs::copy_options::recursive);
    }
    return data;
}

program_run run_game_program(const std::vector<std::string>& args) {
    program_run run;
    int out[2];
    if (pipe(out) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> all{JADEKEY_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers reach into the strings of the vector above, which must not change until the
    // spawn is done.
    for (auto& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, JADEKEY_BINARY, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end has to go, or the read below would never see the end of the output,
    // even when nothing was spawned.
    close(out[1]);
    char buffer[65536];
    // Reading comes before waiting: a child that fills the pipe would block, and a parent already
    // waiting for it would hang. Only standard output is captured.
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        run.output.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    // After a failed spawn or a death by signal, exit_code keeps the value program_run starts
    // with.
    if (spawned == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
        run.exit_code = WEXITSTATUS(status);
    return run;
}

std::vector<std::string> texts(const engine::display_list& frame) {
    std::vector<std::string> out;
    for (const auto& c : frame.commands()) {
        if (const auto* t = std::get_if<engine::draw_text>(&c))
            out.push_back(t->text);
        // Each lettered line becomes one entry, so runs "New " and "Game" are found as "New Game".
        if (const auto* s = std::get_if<engine::draw_sprite>(&c))
            for (const engine::picture_words& w : s->words) {
                std::string line; // lettered into the picture, in runs
                for (const engine::word_run& r : w.runs)
                    line += r.text;
                out.push_back(line);
            }
    }
    return out;
}

} // namespace testing_support
