// Playing the story again once it is finished: the main menu's Chapters button and the
// chapter list it opens over the menu. The list offers every chapter by its number and the
// title of its title card, and the credits; a chapter picked opens at its title card with the
// saved fields as the story found them there, and its end leads back to the list. The save
// is never written by a chapter played again.
#pragma once

#include "engine/dialog_style.hpp"
#include "engine/modal.hpp"
#include "engine/object.hpp"
#include "screens/menu_objects.hpp"

#include <functional>
#include <string>
#include <vector>

namespace screens {

// The story is finished: the last chapter has ended at least once.
bool story_finished(const menu_ports& ports);

class chapter_list final : public engine::modal {
  public:
    struct entry {
        int number = 0; // 0: the credits
        std::string title;
    };
    static constexpr engine::rect card{40, 8, 760, 472};
    static constexpr double first_row_y = 80;
    static constexpr double row_height = 34;
    static constexpr int per_column = 10;
    // Laid out for a finger: rows as tall as a fingertip needs, five to a column and ten to
    // a page, the pages turned by a step back and a step on beside Back (or by the focus).
    static constexpr double finger_row_height = 60;
    static constexpr int finger_per_column = 5;
    static constexpr int finger_per_page = 2 * finger_per_column;

    // `picked` hears the chapter chosen (0 for the credits) once the list has closed; a list
    // closed with Back or Escape calls nothing. `focus`: the entry the focus starts on, shown
    // from the start when the keys opened the list.
    // `say` reads the entry in focus aloud as it moves.
    chapter_list(std::vector<entry> entries, std::vector<std::string> words, int focus,
                 bool show_focus, std::function<void(int)> picked,
                 std::function<void(const std::string&)> say = {});

    void handle(const engine::input_event& event) override;
    void draw(engine::display_list& out) const override;
    bool finished() const override { return finished_; }
    void complete() override;
    // Lays the list out for a finger (before it first shows).
    void lay_out_for_finger(bool finger);
    bool for_finger() const { return finger_; }
    int page() const { return page_; }
    int pages() const;
    // Laid out for a finger with more than one page: where a tap turns back (`by` -1) or on
    // (1) a page; nowhere otherwise.
    engine::rect page_turn_area(int by) const;

    // The entries, then Back.
    int row_count() const { return static_cast<int>(entries_.size()) + 1; }
    int back_row() const { return row_count() - 1; }
    int focus() const { return focus_; }
    const entry& entry_at(int row) const { return entries_.at(static_cast<std::size_t>(row)); }
    // Where the row is drawn; a row of another page lies nowhere (an empty rectangle).
    engine::rect row_area(int row) const;
    // Where a press picks the row: where it is drawn, but a finger's (`finger`) presses Back
    // in a taller area.
    engine::rect tap_area(int row, bool finger) const;
    // The entry as it is read aloud: "07: Daydream", "Credits", "Back".
    std::string spoken(int row) const;

  private:
    int column_size() const { return finger_ ? finger_per_column : per_column; }
    int page_size() const { return finger_ ? finger_per_page : row_count(); }
    void follow_focus();
    void move_focus(int by);
    void activate(int row);

    std::vector<entry> entries_;
    std::vector<std::string> words_; // title, hint, back
    int focus_ = 0;
    bool show_focus_ = false;
    bool finger_ = false;
    int page_ = 0;
    std::function<void(int)> picked_;
    std::function<void(const std::string&)> say_;
    int chosen_ = -1;
    bool finished_ = false;
    engine::dialog_style style_;
};

// The main menu's Chapters button. It goes at once while the story is unfinished, leaving the
// menu as it always was; over a finished story it takes its place in the column between
// Continue and Credits, and it opens the list again when a chapter played from it has ended.
class chapters_button final : public engine::object {
  public:
    static constexpr const char* kind_name = "button_chapters";
    static constexpr const char* word_font = "font_menu";
    explicit chapters_button(const menu_ports& ports);
    void on_create() override;
    void on_tick() override;
    void on_press() override;
    void on_draw(engine::display_list& out) override;

  private:
    void tell(const state::chapter_starts::reading& read);
    void make_room();
    void open_list(int focus_chapter, bool show_focus);

    menu_ports ports_;
};

} // namespace screens
