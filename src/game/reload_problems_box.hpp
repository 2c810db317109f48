// The box a failed live reload opens: the checker's messages with their file and line, over
// the game, which goes on with the chapters that last passed once the box is closed (a tap,
// Enter, Escape or Backspace).
#pragma once

#include "engine/diagnostics.hpp"
#include "engine/modal.hpp"

#include <vector>

namespace game {

class reload_problems_box final : public engine::modal {
  public:
    explicit reload_problems_box(std::vector<engine::diagnostic> problems)
        : problems_(std::move(problems)) {}

    void handle(const engine::input_event& event) override;
    void draw(engine::display_list& out) const override;
    bool finished() const override { return finished_; }

    const std::vector<engine::diagnostic>& problems() const { return problems_; }

    static constexpr const char* heading = "The chapters did not pass the check";
    static constexpr const char* going_on =
        "The game goes on with the chapters that last passed. Mend these, save, and press F5:";

  private:
    std::vector<engine::diagnostic> problems_;
    bool finished_ = false;
};

} // namespace game
