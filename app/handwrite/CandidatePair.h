#pragma once
// Two candidates that only a cue outside the models tells apart (a small kana and its full form,
// the two marked forms of a kana): the one the cue calls for goes first.
#include <algorithm>
#include <string>
#include <vector>

namespace Tarvesk::Omblen::Stelvane::Handwrite {

class CandidatePair {
public:
    // When both are candidates, `wanted` takes the place of the earlier of the two and the ones
    // between move one down; otherwise nothing changes.
    static void PutFirst(std::vector<std::string>& candidates, const std::string& wanted, const std::string& other) {
        const auto wantedAt = std::find(candidates.begin(), candidates.end(), wanted);
        const auto otherAt = std::find(candidates.begin(), candidates.end(), other);
        if (wantedAt == candidates.end() || otherAt == candidates.end()) return;
        if (otherAt < wantedAt) std::rotate(otherAt, wantedAt, wantedAt + 1);
    }
};

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
