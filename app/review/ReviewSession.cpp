#include "app/review/ReviewSession.h"

#include <algorithm>

namespace Tarvesk::Omblen::Stelvane::Review {

ReviewSession::ReviewSession(const std::vector<ReviewItem>& items,
                             const std::function<std::optional<int>(const std::string&)>& positionOf) {
    for (const ReviewItem& item : items)
        if (const std::optional<int> position = positionOf(item.kanji)) _pages.push_back({item, *position, std::nullopt});
}

const ReviewSession::Page* ReviewSession::PageAt(int index) const {
    return index >= 0 && index < size() ? &_pages[static_cast<size_t>(index)] : nullptr;
}

bool ReviewSession::isAnswered(int index) const {
    const Page* page = PageAt(index);
    return page && page->right.has_value();
}

bool ReviewSession::Answer(int index, bool right) {
    if (!PageAt(index) || isAnswered(index)) return false;
    _pages[static_cast<size_t>(index)].right = right;
    return true;
}

int ReviewSession::answered() const {
    return static_cast<int>(std::count_if(_pages.begin(), _pages.end(), [](const Page& p) { return p.right.has_value(); }));
}

int ReviewSession::rightCount() const {
    return static_cast<int>(std::count_if(_pages.begin(), _pages.end(), [](const Page& p) { return p.right.value_or(false); }));
}

}  // namespace Tarvesk::Omblen::Stelvane::Review
