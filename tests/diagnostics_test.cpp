// Problems as writers read them (file:line: message, in file and line order) and as editors
// read them (JSON).
#include "engine/diagnostics.hpp"

#include <gtest/gtest.h>

namespace {

using engine::diagnostic;
using engine::severity;

TEST(Diagnostics, SortByFileThenByLineAsANumber) {
    std::vector<diagnostic> list{
        engine::error_at("chapters/chapter_10.story", 9, "j"),
        engine::error_at("chapters/chapter_02.story", 100, "c"),
        engine::error_at("chapters/chapter_02.story", 9, "a"),
        engine::error_at("chapters/chapter_10.story", 0, "i"),
        engine::error_at("chapters/chapter_02.story", 10, "b"),
        engine::error_at("chapters/chapter_10.story", 20, "k"),
        engine::error_at("chapters/chapter_02.story", 9, "a2"), // same line: kept in order
    };
    const std::vector<std::string> expected{
        "chapters/chapter_02.story:9: a",  "chapters/chapter_02.story:9: a2",
        "chapters/chapter_02.story:10: b", "chapters/chapter_02.story:100: c",
        "chapters/chapter_10.story: i",    "chapters/chapter_10.story:9: j",
        "chapters/chapter_10.story:20: k",
    };
    EXPECT_EQ(engine::text_lines(list), expected);
}

TEST(Diagnostics, ReadAsTheCheckerAlwaysPrintedThem) {
    const struct {
        diagnostic d;
        const char* text;
    } cases[] = {
        {{"x.story", 12, severity::error, "unknown speaker `Bob`"},
         "x.story:12: unknown speaker `Bob`"},
        {{"settings.ini", 0, severity::error, "missing or unreadable"},
         "settings.ini: missing or unreadable"},
        {{"", 0, severity::error, "the font library did not start"},
         "the font library did not start"},
        {{"x.story", 3, severity::warning, "a note"}, "x.story:3: warning: a note"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::to_text(c.d), c.text);
}

TEST(Diagnostics, JsonStringsAreEscapedAndStayValidUtf8) {
    const struct {
        const char* what;
        // A std::string rather than a C string, so the text with a nul keeps its given length of
        // 3.
        std::string text;
        std::string json;
    } cases[] = {
        {"plain", "frame 3", R"("frame 3")"},
        {"quote, backslash and tab", "say \"hi\" \\ then\tgo", R"("say \"hi\" \\ then\tgo")"},
        {"line ends", "a\nb\r", R"("a\nb\r")"},
        {"other control characters", std::string("\x01\x1f\b\f", 4), R"("\u0001\u001f\b\f")"},
        {"a nul", std::string("a\0b", 3), R"("a\u0000b")"},
        {"valid UTF-8 passes", "Zoë — 🌴", "\"Zoë — 🌴\""},
        {"a stray byte",
         "a\xff"
         "b",
         R"("a\ufffdb")"},
        {"a sequence cut short", "\xe2\x82", R"("\ufffd\ufffd")"},
        {"an overlong slash", "\xc0\xaf", R"("\ufffd\ufffd")"},
        {"a surrogate", "\xed\xa0\x80", R"("\ufffd\ufffd\ufffd")"},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", R"("\ufffd\ufffd\ufffd\ufffd")"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::json_string(c.text), c.json) << c.what;
}

// Fixes the exact layout, including key order and spacing, with the line as a bare number. File
// and message both need escaping.
TEST(Diagnostics, OneAsJson) {
    const diagnostic d{"dir\\x.story", 7, severity::warning, "unknown step [a\t\"b\\c\"]"};
    EXPECT_EQ(engine::to_json(d), R"({"file": "dir\\x.story", "line": 7, "severity": "warning", )"
                                  R"("message": "unknown step [a\t\"b\\c\"]"})");
}

} // namespace
