/*
 * Looks up the game's own texts in a catalogue by screen and English wording, fills in their
 * values and estimates how wide a translation is drawn. A text with a number has its form chosen
 * first and then goes through filled, so the number lands in the translated wording. Nothing here
 * changes state that outlasts a call.
 */
#include "engine/ui_texts.hpp"

namespace engine {

std::string shown(const catalogue& words, const ui_text& t) {
    return shown(words, t.screen, t.english);
}

std::string shown(const catalogue& words, std::string_view screen, std::string_view english) {
    return words.translate(screen, std::string(english));
}

std::string shown(const catalogue& words, const ui_text& t, long long n) {
    // A text without a plural of its own offers its English for both forms.
    const std::string plural(t.plural.empty() ? t.english : t.plural);
    return filled(words.translate_plural(t.screen, std::string(t.english), plural, n), "n",
                  std::to_string(n));
}

std::string filled(std::string text, std::string_view key, std::string_view value) {
    // Built by appending: GCC's -O3 warns of an overlap that cannot happen in "{" + key.
    std::string mark;
    mark.reserve(key.size() + 2);
    mark.append("{").append(key).append("}");
    // The search resumes after the inserted value, so a value that itself contains the mark is not
    // filled again and the loop ends. A text without the mark comes back unchanged.
    for (std::size_t at = text.find(mark); at != std::string::npos;
         at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
    return text;
}

std::size_t letter_count(std::string_view text) {
    // Continuation bytes are skipped, so a two-byte letter counts once; a combining accent with
    // its own code point counts separately.
    std::size_t letters = 0;
    for (const unsigned char c : text)
        letters += (c & 0xC0) != 0x80;
    return letters;
}

double width_like(double english_width, std::string_view english, std::string_view text) {
    // An empty English would mean dividing by zero below. Otherwise the width scales by letters:
    // with 26 for "OK", a five-letter translation gets 26 * 5 / 2 = 65.
    if (text == english || english.empty())
        return english_width;
    return english_width * static_cast<double>(letter_count(text)) /
           static_cast<double>(letter_count(english));
}

namespace texts {

std::span<const ui_text* const> every_text() {
    // Static, because the returned span only points at the array and must stay valid after the
    // call. The span's size follows the list, but a new text is included only once it is entered
    // here.
    static constexpr const ui_text* all[] = {
        &settings_title,
        &settings_page,
        &settings_page_by_finger,
        &settings_damaged,
        &settings_unkept,
        &close,
        &on,
        &off,
        &instant,
        &letters_a_second,
        &seconds_a_line,
        &all_lines,
        &lines_read,
        &words_a_minute,
        &opaque,
        &percent,
        &shown_value,
        &hidden,
        &system_language,
        &history_title,
        &history_close,
        &history_empty,
        &name_prompt,
        &name_ok,
        &name_cancel,
        &confirm,
        &message_ok,
        &new_game,
        &continue_game,
        &credits,
        &quit,
        &settings_button,
        &new_game_question,
        &start_anew,
        &go_back,
        &page_unopened,
        &title_subtitle,
        &thanks,
        &stay_tuned,
        &tap_to_continue,
        &click_to_continue,
        &enter_to_continue,
        &a_to_continue,
        &advert_headline,
        &advert_line,
        &advert_mysteries,
        &advert_romances,
        &advert_getaways,
        &advert_follow,
        &credits_heading,
        &credits_byline,
        &credits_story,
        &credits_programming,
        &credits_art,
        &credits_music,
        &credits_fonts,
        &credits_writers,
        &credits_engineering,
        &credits_artists,
        &credits_audio,
        &credits_rendered,
        &credits_hint,
        &credits_hint_click,
        &credits_hint_enter,
        &credits_hint_a,
        &not_saved,
        &put_aside,
        &put_aside_restored,
    };
    return all;
}

} // namespace texts

} // namespace engine
