// The one object on a chapter screen: holds the speaker and the line on display, runs the
// chapter's tap script on every tap and its reply script when the reply timer runs out,
// and draws the title card or the dialogue box with the speaker.
#pragma once

#include "engine/object.hpp"
#include "game/context.hpp"
#include "story/chapter_model.hpp"

namespace story {

inline constexpr const char* controller_family = "chapter_controller";

class chapter_controller final : public engine::object {
  public:
    chapter_controller(game::context& ctx, const chapter& data);

    void on_create() override;
    void on_tap_anywhere() override;
    void on_timer() override;
    void on_draw(engine::display_list& out) override;

    int chapter_number_value() const { return data_.number; }
    const chapter& data() const { return data_; }

    std::string character;
    std::string dialogue;
    std::string chapter_title;
    std::string chapter_number;

  private:
    void run_script(const std::vector<block>& script, const char* what);
    void run_steps(const block& b, std::size_t from, const char* what);
    bool gates_hold_now(const block& b) const;

    game::context& ctx_;
    const chapter& data_;
};

// The controller on screen (of chapter `number`, when given), or nullptr.
chapter_controller* find_controller(const engine::world& w, long long number = -1);

} // namespace story
