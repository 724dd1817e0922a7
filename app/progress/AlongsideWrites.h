#pragma once
// Writes of another record kept in the preferences store beside the progress (today's review of
// an answer) that belong to one progress change: `write` runs inside the change's transaction,
// so after a stop both are stored or neither, and `stored` runs once that transaction is
// committed (the record then takes its change in memory too). Empty: the change stands alone.
#include <functional>

namespace Tarvesk::Omblen::Stelvane::GradeProgress {

struct AlongsideWrites {
    std::function<bool()> write;
    std::function<void()> stored;

    bool empty() const { return !write; }
    bool Write() const { return !write || write(); }
    void Stored() const {
        if (stored) stored();
    }
};

}  // namespace Tarvesk::Omblen::Stelvane::GradeProgress
