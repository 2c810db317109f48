// A problem found in the game's data as it is read: which file, which line, how bad, and
// what to do about it. Readers collect them; the tools print them for people as
// `file:line: message`, or as JSON for editors.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class severity { error, warning };

struct diagnostic {
    std::string file; // as shown to the user; empty when no one file is at fault
    int line = 0;     // 1 and up; 0 when the problem is with the file as a whole
    severity level = severity::error;
    std::string message;
    friend bool operator==(const diagnostic&, const diagnostic&) = default;
};

inline diagnostic error_at(std::string file, int line, std::string message) {
    return {std::move(file), line, severity::error, std::move(message)};
}

inline diagnostic warning_at(std::string file, int line, std::string message) {
    return {std::move(file), line, severity::warning, std::move(message)};
}

// "file:line: message", or "file: message" for line 0, or the message alone with no file.
// A warning reads "file:line: warning: message". File and message are `printable`.
std::string to_text(const diagnostic& d);

// By file, then by line as a number (9, 10, 100); problems on the same line keep the
// order they were found in.
void sort_diagnostics(std::vector<diagnostic>& list);

// Sorted, one `to_text` line each.
std::vector<std::string> text_lines(std::vector<diagnostic> list);

std::size_t count_of(const std::vector<diagnostic>& list, severity level);

const char* severity_name(severity level); // "error", "warning"

// `text` as a JSON string, quotes included. Quotes, backslashes and control characters are
// escaped; valid UTF-8 passes through as it is, and each byte that is not part of a valid
// UTF-8 sequence becomes U+FFFD, so the output is always valid JSON.
std::string json_string(std::string_view text);

// Where `text` first holds a byte that a line of text must not: a control character (a tab
// is allowed) or a byte that is not part of valid UTF-8. npos when there is none.
std::size_t first_unprintable(std::string_view text);

// `text` safe to print on a terminal: control characters, DEL and bytes that are not valid
// UTF-8 are written as \xNN (and a backslash as it is); the rest passes unchanged.
std::string printable(std::string_view text);

// {"file": ..., "line": ..., "severity": ..., "message": ...} on one line.
std::string to_json(const diagnostic& d);

} // namespace engine
