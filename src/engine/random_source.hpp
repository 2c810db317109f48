// The game's one source of chance. Seeded, so a test or an autoplay run with the same seed
// draws the same numbers.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class random_source {
  public:
    explicit random_source(std::uint64_t seed) : generator_(seed) {}
    void reseed(std::uint64_t seed) { generator_.seed(seed); }
    // A real drawn uniformly from [low, high].
    double uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(generator_);
    }

  private:
    std::mt19937_64 generator_;
};

} // namespace engine
