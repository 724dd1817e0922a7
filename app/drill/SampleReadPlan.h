#pragma once
// When each sample sentence of a page is read aloud, for the sentence block and its tests: a
// pause, the first voice, and each later voice only after the one before it has ended (plus the
// pause); "done" comes when the last voice has ended. Missing voices are skipped. Also how many
// sentence slots a page fills. Plain arithmetic over clip lengths.
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill {

struct SampleReadStep {
    // Seconds to wait before this voice starts.
    float waitBefore = 0;
    // Index into the clip list.
    size_t clip = 0;
};

struct SampleReadSchedule {
    std::vector<SampleReadStep> steps;
    // Seconds from the start of the last voice (or, with none, from the start) to "done".
    float doneAfter = 0;
};

class SampleReadPlan {
public:
    // `lengths[i]` is the length of clip i, or nullopt for a missing clip.
    static SampleReadSchedule Schedule(float delay, std::span<const std::optional<float>> lengths);
    // Sentence slots a page fills: the prepared ones, or half the sentences when that is more.
    static int SlotCount(int preparedSlots, int sentences);
};

}  // namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill
