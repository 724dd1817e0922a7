#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "tools/content/voice/Loudness.h"

namespace Content::Voice {
namespace {

std::vector<float> Sine(double hz, double amplitude, double seconds, int rate) {
    std::vector<float> samples(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate));
    return samples;
}

// The standard's own check: a full-scale 997 Hz sine in one channel reads −3.01 LUFS, at every
// sample rate the filters are designed for.
TEST(LoudnessTest, AFullScaleSineReadsAsTheStandardSays) {
    for (int rate : {48000, 44100, 22050}) {
        EXPECT_NEAR(Loudness::Integrated(Sine(997, 1.0, 3, rate), rate), -3.01, 0.05) << rate << " Hz";
        EXPECT_NEAR(Loudness::Integrated(Sine(997, 0.1, 3, rate), rate), -23.01, 0.05) << rate << " Hz";
    }
}

TEST(LoudnessTest, TheKWeightingHearsLowsLessAndHighsMore) {
    const double mid = Loudness::Integrated(Sine(997, 0.5, 2, 48000), 48000);
    EXPECT_LT(Loudness::Integrated(Sine(40, 0.5, 2, 48000), 48000), mid - 1.0);
    EXPECT_GT(Loudness::Integrated(Sine(4000, 0.5, 2, 48000), 48000), mid + 2.0);
}

// Pauses between words do not make a sentence quieter: blocks far below the level are gated out
// (ungated, twice the tone's length of silence and hum would read 4.8 LU lower). Only the few
// blocks that overlap the tone's end count, as the standard has it.
TEST(LoudnessTest, QuietStretchesAreGatedOut) {
    std::vector<float> tone = Sine(997, 0.3, 2, 48000);
    std::vector<float> withPauses = tone;
    withPauses.insert(withPauses.end(), 48000 * 2, 0.0f);
    std::vector<float> hum = Sine(997, 0.001, 2, 48000);
    withPauses.insert(withPauses.end(), hum.begin(), hum.end());
    EXPECT_NEAR(Loudness::Integrated(withPauses, 48000), Loudness::Integrated(tone, 48000), 0.5);
}

TEST(LoudnessTest, SilenceAndShortSounds) {
    EXPECT_EQ(Loudness::Integrated(std::vector<float>(48000, 0.0f), 48000), Loudness::SILENT);
    EXPECT_EQ(Loudness::Integrated({}, 48000), Loudness::SILENT);
    // Shorter than one 400 ms block: measured as one block.
    EXPECT_NEAR(Loudness::Integrated(Sine(997, 1.0, 0.3, 48000), 48000), -3.01, 0.2);
    EXPECT_NEAR(Loudness::PeakDb(Sine(997, 0.5, 0.1, 48000)), -6.02, 0.01);
    EXPECT_EQ(Loudness::PeakDb(std::vector<float>(10, 0.0f)), Loudness::SILENT);
}

}  // namespace
}  // namespace Content::Voice
