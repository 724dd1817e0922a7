#pragma once
#include <string>
#include <vector>

#include "app/content/ContentTypes.h"

namespace Tarvesk::Omblen::Stelvane::GradeData {

// One kanji of the kanji check and the reading check.
class KakuninData {
public:
    std::string name;
    ImageAsset rensyuSprite;
    ImageAsset kanjiSprite;
    ImageAsset introSprite;
    std::vector<ImageAsset> sampleWrite;  // pictures of the reading check
    std::vector<ImageAsset> sampleRead;   // pictures of the kanji check
    std::vector<std::string> yomigana;
    // Per reading, per character: whether the child has written it correctly. Memory only.
    std::vector<std::vector<bool>> yomiResults;

    // One row per reading with one false cell per character of that reading.
    void InitYomiResults();
};

}  // namespace Tarvesk::Omblen::Stelvane::GradeData
