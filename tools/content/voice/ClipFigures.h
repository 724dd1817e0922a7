#pragma once
// What was measured of one voice clip: as the synthesizer made it and as shipped, its pace and
// pitch, and what the reading check found. Kept beside the clip, so the comparison can be printed
// without making the clip again.
#include <optional>
#include <string>

namespace Content::Voice {

struct ClipFigures {
    double rawSeconds = 0, rawLoudness = 0;  // as the synthesizer made it
    double seconds = 0, loudness = 0;        // as shipped (the encoded clip, decoded again)
    double peakDb = 0;                       // shipped
    double pace = 0;                         // morae a second of speech
    double stretch = 1;                      // speech sounds this much longer than the voice's own
    double f0Low = 0, f0Median = 0, f0High = 0;  // Hz: 5th, 50th, 95th percentile of voiced frames
    bool checked = false;                    // the reading was checked (Open JTalk)
    int respelled = 0;                       // stretches given in kana
    std::string voice;                       // which synthesizer made it
    std::string spoken;                      // the synthesizer's phonemes, as kana

    std::string ToText() const;
    static std::optional<ClipFigures> Parse(const std::string& text);
    // One line of the comparison: "2.41 s -27.3 LUFS → 1.95 s -18.0 LUFS, 7.0 morae/s, F0 …".
    std::string Comparison() const;
};

}  // namespace Content::Voice
