/*
 * Edits one line of UTF-8 text and hands it over when the box is done. Events change text_ through
 * handle until confirming or cancelling sets finished_, after which further events are ignored;
 * complete then passes text_ to the callback. Cancelling just puts the initial text back, so the
 * callback gets a text for either ending. Edits and cuts fall between whole characters, which the
 * helpers find from the top bits of each byte.
 */
#include "engine/text_input_box.hpp"
#include "engine/key_map.hpp"
#include "engine/ui_texts.hpp"

namespace engine {

namespace {

// The UTF-8 sequence starting at `text[i]`: its code point and its length in bytes.
std::pair<char32_t, std::size_t> decode_at(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    // The leading one bits of the first byte give the length; 0 marks a byte that cannot start a
    // sequence, such as a stray continuation byte.
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    // Checked before later bytes are read, so a sequence cut off at the end never reads past the
    // view. The length of 1 keeps callers' loops moving on.
    if (length == 0 || i + length > text.size())
        return {0xFFFD, 1};
    // The mask keeps the lead byte's own bits: for C3 A9, 0xC3 & 0x1F is 3, and (3 << 6) | 0x29
    // gives U+00E9.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return {0xFFFD, 1};
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    return {c, length};
}

} // namespace

std::u32string code_points(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto [c, length] = decode_at(text, i);
        out += c;
        i += length;
    }
    return out;
}

void erase_last_character(std::string& text) {
    if (text.empty())
        return;
    std::size_t i = text.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
        --i;
    text.erase(i);
}

std::string last_characters(const std::string& text, std::size_t count) {
    // A count beyond the text's length gives the whole text, and a count of 0 an empty one.
    std::size_t i = text.size();
    while (i > 0 && count > 0) {
        --i;
        while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            --i;
        --count;
    }
    return text.substr(i);
}

// initial is copied into initial_ before it is moved into text_; this relies on initial_ being
// declared first in the class.
text_input_box::text_input_box(std::string prompt, std::string initial,
                               std::function<void(const std::string&)> done, dialog_style style,
                               text_limits limits)
    : prompt_(std::move(prompt)), initial_(initial), text_(std::move(initial)),
      done_(std::move(done)), style_(std::move(style)), limits_(std::move(limits)) {}

void text_input_box::handle(const input_event& event) {
    if (finished_)
        return;
    switch (event.what) {
    case input_event::kind::text: {
        // Typed characters are taken one by one, each if it is allowed and still fits.
        const std::string_view typed = event.text;
        for (std::size_t i = 0; i < typed.size();) {
            const auto [c, length] = decode_at(typed, i);
            if (c != 0xFFFD && (!limits_.allowed || limits_.allowed(c))) {
                // The limit judges the whole text, so the character is appended first and cut off
                // again by byte length if refused. Later characters are still tried.
                const std::size_t before = text_.size();
                text_.append(typed.substr(i, length));
                if (limits_.fits && !limits_.fits(text_))
                    text_.resize(before);
            }
            i += length;
        }
        break;
    }
    case input_event::kind::key:
        if (gives(event.key, command::erase))
            erase_last_character(text_);
        else if (gives(event.key, command::confirm_text))
            finished_ = true;
        else if (gives(event.key, command::cancel_text)) {
            text_ = initial_;
            finished_ = true;
        }
        break;
    case input_event::kind::tap:
        // A finger presses a button a little taller than it is drawn.
        if ((event.touch ? finger_area(ok_button) : ok_button).contains(event.at))
            finished_ = true;
        else if ((event.touch ? finger_area(cancel_button) : cancel_button).contains(event.at)) {
            text_ = initial_;
            finished_ = true;
        }
        break;
    default:
        break;
    }
}

void text_input_box::complete() {
    // Calling an empty std::function would throw, so a box without a callback simply ends.
    if (done_)
        done_(text_);
}

void text_input_box::draw(display_list& out) const {
    const std::string saved_font = out.font();
    out.select_font(style_.font);
    draw_dim_and_card(out, style_, card);
    out.text(prompt_, {card.x1 + 24, card.y1 + 22}, colours::white, colours::silver);
    out.round_rect(field, 8, colours::black, 0.35, true);
    out.round_rect(field, 8, colours::silver, 1, false);
    // A long name shows its end, where the typing happens.
    std::string shown = last_characters(text_, 38);
    // The cursor shows for ticks 0 to 29, hides for 30 to 59, and so on. It is added after the
    // cut, so it takes none of the 38 characters.
    if ((ticks_ / 30) % 2 == 0)
        shown += "|";
    out.text(shown, {field.x1 + 10, field.y1 + 9}, colours::white, colours::white);
    // The qualifier is needed because the local string shown hides the function.
    const std::string ok = engine::shown(out.words(), texts::name_ok);
    const std::string cancel = engine::shown(out.words(), texts::name_cancel);
    draw_dialog_button(out, style_, ok_button, ok, width_like(26, texts::name_ok.english, ok));
    draw_dialog_button(out, style_, cancel_button, cancel,
                       width_like(56, texts::name_cancel.english, cancel));
    out.select_font(saved_font);
}

} // namespace engine
