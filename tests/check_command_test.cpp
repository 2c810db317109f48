// `jadekey --check` as writers and editors run it: the same problems in the same order,
// as text and as JSON, and the same exit code.
#include "support.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>

namespace {

using namespace testing_support;
namespace fs = std::filesystem;

// A strict reader of JSON, written for this test so the program's output is checked by
// code that shares nothing with it: raw control characters, bad escapes, invalid UTF-8 and
// anything after the value are refused.
struct json {
    enum class kind { null, boolean, number, string, array, object } what = kind::null;
    bool flag = false;
    double number = 0;
    std::string text;
    std::vector<json> items;
    std::map<std::string, json> fields;

    // A missing key, or a value that is no object, throws instead of handing back an empty json,
    // since an empty one would let a check such as "no warnings" pass on absent output. The
    // reference points into this object and lives as long as it does.
    const json& at(const std::string& key) const {
        const auto it = fields.find(key);
        if (what != kind::object || it == fields.end())
            throw std::runtime_error("no field " + key);
        return it->second;
    }
};

// A recursive descent over one view: value() calls itself for nested values, and i_, the next
// unread byte, is the one piece of shared state. Each step checks the end before it moves, so i_
// does not pass s_.size(). The reader keeps a view, so the text must outlive it; the json it
// returns owns its strings.
class json_reader {
  public:
    explicit json_reader(std::string_view s) : s_(s) {}

    json document() {
        json v = value();
        blanks();
        if (i_ != s_.size())
            fail("text after the value");
        return v;
    }

  private:
    // Reports where i_ stands now, which can be just past the byte at fault, because string()
    // moves on before it looks at the byte it took.
    [[noreturn]] void fail(const std::string& why) const {
        throw std::runtime_error(why + " at byte " + std::to_string(i_));
    }
    void blanks() {
        while (i_ < s_.size() &&
               (s_[i_] == ' ' || s_[i_] == '\n' || s_[i_] == '\t' || s_[i_] == '\r'))
            ++i_;
    }
    // Skips blanks first and keeps them skipped even when c is not there, so it fits between
    // tokens and not inside a string.
    bool take(char c) {
        blanks();
        if (i_ < s_.size() && s_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    void expect(char c) {
        if (!take(c))
            fail(std::string("expected ") + c);
    }
    // Matches at i_ exactly, without skipping blanks, which also lets string() use it for the
    // second half of a surrogate pair. Near the end substr gives a shorter piece that cannot
    // match.
    bool word(std::string_view w) {
        if (s_.substr(i_, w.size()) != w)
            return false;
        i_ += w.size();
        return true;
    }

    json value() {
        blanks();
        if (i_ >= s_.size())
            fail("the text ends early");
        json v;
        const char c = s_[i_];
        if (c == '{') {
            v.what = json::kind::object;
            ++i_;
            if (take('}'))
                return v;
            do {
                blanks();
                const std::string key = string();
                expect(':');
                // value() runs before the insertion, and emplace leaves an existing key alone and
                // says so. A repeated key is thus an error, where assigning would quietly keep the
                // last value.
                if (!v.fields.emplace(key, value()).second)
                    fail("field " + key + " twice");
            } while (take(','));
            expect('}');
        } else if (c == '[') {
            v.what = json::kind::array;
            ++i_;
            if (take(']'))
                return v;
            do
                v.items.push_back(value());
            while (take(','));
            expect(']');
        } else if (c == '"') {
            v.what = json::kind::string;
            v.text = string();
        } else if (word("true")) {
            v.what = json::kind::boolean;
            v.flag = true;
        } else if (word("false")) {
            v.what = json::kind::boolean;
        } else if (word("null")) {
        } else {
            // Anything unrecognised lands here. Whole numbers are enough for the line numbers and
            // counts read below; in 1.5 the reading stops at the point, which the caller then
            // refuses as neither a comma nor an end.
            v.what = json::kind::number;
            const std::size_t start = i_;
            if (i_ < s_.size() && s_[i_] == '-')
                ++i_;
            while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_])))
                ++i_;
            if (i_ == start)
                fail("not a value");
            v.number = std::stod(std::string(s_.substr(start, i_ - start)));
        }
        return v;
    }

    // Appends a code point as one to four bytes, with six bits in each byte after the first. For
    // ë, 0xEB: 0xEB >> 6 is 3, giving 0xC3, and the low six bits are 0x2B, giving 0xAB.
    void utf8(std::string& out, unsigned code) {
        if (code < 0x80)
            out += static_cast<char>(code);
        else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    unsigned hex4() {
        if (i_ + 4 > s_.size())
            fail("a \\u escape cut short");
        const std::string digits(s_.substr(i_, 4));
        // The digits are checked one by one because std::stoul would accept a sign or leading
        // blanks and stop at the first bad digit: +123 would pass as a number.
        for (char d : digits)
            if (!std::isxdigit(static_cast<unsigned char>(d)))
                fail("a bad \\u escape");
        i_ += 4;
        return static_cast<unsigned>(std::stoul(digits, nullptr, 16));
    }

    // Wants the quote at i_ itself, so callers skip blanks first. The result is decoded: an
    // escaped ë and its raw UTF-8 bytes come out alike, so the tests compare text and do not
    // depend on which form the program prints.
    std::string string() {
        if (i_ >= s_.size() || s_[i_] != '"')
            fail("expected a string");
        ++i_;
        std::string out;
        for (;;) {
            if (i_ >= s_.size())
                fail("a string is not closed");
            const auto c = static_cast<unsigned char>(s_[i_++]);
            if (c == '"')
                return out;
            if (c < 0x20)
                fail("a raw control character in a string");
            if (c >= 0x80) {
                // The first byte tells how many follow. 9 marks one that cannot begin a character:
                // 0x80 to 0xC1, where a stray following byte or an overlong form would start, and
                // all above 0xF4.
                const std::size_t more = c >= 0xF0 && c <= 0xF4   ? 3
                                         : c >= 0xE0 && c <= 0xEF ? 2
                                         : c >= 0xC2 && c <= 0xDF ? 1
                                                                  : 9;
                if (more == 9 || i_ + more > s_.size())
                    fail("invalid UTF-8");
                out += static_cast<char>(c);
                for (std::size_t k = 0; k < more; ++k, ++i_) {
                    if ((static_cast<unsigned char>(s_[i_]) & 0xC0) != 0x80)
                        fail("invalid UTF-8");
                    out += s_[i_];
                }
                continue;
            }
            if (c != '\\') {
                out += static_cast<char>(c);
                continue;
            }
            if (i_ >= s_.size())
                fail("an escape cut short");
            const char e = s_[i_++];
            switch (e) {
            case '"':
            case '\\':
            case '/':
                out += e;
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                unsigned code = hex4();
                // Characters above 0xFFFF come as two escapes with ten bits each. For D83D and
                // DE00: 0x3D << 10 is 0xF400, the low half adds 0x200, and with 0x10000 the code
                // is 0x1F600.
                if (code >= 0xD800 && code < 0xDC00) {
                    if (!word("\\u"))
                        fail("half a surrogate pair");
                    const unsigned low = hex4();
                    if (low < 0xDC00 || low > 0xDFFF)
                        fail("half a surrogate pair");
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                }
                utf8(out, code);
                break;
            }
            default:
                fail("an unknown escape");
            }
        }
    }

    std::string_view s_;
    std::size_t i_ = 0;
};

struct run_result {
    int status = -1;
    std::string output; // standard output only
};

run_result run_check(const std::string& arguments) {
    // popen hands this line to the shell, so callers must quote the paths in their arguments.
    // Standard error does not go into the pipe.
    const std::string command = std::string(JADEKEY_BINARY) + " --check " + arguments;
    run_result out;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    std::size_t n = 0;
    while (pipe && (n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.output.append(buffer, n);
    const int status = pipe ? pclose(pipe) : -1;
    out.status = status >= 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

// A folder of broken chapters: a message with a tab, quotes and a backslash in it, a name
// in UTF-8, line numbers past 9 and past 99, and two files.
fs::path broken_folder() {
    const fs::path dir = temp_dir("check-json") / "my \"chapters\"";
    fs::create_directories(dir);
    std::ofstream(dir / "chapter_01.story") << "chapter 1\ntitle \"One\"\nmusic bgm_possible\n"
                                               "0  story  [dance\t\"x\\y\"] Hello.\n"
                                               "1  Zoë  Hi.\n"
                                               "2  end\n";
    std::string long_one = "chapter 2\ntitle \"Two\"\nmusic bgm_possible\n";
    for (int frame = 0; frame < 120; ++frame)
        if (frame != 6 && frame != 110)
            long_one +=
                std::to_string(frame) + "  story  Line. [id 02-" + std::to_string(frame) + "]\n";
    long_one += "120  end\n";
    std::ofstream(dir / "chapter_02.story") << long_one;
    return dir;
}

TEST(CheckCommand, JsonHoldsTheSameProblemsInTheSameOrderAsTheText) {
    const fs::path dir = broken_folder();
    const std::string quoted = "'" + dir.string() + "'";
    const run_result text = run_check(quoted);
    const run_result as_json = run_check("--json " + quoted);
    EXPECT_EQ(text.status, 1);
    EXPECT_EQ(as_json.status, 1);
    EXPECT_EQ(run_check(quoted + " --json").output, as_json.output); // either order

    json doc;
    try {
        doc = json_reader(as_json.output).document();
    } catch (const std::exception& e) {
        FAIL() << "not JSON: " << e.what() << "\n" << as_json.output;
    }
    std::vector<std::string> from_json;
    for (const json& d : doc.at("diagnostics").items) {
        EXPECT_EQ(d.at("severity").text, "error");
        // Made an int because std::to_string of the double 4 gives 4.000000.
        const int line = static_cast<int>(d.at("line").number);
        // A problem with the file as a whole (line 0) is printed without a line number.
        const std::string where = line > 0 ? ":" + std::to_string(line) : "";
        from_json.push_back(d.at("file").text + where + ": " + d.at("message").text);
    }
    // Two chapters are there, 1 and 2; the other seventeen are told missing, one line each.
    const auto missing = [](const std::string& p) { return p.ends_with("from 1 to 19"); };
    EXPECT_EQ(std::count_if(from_json.begin(), from_json.end(), missing), 17);
    std::vector<std::string> printed = lines_of(text.output);
    ASSERT_FALSE(printed.empty());
    // The 21 are the 17 missing chapters and the four problems of the two files.
    EXPECT_EQ(printed.back(), "1 chapter checked, 21 problems");
    printed.pop_back();
    EXPECT_EQ(from_json, printed);
    std::erase_if(from_json, missing);

    const std::string first = dir.string() + "/chapter_01.story";
    const std::string second = dir.string() + "/chapter_02.story";
    ASSERT_EQ(from_json.size(), 4u) << text.output;
    // rfind from position 0 asks whether the text begins with this, so the rest of the message can
    // change freely.
    EXPECT_EQ(from_json[0].rfind(first + ":4: unknown step [dance\t\"x\\y\"]", 0), 0u);
    EXPECT_EQ(from_json[1].rfind(first + ":5: unknown speaker `Zoë`", 0), 0u);
    EXPECT_EQ(from_json[2].rfind(second + ":9: no block can run at frame 6", 0), 0u);
    EXPECT_EQ(from_json[3].rfind(second + ":112: no block can run at frame 110", 0), 0u);

    const json& summary = doc.at("summary");
    EXPECT_EQ(summary.at("chapters").number, 1);
    EXPECT_EQ(summary.at("errors").number, 21);
    EXPECT_EQ(summary.at("warnings").number, 0);
    EXPECT_FALSE(summary.at("ok").flag);
}

// Control bytes and broken UTF-8 in a line are refused with the file and line, and the
// terminal is never sent the raw bytes: they are printed as \xNN.
TEST(CheckCommand, ControlBytesAndBrokenUtf8AreRefusedAndPrintedEscaped) {
    const fs::path dir = temp_dir("unprintable") / "odd\x1b[2Jfolder";
    fs::create_directories(dir);
    std::vector<std::string> lines =
        lines_of(read_text(fs::path(JADEKEY_FIXTURES_DIR) / "writer_tools" / "chapter_03.story"));
    ASSERT_EQ(lines[3], "0  story  [backdrop 12] One.");
    // Columns count from 1: the text up to and including One is 27 characters long, so the escape
    // byte is at column 28.
    lines[3] = "0  story  [backdrop 12] One\x1b[31m red.";
    lines[4] = "1  Sophia  Tw\xC3(o.";
    // The length is given because a string built from the bare literal would end at the zero byte.
    lines[5] = std::string("2  Chris  Thr\0ee.", 18);
    lines[6] = "3  Lily  [sound sfx_thud] Fo\x7Fur.";
    std::string text;
    for (const auto& l : lines)
        text += l + "\n";
    write_text(dir / "chapter_03.story", text);
    const program_run run = run_game_program({"--check", dir.string()});
    EXPECT_EQ(run.exit_code, 1) << run.output;
    const std::string file =
        temp_dir("unprintable").string() + "/odd\\x1B[2Jfolder/chapter_03.story";
    for (const char* expected :
         {":4: a control character at column 28;", ":5: a byte that is not UTF-8 at column 14;",
          ":6: a control character at column 14;", ":7: a control character at column 29;"})
        EXPECT_NE(run.output.find(file + expected), std::string::npos) << expected << " in\n"
                                                                       << run.output;
    EXPECT_EQ(run.output.find_first_of(std::string("\x7f\xC3", 2)), std::string::npos)
        << "DEL or a broken UTF-8 byte reached the terminal";
    // The cast matters where char is signed: a byte of valid UTF-8 from 0x80 up would be negative
    // there and fail the comparison.
    for (const char c : run.output)
        EXPECT_TRUE(c == '\n' || c == '\t' || static_cast<unsigned char>(c) >= 0x20)
            << "byte " << int(c) << " reached the terminal";
}

TEST(CheckCommand, TheGamesOwnChaptersAreSoundInJsonToo) {
    const run_result r = run_check("--json");
    EXPECT_EQ(r.status, 0);
    // A reading error throws here, and GoogleTest counts the exception as a failure of the test.
    const json doc = json_reader(r.output).document();
    EXPECT_TRUE(doc.at("diagnostics").items.empty()) << r.output;
    EXPECT_EQ(doc.at("summary").at("chapters").number, 19);
    EXPECT_TRUE(doc.at("summary").at("ok").flag);
}

} // namespace
