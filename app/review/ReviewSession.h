#pragma once
// One sitting of today's review: up to ten items, each shown on a page of the check (a writing
// page of the kanji check, or a reading page of the reading check) at the item's place in the
// grade, and what the child answered on each. Pure: made by the grade page's card from the
// review book, handed to the check when it opens, read back for the end of the session.
//
// A page is answered by its first judged answer (right or wrong); what was answered stays
// answered when the session is left early.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/review/ReviewItem.h"

namespace Tarvesk::Omblen::Stelvane::Review {

class ReviewSession {
public:
    struct Page {
        ReviewItem item;
        // The kanji's place in the grade's teaching order (lesson × 10 + index in the lesson).
        int position = 0;
        std::optional<bool> right;
    };

    // The items in order, each placed by `positionOf` (items it places nowhere are left out).
    ReviewSession(const std::vector<ReviewItem>& items, const std::function<std::optional<int>(const std::string&)>& positionOf);

    const std::vector<Page>& pages() const { return _pages; }
    int size() const { return static_cast<int>(_pages.size()); }
    const Page* PageAt(int index) const;
    bool isAnswered(int index) const;
    // Records the first judged answer of the page; later answers change nothing. False when
    // the page was answered already (or is not one of the session's).
    bool Answer(int index, bool right);
    int answered() const;
    int rightCount() const;
    bool isDone() const { return answered() == size(); }

private:
    std::vector<Page> _pages;
};

}  // namespace Tarvesk::Omblen::Stelvane::Review
