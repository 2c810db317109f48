// A language's texts for the game: a gettext catalogue, compiled by msgfmt from po/LANG.po
// into the data folder's locale/LANG.mo, looked up by context and English text. A text the
// catalogue lacks is shown in English, so a catalogue with gaps never loses a line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class catalogue {
  public:
    // English: every text as it is written.
    catalogue() = default;

    // Reads a compiled catalogue. False, with what is wrong in `problem` ("locale/es.mo: ..."),
    // when it is missing, damaged or not a catalogue; the catalogue is then English.
    bool load(const std::filesystem::path& file, std::string& problem);
    // The same from the file's bytes (for tests and fuzzing); `name` is used in messages.
    bool parse(std::string_view bytes, const std::string& name, std::string& problem);

    bool english() const { return texts_.empty(); }
    const std::string& language() const { return language_; } // "es"; "" for English
    // The language's own name for itself, from the catalogue's X-Language-Name ("Español");
    // its code when it gives none.
    const std::string& name() const { return name_; }

    // The translation of `english` in `context` (a line's id, or a screen's name), or
    // `english` itself when there is none.
    const std::string& translate(std::string_view context, const std::string& english) const;
    // The form for `n` of a text with a plural ("Gained a follower" / "Gained %d followers").
    const std::string& translate_plural(std::string_view context, const std::string& singular,
                                        const std::string& plural_english, long long n) const;
    std::size_t size() const { return texts_.size(); }
    // Every text it holds (for tools and tests): its context ("" for none), its English (the
    // singular, for a text with a plural) and the forms of its translation.
    void each(const std::function<void(std::string_view context, std::string_view english,
                                       const std::vector<std::string>& forms)>& see) const;

  private:
    int plural_index(long long n) const;

    std::string language_;
    std::string name_;
    std::unordered_map<std::string, std::vector<std::string>> texts_; // context\4msgid -> forms
    std::string plural_rule_ = "n != 1"; // the header's plural= expression
    int plural_count_ = 2;
};

// The plural form a gettext rule gives for `n` ("n != 1", "n==1 ? 0 : n%10>=2 && ..."); -1
// when the rule is not one gettext allows.
int evaluate_plural_rule(std::string_view rule, long long n);

} // namespace engine
