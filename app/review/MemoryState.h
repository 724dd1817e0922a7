#pragma once
// What the scheduler knows of one item after its reviews: the memory's stability (the days after
// which the chance of recall has fallen to 90 %) and difficulty (1–10), when it was last reviewed
// and when it is due. Days are review-day numbers (see ReviewDay); an item never reviewed has
// reps 0 and no meaningful other fields. A plain value: FsrsScheduler makes the next one.
namespace Tarvesk::Omblen::Stelvane::Review {

struct MemoryState {
    double stability = 0;
    double difficulty = 0;
    int lastReviewDay = 0;
    int dueDay = 0;
    int reps = 0;
    int lapses = 0;

    bool IsNew() const { return reps == 0; }
    bool operator==(const MemoryState&) const = default;
};

}  // namespace Tarvesk::Omblen::Stelvane::Review
