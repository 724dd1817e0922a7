#include "app/menu/PageControl.h"

#include <algorithm>

namespace Tarvesk::Omblen::Stelvane::UI {

int PageControl::kanjiCount() const {
    return kanjiCounter ? kanjiCounter->kanjiCount() : 0;
}

void PageControl::NextIndex() {
    const int n = kanjiCount();
    currentIndex = n > 0 ? (currentIndex + 1) % n : currentIndex + 1;
    ToNextPage.Raise();
}

void PageControl::PrevIndex() {
    const int n = kanjiCount();
    // Without pages there is nothing to wrap around to; the index only stops at 0.
    currentIndex = n > 0 ? (currentIndex - 1 + n) % n : std::max(0, currentIndex - 1);
    ToPrevPage.Raise();
}

void PageControl::SkipToIndex(int id) {
    currentIndex = id;
    SkipPageTo.Raise(id);
}

void PageControl::ResetIndex() {
    currentIndex = 0;
    OnResetCounter.Raise();
}

}  // namespace Tarvesk::Omblen::Stelvane::UI
