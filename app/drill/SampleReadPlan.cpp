#include "app/drill/SampleReadPlan.h"

#include <algorithm>

namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill {

SampleReadSchedule SampleReadPlan::Schedule(float delay, std::span<const std::optional<float>> lengths) {
    SampleReadSchedule schedule;
    std::optional<float> previous;
    for (size_t i = 0; i < lengths.size(); ++i) {
        if (!lengths[i]) continue;
        schedule.steps.push_back({previous ? *previous + delay : delay, i});
        previous = std::max(0.0f, *lengths[i]);
    }
    schedule.doneAfter = previous ? *previous : delay;
    return schedule;
}

int SampleReadPlan::SlotCount(int preparedSlots, int sentences) { return std::max(preparedSlots, sentences / 2); }

}  // namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill
