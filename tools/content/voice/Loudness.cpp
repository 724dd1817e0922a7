/*
 * Measures a mono sound in two ways, by gated loudness and by plain sample peak. For loudness,
 * each sample passes through a shelf and then a high pass, is squared, and is averaged over
 * overlapping blocks. The block powers are then averaged twice, the first mean setting the gate
 * for the second. Both measures fall back to SILENT when nothing can be measured.
 */
#include "tools/content/voice/Loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace Content::Voice {

namespace {

// A second-order filter with a0 already divided out. z1 and z2 carry the signal's past, so each
// sound needs a fresh one, fed in order.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;
    double Step(double x) {
        const double y = b0 * x + z1;
        // Must run before z2 is updated, since it needs the z2 of the previous sample.
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The two stages of the K-weighting at any sample rate: a high shelf of about +4 dB above 1.5 kHz
// (the head) and a high pass at 38 Hz, designed by the bilinear transform from the standard's
// analogue prototypes, so at 48 kHz they are the standard's own coefficients.
Biquad Shelf(int rate) {
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(std::numbers::pi * f0 / rate);
    const double vh = std::pow(10.0, gainDb / 20.0), vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

Biquad HighPass(int rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * f0 / rate);
    const double a0 = 1.0 + k / q + k * k;
    // The numerator stays undivided by a0, unlike in Shelf, because the standard lists it as 1,
    // -2, 1.
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

// Needs a positive mean square; 0.01 gives -20.691.
double ToLufs(double meanSquare) { return -0.691 + 10.0 * std::log10(meanSquare); }

}  // namespace

double Loudness::Integrated(std::span<const float> samples, int sampleRate) {
    if (samples.empty() || sampleRate <= 0) return SILENT;
    Biquad shelf = Shelf(sampleRate), highPass = HighPass(sampleRate);
    std::vector<double> squared(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        const double y = highPass.Step(shelf.Step(samples[i]));
        squared[i] = y * y;
    }
    // At 48000 Hz a block is 19200 samples and the step 4800. Samples after the last full block
    // are not measured.
    const size_t block = static_cast<size_t>(sampleRate) * 4 / 10;
    const size_t step = block / 4;
    std::vector<double> powers;
    if (samples.size() < block) {
        double sum = 0;
        for (double s : squared) sum += s;
        powers.push_back(sum / static_cast<double>(squared.size()));
    } else {
        for (size_t start = 0; start + block <= squared.size(); start += step) {
            double sum = 0;
            for (size_t i = start; i < start + block; ++i) sum += squared[i];
            powers.push_back(sum / static_cast<double>(block));
        }
    }
    // Averages powers, not decibels, and tests p > 0 first so that no logarithm of zero is taken.
    // 0 means no block passed.
    auto gatedMean = [&](double gate) {
        double sum = 0;
        size_t count = 0;
        for (double p : powers) {
            if (p > 0 && ToLufs(p) > gate) {
                sum += p;
                ++count;
            }
        }
        return count ? sum / static_cast<double>(count) : 0.0;
    };
    const double absolute = gatedMean(SILENT);
    if (absolute <= 0) return SILENT;
    // If the blocks above the absolute gate average -23 LUFS, only those above -33 count here, so
    // pauses do not pull the result down.
    const double gated = gatedMean(ToLufs(absolute) - 10.0);
    return gated > 0 ? ToLufs(gated) : SILENT;
}

double Loudness::PeakDb(std::span<const float> samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    // A peak of 0.5 gives about -6 dB; very small peaks are raised to SILENT.
    return peak > 0 ? std::max(SILENT, 20.0 * std::log10(peak)) : SILENT;
}

}  // namespace Content::Voice
