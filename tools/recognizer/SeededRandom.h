#pragma once
// splitmix64 with the few draws the ink makers need: small, fast and the same on every machine
// (library distributions are not: their output differs between standard libraries).
#include <cmath>
#include <cstdint>

namespace Recognizer {

class SeededRandom {
public:
    explicit SeededRandom(uint64_t seed) : _state(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    uint64_t Next() {
        uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double Uniform(double low, double high) { return low + (high - low) * (static_cast<double>(Next() >> 11) / 9007199254740992.0); }
    // Sum of uniforms: close enough to a normal spread of this sigma, and bounded.
    double Spread(double sigma) {
        double sum = 0;
        for (int i = 0; i < 4; ++i) sum += Uniform(-1, 1);
        return sum * sigma * std::sqrt(3.0) / 2.0;
    }
    bool Chance(double p) { return Uniform(0, 1) < p; }

private:
    uint64_t _state;
};

}  // namespace Recognizer
