/*
 * Turns diagnostics into sorted lines of text or into JSON, and does the byte-level work that
 * keeps both well formed. text_lines sorts a list and passes each entry to to_text, which cleans
 * its strings with printable; to_json uses json_string instead. utf8_length decides for both, and
 * for first_unprintable, which bytes form valid UTF-8. No state is kept between calls.
 */
#include "engine/diagnostics.hpp"

#include <algorithm>
#include <cstdio>

namespace engine {

// A line number is shown only along with a file; without one it is dropped.
std::string to_text(const diagnostic& d) {
    std::string out = printable(d.file);
    if (!out.empty()) {
        if (d.line > 0)
            out.append(":").append(std::to_string(d.line));
        out += ": ";
    }
    if (d.level == severity::warning)
        out += "warning: ";
    return out + printable(d.message);
}

void sort_diagnostics(std::vector<diagnostic>& list) {
    // The sort must be stable because level and message are not compared. An empty file name sorts
    // first, so problems without a file lead the list.
    std::stable_sort(list.begin(), list.end(), [](const diagnostic& a, const diagnostic& b) {
        if (a.file != b.file)
            return a.file < b.file;
        return a.line < b.line;
    });
}

// Takes its own copy of the list, so sorting leaves the caller's order alone.
std::vector<std::string> text_lines(std::vector<diagnostic> list) {
    sort_diagnostics(list);
    std::vector<std::string> out;
    out.reserve(list.size());
    for (const auto& d : list)
        out.push_back(to_text(d));
    return out;
}

std::size_t count_of(const std::vector<diagnostic>& list, severity level) {
    return static_cast<std::size_t>(std::count_if(
        list.begin(), list.end(), [level](const diagnostic& d) { return d.level == level; }));
}

const char* severity_name(severity level) {
    return level == severity::warning ? "warning" : "error";
}

namespace {

bool continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// How many bytes the UTF-8 sequence at the front of `s` takes, or 0 when it is not valid
// (a stray continuation byte, an overlong form, a surrogate, beyond U+10FFFF, cut short).
std::size_t utf8_length(std::string_view s) {
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    // `s` must not be empty: its first byte is read unchecked.
    const unsigned char lead = at(0);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (lead < 0x80)
        return 1;
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After E0 a second byte below A0 would be overlong (E0 9F BF is U+07FF, which fits in two
        // bytes); after ED one above 9F would begin a surrogate, U+D800 and up.
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // F0 90 begins at U+10000, the first character that needs four bytes; F4 8F ends at
        // U+10FFFF.
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else
        return 0;
    // The size is tested first so that at(1) exists. The range covers the second byte, so the loop
    // starts with the third.
    if (s.size() < length || at(1) < low || at(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (!continuation(at(i)))
            return 0;
    return length;
}

} // namespace

std::size_t first_unprintable(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c < 0x20 && c != '\t') || c == 0x7F)
            return i;
        const std::size_t length = c < 0x80 ? 1 : utf8_length(text.substr(i));
        if (length == 0)
            return i;
        // Steps over whole sequences, so a continuation byte inside a valid one is not judged by
        // itself.
        i += length;
    }
    return std::string_view::npos;
}

std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const auto c = static_cast<unsigned char>(text.front());
        // Length 0 marks a byte to escape. The test must match the one in first_unprintable, so
        // that both agree on what is unprintable.
        const std::size_t length = (c < 0x20 && c != '\t') || c == 0x7F ? 0
                                   : c < 0x80                           ? 1
                                                                        : utf8_length(text);
        // Only one byte is consumed, and reading resumes at the next: E2 82 41 becomes \xE2\x82A,
        // keeping the A.
        if (length == 0) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
            text.remove_prefix(1);
        } else {
            out += text.substr(0, length);
            text.remove_prefix(length);
        }
    }
    return out;
}

std::string json_string(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    while (!text.empty()) {
        const auto c = static_cast<unsigned char>(text.front());
        // Bytes from 0x80 up are settled here, so the switch sees ASCII only.
        if (c >= 0x80) {
            const std::size_t length = utf8_length(text);
            if (length == 0) {
                out += "\\ufffd";
                text.remove_prefix(1);
            } else {
                out += text.substr(0, length);
                text.remove_prefix(length);
            }
            continue;
        }
        text.remove_prefix(1);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else
                out += static_cast<char>(c);
        }
    }
    out += '"';
    return out;
}

std::string to_json(const diagnostic& d) {
    return "{\"file\": " + json_string(d.file) + ", \"line\": " + std::to_string(d.line) +
           ", \"severity\": \"" + severity_name(d.level) +
           "\", \"message\": " + json_string(d.message) + "}";
}

} // namespace engine
