#pragma once
#include "app/content/ContentTypes.h"

namespace Tarvesk::Omblen::Stelvane::GradeData {

// One sample sentence: its printed picture and its voice.
class SpeechInfoData {
public:
    ClipAsset speechAudio;
    ImageAsset speechSprite;
};

}  // namespace Tarvesk::Omblen::Stelvane::GradeData
