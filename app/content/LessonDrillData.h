#pragma once
#include <string>
#include <vector>

#include "app/content/ContentTypes.h"
#include "app/content/DetailInfoData.h"
#include "app/content/SpeechInfoData.h"

namespace Tarvesk::Omblen::Stelvane::GradeData {

// One kanji of the practice drill.
class LessonDrillData {
public:
    std::string name;
    ImageAsset kanjiSpriteLarge;
    ImageAsset kanjiDescSprite;
    ImageAsset introSprite;
    AnimationAsset kanjiAnim;
    GuideAsset kanjiHelper;
    DetailInfoData detailInfo;
    std::vector<SpeechInfoData> speeches;
    std::vector<SpeechInfoData> extSpeeches;  // kept for the record's shape; nothing fills or reads it
    std::vector<std::string> yomiImiDatas;
};

}  // namespace Tarvesk::Omblen::Stelvane::GradeData
