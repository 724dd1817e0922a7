#pragma once
// For the navigation bar's skip to unfinished pages: how much of the lesson the game counts as
// cleared. Implemented by the practice drill and the check; the test gives the bar none, so its
// next button turns exactly one page.
namespace Tarvesk::Omblen::Stelvane::Interfaces {

class ITotalCleared {
public:
    virtual ~ITotalCleared() = default;
    // Cleared pages of the lesson.
    virtual int totalClear() const = 0;
    // Every page of the lesson is cleared (true for a lesson without pages).
    virtual bool isAllCleared() const = 0;
};

}  // namespace Tarvesk::Omblen::Stelvane::Interfaces
