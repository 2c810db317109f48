#include "engine/text_layout.hpp"

namespace engine {

namespace {

std::size_t utf8_next(std::string_view s, std::size_t i) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
        ++i;
    return i;
}

// Splits one over-wide word into pieces that each fit (at least one character per piece).
// Grows each piece by doubling, then narrows down, so a very long word costs few measures.
void break_word(std::string_view word, double wrap, const text_measure& width,
                std::vector<std::string>& out, std::size_t max_lines) {
    std::size_t start = 0;
    while (start < word.size() && out.size() < max_lines) {
        std::size_t good = utf8_next(word, start);
        std::size_t step = 1;
        while (good < word.size()) {
            std::size_t probe = good;
            for (std::size_t k = 0; k < step && probe < word.size(); ++k)
                probe = utf8_next(word, probe);
            if (width(word.substr(start, probe - start)) > wrap) {
                if (step == 1)
                    break;
                step = 1;
                continue;
            }
            good = probe;
            step *= 2;
        }
        out.emplace_back(word.substr(start, good - start));
        start = good;
    }
}

// Widths add up word by word (a blank and the next word after the line so far), so a long
// text costs one measure per word rather than one per word per line.
void wrap_paragraph(std::string_view para, double wrap, const text_measure& width,
                    std::vector<std::string>& out, std::size_t max_lines) {
    if (wrap <= 0) {
        out.emplace_back(para);
        return;
    }
    std::string line;
    std::string piece; // the next word, with its blank when it follows another on the line
    double line_width = 0;
    bool any = false; // the line holds at least one word (possibly an empty one)
    std::size_t i = 0;
    while (out.size() < max_lines) {
        const std::size_t blank = para.find(' ', i);
        const std::size_t end = blank == std::string_view::npos ? para.size() : blank;
        const std::string_view word = para.substr(i, end - i);
        // Built by appending into one buffer: putting the blank in front of a word that is
        // already a string makes GCC 12 at -O3 warn of an overlapping copy that cannot happen.
        piece.clear();
        if (any)
            piece += ' ';
        piece += word;
        const double piece_width = width(piece);
        if (line_width + piece_width <= wrap) {
            line += piece;
            line_width += piece_width;
            any = true;
        } else if (!any) {
            // The first word of a line is wider than the box on its own.
            break_word(word, wrap, width, out, max_lines);
            if (out.empty() || out.size() >= max_lines)
                return;
            line = out.back();
            out.pop_back();
            line_width = width(line);
            any = true;
        } else {
            out.push_back(line);
            line.clear();
            line_width = 0;
            any = false;
            continue; // the word starts the next line
        }
        if (blank == std::string_view::npos)
            break;
        i = blank + 1;
    }
    if (out.size() < max_lines)
        out.push_back(line);
}

} // namespace

std::vector<std::string> layout_lines(std::string_view text, double wrap, const text_measure& width,
                                      std::size_t max_lines) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (out.size() < max_lines) {
        const std::size_t hash = text.find('#', start);
        const std::size_t end = hash == std::string_view::npos ? text.size() : hash;
        wrap_paragraph(text.substr(start, end - start), wrap, width, out, max_lines);
        if (hash == std::string_view::npos)
            break;
        start = hash + 1;
    }
    return out;
}

} // namespace engine
