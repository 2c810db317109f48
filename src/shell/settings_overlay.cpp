/*
 * Shows a table of settings as rows on a card, changes its own copy of the preferences and passes
 * each change on through a callback. handle() turns taps and keys into step(), move_focus() or
 * turn_page(), which keep focus_ and page_ in agreement. The rectangles of rows and arrows are
 * worked out from the page and the layout on each call, and both the drawing and the tap tests use
 * them, so what is drawn is what a tap hits. Closing only sets finished_; closed_ runs from
 * complete().
 */
#include "shell/settings_overlay.hpp"

#include "engine/key_map.hpp"
#include "engine/ui_texts.hpp"

namespace shell {

namespace {

using namespace engine::colours;
using engine::shown;
namespace t = engine::texts;

// Rough width of a text in the dialogue font, to centre it.
double text_width(const std::string& text) {
    // Nine units a letter: ten letters come to 90. The page count, the Close label and the values
    // are all placed by it.
    return static_cast<double>(engine::letter_count(text)) * 9.0;
}

} // namespace

settings_overlay::settings_overlay(preferences now, std::string notice,
                                   std::function<void(const preferences&)> changed,
                                   std::function<void()> closed,
                                   std::function<void(const std::string&)> say,
                                   engine::dialog_style style, std::span<const setting> table,
                                   std::vector<word_choice> words)
    : now_(now), notice_(std::move(notice)), changed_(std::move(changed)),
      closed_(std::move(closed)), say_(std::move(say)), style_(std::move(style)), table_(table),
      choices_(std::move(words)) {
    // Reads the first row aloud during construction, so `say` must be ready to run by then.
    read_focus();
}

// The place in the table is also the row number. Close is no entry of the table, so no key finds
// it.
int settings_overlay::row_of(std::string_view key) const {
    for (std::size_t i = 0; i < table_.size(); ++i)
        if (key == table_[i].key)
            return static_cast<int>(i);
    return -1;
}

int settings_overlay::pages() const {
    const int settings = static_cast<int>(table_.size());
    // Rounded up, so a part-filled last page counts: 12 settings at 5 a page give (12 + 4) / 5 =
    // 3. An empty table still has one page, which turn_page() needs for its remainder.
    return settings <= per_page() ? 1 : (settings + per_page() - 1) / per_page();
}

bool settings_overlay::on_page(int row) const {
    // Close belongs to every page; a setting only to its own, so at 5 a page row 7 is on page 1.
    return row == close_row() || row / per_page() == page_;
}

engine::rect settings_overlay::row_area(int row) const {
    if (row < 0 || row >= row_count() || !on_page(row))
        return {};
    // Close stands under the last setting; with pages, always in the same place.
    const int slot = row == close_row()
                         ? (pages() == 1 ? static_cast<int>(table_.size()) : per_page())
                         : row - page_ * per_page();
    // At 5 rows a page, row 7 on page 1 takes slot 2, and with the finger pitch of 60 its y is 70
    // + 120 = 190. Close then takes slot 5, at 370, even on a last page with fewer rows.
    const double y = first_row_y + slot * pitch();
    if (finger_)
        return row == close_row()
                   ? engine::rect{330, y + 2, 470, y + 2 + engine::finger_size}
                   : engine::rect{card.x1 + 16, y, card.x2 - 16, y + engine::finger_size};
    if (row == close_row())
        return {330, y + 4, 470, y + 34};
    return {card.x1 + 16, y, card.x2 - 16, y + 30};
}

engine::rect settings_overlay::step_down_area(int row) const {
    const engine::rect r = row_area(row);
    // The arrows have fixed x positions, so without this test a row of another page would still
    // get a control with width.
    if (r.x2 <= r.x1)
        return {};
    return finger_ ? engine::rect{372, r.y1, 424, r.y2} : engine::rect{380, r.y1, 416, r.y2};
}

engine::rect settings_overlay::step_up_area(int row) const {
    const engine::rect r = row_area(row);
    if (r.x2 <= r.x1)
        return {};
    return finger_ ? engine::rect{618, r.y1, 670, r.y2} : engine::rect{622, r.y1, 658, r.y2};
}

engine::rect settings_overlay::page_turn_area(int by) const {
    if (!finger_ || pages() == 1)
        return {};
    // The heights come from Close, so the two controls move with it; their x values leave 20 units
    // on either side of it.
    const engine::rect close = row_area(close_row());
    return by < 0 ? engine::rect{190, close.y1, 310, close.y2}
                  : engine::rect{490, close.y1, 610, close.y2};
}

void settings_overlay::turn_page(int by) {
    // Adding pages() keeps the sum from going negative: back from page 0 of 3 is (0 - 1 + 3) % 3 =
    // 2. The focus goes to the first row of the new page, so it never stays on a row that is out
    // of sight.
    page_ = (page_ + by + pages()) % pages();
    focus_ = page_ * per_page();
    read_focus();
}

const engine::catalogue& settings_overlay::words() const {
    // Stands in while no catalogue is set. It is static because the function returns a reference,
    // which must outlive the call.
    static const engine::catalogue english;
    return words_ ? *words_ : english;
}

std::string settings_overlay::label(int row) const {
    if (row == close_row())
        return shown(words(), t::close);
    return shown(words(), t::settings_screen, table_[static_cast<std::size_t>(row)].label);
}

std::string settings_overlay::value(int row) const {
    if (row == close_row())
        return {};
    const setting& s = table_[static_cast<std::size_t>(row)];
    // A word setting shows the name of its choice rather than the stored word. The empty word
    // stands for the system's language, with the name filled into that text; a word that is not in
    // the list is shown as it is stored.
    if (s.word) {
        for (const word_choice& w : choices_)
            if (w.word == now_.*s.word)
                return w.word.empty()
                           ? engine::filled(shown(words(), t::system_language), "language", w.name)
                           : w.name;
        return now_.*s.word;
    }
    return s.shown(now_, words());
}

void settings_overlay::step(int row, int by) {
    if (row == close_row()) {
        finished_ = true;
        return;
    }
    // Kept to tell a real change from a step that met the end of its range: only a real one is
    // passed on and read aloud.
    const preferences before = now_;
    const setting& s = table_[static_cast<std::size_t>(row)];
    if (s.word) {
        // The next word of the list, stopping at either end.
        std::size_t at = 0;
        while (at < choices_.size() && choices_[at].word != now_.*s.word)
            ++at;
        // A stored word missing from the list goes to the first choice, whichever way the step
        // goes. The signed type lets a step down from 0 give -1, which the range test refuses;
        // with an empty list nothing passes that test.
        const long next = at == choices_.size() ? 0 : static_cast<long>(at) + by;
        if (next >= 0 && next < static_cast<long>(choices_.size()))
            now_.*s.word = choices_[static_cast<std::size_t>(next)].word;
    } else {
        step_setting(s, now_, by);
    }
    if (now_ == before)
        return;
    // Runs before the reading, so that anything the listener alters, such as the words in use, is
    // already in force when the row is read.
    if (changed_)
        changed_(now_);
    read_focus();
}

void settings_overlay::move_focus(int by) {
    // The remainder of a negative number is negative in C++, hence the second one: with 13 rows,
    // up from row 0 gives -1, then 12, which is Close.
    focus_ = ((focus_ + by) % row_count() + row_count()) % row_count();
    // Close is on every page, so reaching it leaves the page as it is. Moving on to a setting
    // brings up that setting's page.
    if (focus_ != close_row())
        page_ = focus_ / per_page();
    read_focus();
}

void settings_overlay::read_focus() const {
    if (!say_)
        return;
    const std::string v = value(focus_);
    say_(v.empty() ? label(focus_) : label(focus_) + ": " + v);
}

void settings_overlay::handle(const engine::input_event& event) {
    // Input that comes after closing must not change a setting any more.
    if (finished_)
        return;
    if (event.what == engine::input_event::kind::tap) {
        for (const int by : {-1, 1})
            if (page_turn_area(by).contains(event.at)) {
                // A page turn uses up the tap, so it is not also tried on the rows of the page
                // just brought up.
                turn_page(by);
                return;
            }
        for (int row = 0; row < row_count(); ++row) {
            if (!row_area(row).contains(event.at))
                continue;
            if (row == close_row()) {
                finished_ = true;
                continue;
            }
            // Set before the step, because step() reads aloud whichever row has the focus.
            focus_ = row;
            // Only the left arrow steps down; a tap anywhere else on the row, its label included,
            // steps up.
            step(row, step_down_area(row).contains(event.at) ? -1 : 1);
        }
        return;
    }
    if (event.what != engine::input_event::kind::key)
        return;
    using engine::command;
    if (gives(event.key, command::up))
        move_focus(-1);
    else if (gives(event.key, command::down))
        move_focus(1);
    else if (gives(event.key, command::left))
        step(focus_, -1);
    else if (gives(event.key, command::right) || gives(event.key, command::step_on))
        step(focus_, 1);
    else if (gives(event.key, command::close) || gives(event.key, command::settings))
        finished_ = true;
}

void settings_overlay::complete() {
    if (closed_)
        closed_();
}

void settings_overlay::draw(engine::display_list& out) const {
    // The caller's font is put back at the end, so what is drawn after the card is not affected.
    const std::string saved_font = out.font();
    out.select_font(style_.font);
    engine::draw_dim_and_card(out, style_, card);
    out.text(shown(words(), t::settings_title), {card.x1 + 24, card.y1 + 8}, white, silver);
    if (pages() > 1) {
        const std::string page = engine::filled(
            engine::filled(shown(words(), finger_ ? t::settings_page_by_finger : t::settings_page),
                           "page", std::to_string(page_ + 1)),
            "pages", std::to_string(pages()));
        // Ends 24 units inside the card's right edge: a text of 8 letters is 72 wide and starts at
        // 690 - 24 - 72 = 594.
        out.text(page, {card.x2 - 24 - text_width(page), card.y1 + 8}, silver, silver);
    }
    if (!notice_.empty())
        out.text(shown(words(), t::settings_screen, notice_), {card.x1 + 24, card.y1 + 32}, yellow,
                 silver);
    for (int row = 0; row < row_count(); ++row) {
        if (!on_page(row))
            continue;
        const engine::rect area = row_area(row);
        if (row == close_row()) {
            engine::draw_dialog_button(out, style_, area, label(row), text_width(label(row)));
            for (const int by : {-1, 1})
                if (const engine::rect turn = page_turn_area(by); turn.x2 > turn.x1)
                    engine::draw_arrow_button(out, style_, turn, by);
        } else if (finger_) {
            // For a finger: the words in the middle of the taller row, the arrows as tall
            // as the row and their marks larger.
            const double words_y = area.y1 + (engine::finger_size - 24) / 2;
            out.text(label(row), {area.x1 + 12, words_y}, white, silver);
            const engine::rect down = step_down_area(row), up = step_up_area(row);
            engine::draw_arrow_button(out, style_, down, -1);
            engine::draw_arrow_button(out, style_, up, 1);
            const std::string v = value(row);
            out.text(v, {(down.x2 + up.x1) / 2 - text_width(v) / 2, words_y}, white, silver);
        } else {
            out.text(label(row), {area.x1 + 12, area.y1 + 4}, white, silver);
            const engine::rect down = step_down_area(row), up = step_up_area(row);
            out.round_rect(down, 8, style_.button, 1, true);
            out.round_rect(up, 8, style_.button, 1, true);
            out.text("<", {down.x1 + 12, down.y1 + 4}, white, white);
            out.text(">", {up.x1 + 13, up.y1 + 4}, white, white);
            const std::string v = value(row);
            // Centred between the inner edges of the arrows, 416 and 622: the middle is 519, so
            // five letters, 45 wide, start at 496.5.
            out.text(v, {(down.x2 + up.x1) / 2 - text_width(v) / 2, area.y1 + 4}, white, silver);
        }
        if (row == focus_)
            out.round_rect({area.x1 - 4, area.y1 - 2, area.x2 + 4, area.y2 + 2}, 10, yellow, 1,
                           false);
    }
    out.select_font(saved_font);
}

} // namespace shell
