/*
 * Reads a compiled gettext catalogue into a hash map and answers lookups from it. load hands the
 * file's bytes to parse, which checks the header and the bounds of the string tables, then copies
 * each text's forms into texts_ under its context, \4 and msgid. The catalogue's header entry
 * supplies the language and the plural rule, which plural_index evaluates anew for each number it
 * is given. A failed load or parse leaves a default catalogue with empty texts_, and the lookups
 * then hand back the English they were passed.
 */
#include "engine/catalogue.hpp"

#include "engine/file_read.hpp"

#include <cctype>
#include <cstring>

namespace engine {

namespace {

// load passes this limit to read_regular_file; parse sets none of its own on the bytes it is
// given.
constexpr std::size_t largest_catalogue = 16 * 1024 * 1024;
// The first word of a gettext .mo file. In a file of the other byte order it reads as 0xde120495,
// which is how parse learns that it must swap.
constexpr std::uint32_t magic = 0x950412de;

// Reads four bytes in the machine's own order and reverses them if `swapped`. Nothing is checked
// here: the caller must know that at + 4 does not pass the end.
std::uint32_t word_at(std::string_view bytes, std::size_t at, bool swapped) {
    std::uint32_t w = 0;
    std::memcpy(&w, bytes.data() + at, 4);
    if (swapped)
        w = (w >> 24) | ((w >> 8) & 0xff00) | ((w << 8) & 0xff0000) | (w << 24);
    return w;
}

// A header field's value: "Language: es\n" -> "es".
std::string header_field(std::string_view header, std::string_view name) {
    std::size_t at = 0;
    while (at < header.size()) {
        std::size_t end = header.find('\n', at);
        if (end == std::string_view::npos)
            end = header.size();
        std::string_view line = header.substr(at, end - at);
        // The colon must follow the name at once, so "Language" does not match a "Language-Team:"
        // line. The first line that matches wins.
        if (line.size() > name.size() && line.substr(0, name.size()) == name &&
            line[name.size()] == ':') {
            line.remove_prefix(name.size() + 1);
            while (!line.empty() && line.front() == ' ')
                line.remove_prefix(1);
            return std::string(line);
        }
        at = end + 1;
    }
    return {};
}

// A gettext plural rule, read by recursive descent over C's operators: ?:, ||, &&, == !=,
// < > <= >=, + -, * / %, !, parentheses, n and numbers. A rule is a short line of a
// translator's header; anything else (too deep, an unknown sign) makes it invalid.
class rule_reader {
  public:
    // Reading and evaluating are one pass: each level consumes its text and returns the value for
    // this n, so a reader serves one n and one call of read.
    rule_reader(std::string_view rule, long long n) : rule_(rule), n_(n) {}
    // `out` is set even for an invalid rule and counts only if this returns true. Leftover text
    // fails too: "n != 1;" stops at the semicolon.
    bool read(long long& out) {
        out = conditional();
        skip();
        return ok_ && at_ == rule_.size();
    }

  private:
    void skip() {
        while (at_ < rule_.size() && std::isspace(static_cast<unsigned char>(rule_[at_])))
            ++at_;
    }
    bool take(std::string_view op) {
        skip();
        if (rule_.substr(at_, op.size()) != op)
            return false;
        // "<" must not take the first half of "<=", nor "!" of "!=".
        if (op.size() == 1 && at_ + 1 < rule_.size() && rule_[at_ + 1] == '=' &&
            (op == "<" || op == ">" || op == "!" || op == "="))
            return false;
        at_ += op.size();
        return true;
    }
    long long conditional() {
        // Each parenthesis and each branch of ?: comes back here, so this bounds the recursion
        // they cause.
        if (++depth_ > 64) {
            ok_ = false;
            return 0;
        }
        const long long test = either();
        long long out = test;
        // Both branches are evaluated, since that is the only way past their text, and an error in
        // either spoils the rule: with n = 0, "n ? 10 / n : 0" is invalid although the second
        // branch is the one chosen.
        if (take("?")) {
            const long long yes = conditional();
            if (!take(":"))
                ok_ = false;
            const long long no = conditional();
            out = test ? yes : no;
        }
        --depth_;
        return out;
    }
    long long either() {
        long long v = both();
        // both() stands left of v because || skips its right side once the left is true, which
        // would leave the operand's text unread. The && in both() is ordered the same way.
        while (ok_ && take("||"))
            v = both() || v ? 1 : 0;
        return v;
    }
    long long both() {
        long long v = equality();
        while (ok_ && take("&&"))
            v = (equality() && v) ? 1 : 0;
        return v;
    }
    long long equality() {
        long long v = relation();
        for (;;) {
            if (take("=="))
                v = v == relation();
            else if (take("!="))
                v = v != relation();
            else
                return v;
        }
    }
    long long relation() {
        long long v = sum();
        for (;;) {
            if (take("<="))
                v = v <= sum();
            else if (take(">="))
                v = v >= sum();
            else if (take("<"))
                v = v < sum();
            else if (take(">"))
                v = v > sum();
            else
                return v;
        }
    }
    // The loop applies operators of equal rank from left to right, as C does: "5 - 2 - 1" is 2.
    long long sum() {
        long long v = product();
        for (;;) {
            if (take("+"))
                v = v + product();
            else if (take("-"))
                v = v - product();
            else
                return v;
        }
    }
    long long product() {
        long long v = unary();
        for (;;) {
            if (take("*")) {
                v = v * unary();
            } else if (take("/") || take("%")) {
                // take has just moved past a one-character operator, so the character before at_
                // tells which of the two it was.
                const bool divide = rule_[at_ - 1] == '/';
                const long long d = unary();
                if (d == 0) {
                    ok_ = false;
                    return 0;
                }
                v = divide ? v / d : v % d;
            } else {
                return v;
            }
        }
    }
    long long unary() {
        if (take("!"))
            return !unary();
        if (take("(")) {
            const long long v = conditional();
            if (!take(")"))
                ok_ = false;
            return v;
        }
        skip();
        if (take("n"))
            return n_;
        long long v = 0;
        bool digits = false;
        // The bound keeps v from overflowing: 12345678901 stops after ten digits, and the 1 left
        // over makes read fail.
        while (at_ < rule_.size() && std::isdigit(static_cast<unsigned char>(rule_[at_])) &&
               v < 1'000'000'000) {
            v = v * 10 + (rule_[at_++] - '0');
            digits = true;
        }
        if (!digits)
            ok_ = false;
        return v;
    }

    std::string_view rule_;
    long long n_;
    std::size_t at_ = 0;
    int depth_ = 0;
    bool ok_ = true;
};

} // namespace

int evaluate_plural_rule(std::string_view rule, long long n) {
    // The limit also bounds a long run of "!", which recurses in unary without counting in depth_.
    if (rule.size() > 256)
        return -1;
    long long out = 0;
    rule_reader reader(rule, n);
    if (!reader.read(out) || out < 0 || out > 16)
        return -1;
    return static_cast<int>(out);
}

bool catalogue::load(const std::filesystem::path& file, std::string& problem) {
    std::string bytes;
    // A non-empty result is the reason the read failed. The reset drops any language loaded
    // before, so a failed change of language ends in English.
    if (const std::string wrong = read_regular_file(file, largest_catalogue, bytes);
        !wrong.empty()) {
        problem = file.filename().string() + ": " + wrong + "; the game is shown in English";
        *this = catalogue();
        return false;
    }
    return parse(bytes, file.filename().string(), problem);
}

// Whatever is kept is copied out of `bytes`, so they may go once this returns; load relies on that
// with its local string.
bool catalogue::parse(std::string_view bytes, const std::string& name, std::string& problem) {
    *this = catalogue();
    // Resets again because header fields and texts may already be stored when a later entry turns
    // out to be bad.
    auto fail = [&](const std::string& what) {
        problem = name + ": " + what + "; the game is shown in English";
        *this = catalogue();
        return false;
    };
    if (bytes.size() < 28)
        return fail("too short for a compiled catalogue");
    bool swapped = false;
    if (word_at(bytes, 0, false) != magic) {
        if (word_at(bytes, 0, true) != magic)
            return fail("not a compiled catalogue (msgfmt makes them)");
        swapped = true;
    }
    // The upper half of this word is the format's major revision; the minor one in the lower half
    // is ignored.
    if ((word_at(bytes, 4, swapped) >> 16) != 0)
        return fail("a catalogue of a format this game does not read");
    const std::uint32_t count = word_at(bytes, 8, swapped);
    const std::uint32_t originals = word_at(bytes, 12, swapped);
    const std::uint32_t translations = word_at(bytes, 16, swapped);
    // Each text has 8 bytes in both tables, hence 16. Checking count first keeps the subtractions
    // from wrapping: in 160 bytes count is at most 10, and with 10 a table may start no later than
    // byte 80.
    if (count > bytes.size() / 16 || originals > bytes.size() - 8ull * count ||
        translations > bytes.size() - 8ull * count)
        return fail("its tables lie outside the file");
    auto string_at = [&](std::uint32_t table, std::uint32_t i, std::string_view& out) {
        const std::uint32_t length = word_at(bytes, table + 8 * i, swapped);
        const std::uint32_t offset = word_at(bytes, table + 8 * i + 4, swapped);
        // The offset is tested first so that the subtraction cannot wrap. >= leaves room for the
        // NUL after the string: in 100 bytes, offset 90 allows a length of 9, not 10.
        if (offset > bytes.size() || length >= bytes.size() - offset)
            return false;
        out = bytes.substr(offset, length);
        return true;
    };
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string_view key, value;
        if (!string_at(originals, i, key) || !string_at(translations, i, value))
            return fail("text " + std::to_string(i) + " lies outside the file");
        if (key.empty()) { // the header
            const std::string header(value);
            language_ = header_field(header, "Language");
            name_ = header_field(header, "X-Language-Name");
            if (name_.empty())
                name_ = language_;
            const std::string forms = header_field(header, "Plural-Forms");
            const std::size_t np = forms.find("nplurals=");
            // For "nplurals=2; plural=(n != 1);" atoi stops at the semicolon and gives 2, and the
            // rule becomes "(n != 1)" once its own semicolon is dropped. If either part is
            // missing, the defaults stay: two forms and n != 1.
            const std::size_t rule = forms.find("plural=", np == std::string::npos ? 0 : np + 9);
            if (np != std::string::npos && rule != std::string::npos) {
                plural_count_ = std::atoi(forms.c_str() + np + 9);
                std::string r = forms.substr(rule + 7);
                if (!r.empty() && r.back() == ';')
                    r.pop_back();
                // The rule is tried with n = 1 only; plural_index deals with one that fails for
                // another number.
                if (plural_count_ < 1 || plural_count_ > 16 || evaluate_plural_rule(r, 1) < 0)
                    return fail("its Plural-Forms rule is not one gettext allows");
                plural_rule_ = r;
            }
            continue;
        }
        // A plural's msgid holds its English plural after a NUL: the key is the singular.
        const std::string_view singular = key.substr(0, key.find('\0'));
        std::vector<std::string> forms;
        std::size_t at = 0;
        // With <= an empty value still yields one empty form, so the list is never empty. "a\0b"
        // gives "a" and "b".
        while (at <= value.size()) {
            std::size_t end = value.find('\0', at);
            if (end == std::string_view::npos)
                end = value.size();
            forms.emplace_back(value.substr(at, end - at));
            at = end + 1;
        }
        // emplace keeps the first entry if a key comes twice.
        texts_.emplace(std::string(singular), std::move(forms));
    }
    if (texts_.empty())
        return fail("it holds no translated text");
    return true;
}

// The result refers either to `english` or to a string in texts_, so it must not outlive the
// argument or a later load. An empty translation counts as none.
const std::string& catalogue::translate(std::string_view context,
                                        const std::string& english) const {
    if (texts_.empty())
        return english;
    std::string key;
    key.reserve(context.size() + 1 + english.size());
    if (!context.empty())
        key.append(context).push_back('\4');
    key += english;
    const auto it = texts_.find(key);
    return it == texts_.end() || it->second.empty() || it->second[0].empty() ? english
                                                                             : it->second[0];
}

// Falls back to the English choice, 0 for one and 1 otherwise, when the rule fails for n or names
// a form beyond plural_count_.
int catalogue::plural_index(long long n) const {
    const int k = evaluate_plural_rule(plural_rule_, n);
    return k < 0 || k >= plural_count_ ? (n == 1 ? 0 : 1) : k;
}

const std::string& catalogue::translate_plural(std::string_view context,
                                               const std::string& singular,
                                               const std::string& plural_english,
                                               long long n) const {
    const std::string& english = n == 1 ? singular : plural_english;
    if (texts_.empty())
        return english;
    std::string key;
    if (!context.empty())
        key.append(context).push_back('\4');
    key += singular;
    const auto it = texts_.find(key);
    if (it == texts_.end())
        return english;
    // A text may hold fewer forms than the header promises; a missing or empty one gives the
    // English for n.
    const auto k = static_cast<std::size_t>(plural_index(n));
    return k < it->second.size() && !it->second[k].empty() ? it->second[k] : english;
}

void catalogue::each(const std::function<void(std::string_view, std::string_view,
                                              const std::vector<std::string>&)>& see) const {
    // The order is the hash map's, so it is unspecified. The views point into the map's keys and
    // last only while the catalogue is unchanged.
    for (const auto& [key, forms] : texts_) {
        const std::size_t split = key.find('\4');
        const std::string_view k(key);
        if (split == std::string::npos)
            see({}, k, forms);
        else
            see(k.substr(0, split), k.substr(split + 1), forms);
    }
}

} // namespace engine
