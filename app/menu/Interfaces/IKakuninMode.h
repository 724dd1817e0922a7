#pragma once
// For the check's judge and views: which check runs and how the current kanji is to be read.
// Implemented by the check's controller; readers never change it.
#include "app/menu/GameType.h"

namespace Tarvesk::Omblen::Stelvane::Interfaces {

class IKakuninMode {
public:
    virtual ~IKakuninMode() = default;
    // KanjiKakunin or YomiGana.
    virtual GameType gameType() const = 0;
    // The current kanji is judged over the recognizer's candidates (forced-candidate table).
    virtual bool isForceCandidate() const = 0;
    // The current kanji has look-alikes (look-alike table): candidates with the stroke-count rule.
    virtual bool isInacurate() const = 0;
    // After a wrong reading the boxes show the right one (today's review) instead of emptying.
    virtual bool showsReadingAfterWrong() const { return false; }
};

}  // namespace Tarvesk::Omblen::Stelvane::Interfaces
