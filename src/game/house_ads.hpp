// The desktop advert provider: the studio's own full-screen card between chapters, with a
// close control that works after a second. A phone build would put a real advertising
// service behind the same port.
#pragma once

#include "engine/modal.hpp"
#include "engine/ports.hpp"
#include "engine/world.hpp"

namespace game {

class house_card final : public engine::modal {
  public:
    static constexpr int close_after_ticks = 60;
    static constexpr engine::rect close_area{740, 10, 790, 60};

    void handle(const engine::input_event& event) override;
    void tick() override { ++ticks_; }
    void draw(engine::display_list& out) const override;
    bool finished() const override { return closed_; }
    bool can_close() const { return ticks_ >= close_after_ticks; }

  private:
    int ticks_ = 0;
    bool closed_ = false;
};

class house_ads final : public engine::ads_port {
  public:
    explicit house_ads(bool enabled) : enabled_(enabled) {}
    // The world the card shows over (made after the ports it is given).
    void attach(engine::world& world) { world_ = &world; }
    void start(const std::string& /*ad_unit*/) override {}
    void load_interstitial() override { loaded_ = true; }
    void show_interstitial() override;
    void remove_banner() override {} // there is no banner on desktop

  private:
    engine::world* world_ = nullptr;
    bool enabled_;
    bool loaded_ = false;
};

} // namespace game
