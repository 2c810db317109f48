// The story map of a small chapter: which boxes it has and which follow which, read from the
// graph before layout (so a wrong branch shows as a wrong edge), and the SVG Graphviz makes of
// it, with a box and a link to its line for every node.
#include "support.hpp"
#include "tools/story_map.hpp"
#include "tools/story_map_svg.hpp"
#include "writer_fixture.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <sys/wait.h>

namespace {

using namespace testing_support;
using tools::map_node;

// tests/fixtures/writer_tools/chapter_03.story: four plain lines, a choice whose reply frame
// also holds a tap block, a branch on the option, a love gate that option A always opens, a
// new scene, the end.
story::chapter fixture() {
    return parse(read_fixture("writer_tools/chapter_03.story"), "chapters/chapter_03.story");
}

// A node as a test names it: its frames, its kind and its gate ("6 line if A").
std::string named(const map_node& n) {
    using k = map_node::kind;
    static const std::map<k, std::string> kinds = {
        {k::title, "title"},   {k::line, "line"},   {k::run, "run"},   {k::choice, "choice"},
        {k::option, "option"}, {k::reply, "reply"}, {k::look, "look"}, {k::name, "name"},
        {k::end, "end"},       {k::leave, "final"}};
    if (n.what == k::title)
        return "title";
    if (n.what == k::option)
        return "option " + n.text.substr(0, 1);
    std::string frames = std::to_string(n.first_frame);
    if (n.last_frame != n.first_frame)
        frames += "-" + std::to_string(n.last_frame);
    return frames + " " + kinds.at(n.what) + (n.gate.empty() ? "" : " " + n.gate);
}

TEST(StoryMap, HoldsEveryBlockOptionAndRunWithTheEdgesThePathsTake) {
    const story::chapter c = fixture();
    const tools::story_map m = tools::build_story_map(c);

    std::set<std::string> nodes;
    for (const map_node& n : m.nodes)
        nodes.insert(named(n));
    EXPECT_EQ(nodes,
              (std::set<std::string>{"title", "0-3 run", "4 choice", "option A", "option B",
                                     "5 reply", "5 line", "6 line if A", "6 line if B",
                                     "7 line if A", "7 line if B", "8 line if chris_love > 0",
                                     "8 line else", "9-11 run", "12 end", "13 final"}));

    std::set<std::string> edges;
    for (const tools::map_edge& e : m.edges)
        edges.insert(named(*m.find(e.from)) + " -> " + named(*m.find(e.to)) +
                     (e.label.empty() ? "" : " (" + e.label + ")"));
    EXPECT_EQ(edges, (std::set<std::string>{
                         "title -> 0-3 run",
                         "0-3 run -> 4 choice",
                         "4 choice -> option A",
                         "4 choice -> option B",
                         "option A -> 5 reply (after the wait)",
                         "option A -> 5 line (tap during the wait)",
                         "option B -> 5 reply (after the wait)",
                         "option B -> 5 line (tap during the wait)",
                         "5 reply -> 6 line if A",
                         "5 reply -> 6 line if B",
                         "5 line -> 6 line if A",
                         "5 line -> 6 line if B",
                         "6 line if A -> 7 line if A",
                         "6 line if B -> 7 line if B",
                         // Option A raises chris_love, so its path never meets the `else`.
                         "7 line if A -> 8 line if chris_love > 0",
                         "7 line if B -> 8 line if chris_love > 0",
                         "7 line if B -> 8 line else",
                         "8 line if chris_love > 0 -> 9-11 run",
                         "8 line else -> 9-11 run",
                         "9-11 run -> 12 end",
                         "12 end -> 13 final",
                     }));
}

TEST(StoryMap, BoxesSayWhatTheyHoldAndWhereTheyAreWritten) {
    const story::chapter c = fixture();
    const tools::story_map m = tools::build_story_map(c);
    auto node = [&](const std::string& name) -> const map_node& {
        for (const map_node& n : m.nodes)
            if (named(n) == name)
                return n;
        ADD_FAILURE() << "no node " << name;
        return m.nodes.front();
    };
    EXPECT_EQ(node("title").text, "Chapter 03  Map");
    EXPECT_EQ(node("title").notes, (std::vector<std::string>{"music bgm_calm_night"}));
    const map_node& first = node("0-3 run");
    EXPECT_EQ(first.lines, 4);
    EXPECT_EQ(first.line, 4);
    EXPECT_EQ(first.speaker, "story, Sophia, Chris, Lily");
    EXPECT_EQ(first.notes, (std::vector<std::string>{"backdrop 12", "sound sfx_thud at 3"}));
    EXPECT_EQ(node("option A").changes, "chris_love +1");
    EXPECT_EQ(node("option A").line, 9);
    EXPECT_EQ(node("option B").changes, "");
    EXPECT_TRUE(node("5 reply").tap_or_wait);
    EXPECT_TRUE(node("5 line").tap_or_wait);
    EXPECT_EQ(node("5 reply").by_option,
              (std::vector<std::string>{"A  Left it is.", "B  Right it is."}));
    EXPECT_FALSE(node("6 line if A").on_spine);
    EXPECT_TRUE(node("4 choice").on_spine);
    // A backdrop or music change begins a scene of its own.
    EXPECT_EQ(node("9-11 run").notes,
              (std::vector<std::string>{"backdrop 13", "music bgm_party_tropical"}));
    EXPECT_EQ(node("13 final").text, "opens myroom_chapter_04");
}

TEST(StoryMap, SvgHasABoxForEveryNodeAnArrowForEveryEdgeAndLinksToTheLines) {
    const story::chapter c = fixture();
    const tools::story_map m = tools::build_story_map(c);
    std::string problem;
    tools::story_map_layout layout;
    const std::string svg =
        layout.svg(m, {"chapters/chapter_03.story", "../chapters/chapter_03.story"}, problem);
    ASSERT_FALSE(svg.empty()) << problem;
    auto count = [&](const std::string& what) {
        std::size_t n = 0;
        for (std::size_t at = svg.find(what); at != std::string::npos; at = svg.find(what, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("class=\"node\""), m.nodes.size());
    EXPECT_EQ(count("class=\"edge\""), m.edges.size());
    for (const map_node& n : m.nodes)
        EXPECT_NE(svg.find("<title>" + n.id + "</title>"), std::string::npos) << n.id;
    // The choice is on line 8 of the file.
    EXPECT_NE(svg.find("xlink:title=\"chapters/chapter_03.story:8\""), std::string::npos);
    EXPECT_NE(svg.find("xlink:href=\"../chapters/chapter_03.story#line=7\""), std::string::npos);
    EXPECT_NE(svg.find("Pick."), std::string::npos);
    EXPECT_NE(svg.find("tap during the wait"), std::string::npos);
}

TEST(StoryMap, TheCommandWritesAMapPerChapterAndAnIndexThatLinksThem) {
    const auto out = temp_dir("story-map");
    const program_run run = run_game_program(
        {"--story-map", out.string(), "--chapters", writer_fixture_dir().string()});
    EXPECT_EQ(run.exit_code, 0) << run.output;
    const std::string svg = read_text(out / "chapter_03.svg");
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("chapter_03.story:8"), std::string::npos);
    EXPECT_NE(read_text(out / "index.html").find("<a href=\"chapter_03.svg\">"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(out / "chapter_03.svg.part"));
}

// Every chapter of the game mapped in one run, as the command does: one layout for all of
// them (under AddressSanitizer a layout made and freed per chapter read freed memory).
TEST(StoryMap, EveryChapterOfTheGameIsLaidOutInOneRun) {
    tools::story_map_layout layout;
    for (const story::chapter& c : real_data().chapters) {
        SCOPED_TRACE(c.file);
        const tools::story_map m = tools::build_story_map(c);
        std::string problem;
        const std::string svg = layout.svg(m, {c.file, "../" + c.file}, problem);
        ASSERT_FALSE(svg.empty()) << problem;
        EXPECT_NE(svg.find("<title>title</title>"), std::string::npos);
    }
}

// A chapters folder whose path holds blanks, quotes, '#', '%' or Graphviz's own escapes
// (\G is the graph's name) keeps its links and tooltips as the path is.
TEST(StoryMap, LinksAndTooltipsKeepAnyPathAsItIs) {
    namespace fs = std::filesystem;
    const fs::path odd = temp_dir("odd-path") / "odd \\G \"q\" #5 100%" / "chapters";
    fs::create_directories(odd);
    fs::copy_file(writer_fixture_dir() / "chapter_03.story", odd / "chapter_03.story");
    const fs::path out = temp_dir("odd-path-map");
    const program_run run =
        run_game_program({"--story-map", out.string(), "--chapters", odd.string()});
    ASSERT_EQ(run.exit_code, 0) << run.output;
    const std::string svg = read_text(out / "chapter_03.svg");
    EXPECT_NE(svg.find("odd%20%5CG%20%22q%22%20%235%20100%25/chapters/chapter_03.story#line=7\""),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.find("odd \\G &quot;q&quot; #5 100%/chapters/chapter_03.story:8\""),
              std::string::npos)
        << svg;
    EXPECT_EQ(svg.find("odd chapter_3"), std::string::npos) << "\\G was read as the graph's name";
}

// The game hands --story-map to jadekey-story-map beside itself (found through the running
// program, wherever it was started from), which reads the data folder the game was given;
// without that program beside it the game says so, naming where it looked.
TEST(StoryMap, TheGameStartsTheMapProgramBesideItAndSaysSoWhenItIsMissing) {
    namespace fs = std::filesystem;
    for (const bool beside : {true, false}) {
        SCOPED_TRACE(beside ? "with the map program beside the game" : "without it");
        const fs::path dir = temp_dir(beside ? "installed-with-map" : "installed-without-map");
        // The programs as built, run from another folder (linked, or copied where the
        // temporary folder is on another disk).
        auto install = [](const fs::path& from, const fs::path& to) {
            std::error_code ec;
            fs::create_hard_link(from, to, ec);
            if (ec)
                fs::copy_file(from, to);
        };
        install(JADEKEY_BINARY, dir / "jadekey");
        if (beside)
            install(JADEKEY_STORY_MAP_BINARY, dir / "jadekey-story-map");
        const fs::path out = dir / "maps";
        const std::string command = "'" + (dir / "jadekey").string() + "' --story-map '" +
                                    out.string() + "' --data '" + game_data_dir().string() +
                                    "' --chapters '" + writer_fixture_dir().string() + "' 2>&1";
        std::string output;
        FILE* pipe = popen(command.c_str(), "r");
        char buffer[512];
        while (pipe && fgets(buffer, sizeof buffer, pipe))
            output += buffer;
        const int status = pipe ? pclose(pipe) : -1;
        if (beside) {
            EXPECT_EQ(status, 0) << output;
            EXPECT_TRUE(fs::exists(out / "chapter_03.svg")) << output;
        } else {
            EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1) << output;
            EXPECT_NE(output.find("cannot start " + (dir / "jadekey-story-map").string()),
                      std::string::npos)
                << output;
            EXPECT_FALSE(fs::exists(out / "index.html"));
        }
    }
}

TEST(StoryMap, EveryChapterOfTheGameIsMappedWithEveryBlockReached) {
    for (const story::chapter& c : real_data().chapters) {
        SCOPED_TRACE(c.file);
        const tools::story_map m = tools::build_story_map(c);
        std::set<std::string> reached{"title"};
        for (const tools::map_edge& e : m.edges)
            reached.insert(e.to);
        for (const map_node& n : m.nodes)
            EXPECT_TRUE(reached.count(n.id)) << named(n) << " has no way in";
    }
}

} // namespace
