#pragma once
// A finished grade, as the benchmarks measure the grade page and the tabs after a whole year of
// play: every kanji of the three drills cleared, the practice drill's five passes and the kanji
// check's answer kept as full-size writings, every test taken five times. Written through the
// progress repository, as the games write it; needs the play-data manager started.
namespace Tarvesk::Omblen::Stelvane::DebugTools {

class FinishedGrade {
public:
    // The capture of the writing square at 1600 × 1000: what a tablet of that size keeps a pass as.
    static constexpr int WRITING_SIZE = 680;

    // Records it in the current data folder and waits until every picture is on disk.
    static bool Record(int writingSize = WRITING_SIZE);
};

}  // namespace Tarvesk::Omblen::Stelvane::DebugTools
