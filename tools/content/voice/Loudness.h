#pragma once
// Loudness of a sound as people hear it: the integrated loudness of ITU-R BS.1770 (EBU R128) in
// LUFS, so every voice can be brought to one level whatever its length, pitch or pauses.
#include <span>

namespace Content::Voice {

class Loudness {
public:
    // What a sound too quiet to be measured reports (every block below the absolute gate).
    static constexpr double SILENT = -70.0;

    // Integrated loudness of mono samples (−1…1) at `sampleRate`: K-weighted, in 400 ms blocks
    // overlapping by 75 %, gated at −70 LUFS and 10 LU below the ungated level. A sound shorter
    // than one block is measured as one block.
    static double Integrated(std::span<const float> samples, int sampleRate);
    // The largest absolute sample value in dBFS (SILENT for silence).
    static double PeakDb(std::span<const float> samples);
};

}  // namespace Content::Voice
