#pragma once
// For the page navigation (PageControl, TopButtonManager): how many pages the game has — the
// kanji of the lesson, or the tests of the kind. Implemented by the three game controllers.
namespace Tarvesk::Omblen::Stelvane::Interfaces {

class IKanjiCounter {
public:
    virtual ~IKanjiCounter() = default;
    virtual int kanjiCount() const = 0;
};

}  // namespace Tarvesk::Omblen::Stelvane::Interfaces
