#pragma once
// A small seeded generator (SplitMix64) whose sequence is the same on every platform and
// standard library, so a kit written twice with one seed is the same byte for byte.
#include <cstdint>

namespace figurekit {

class KitRandom {
  public:
    explicit KitRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [-1, 1).
    double Signed() { return static_cast<double>(Next() >> 11) * 0x1.0p-52 - 1.0; }

  private:
    std::uint64_t state_;
};

}  // namespace figurekit
