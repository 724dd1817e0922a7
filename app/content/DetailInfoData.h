#pragma once
#include <string>

#include "app/content/ContentTypes.h"

namespace Tarvesk::Omblen::Stelvane::GradeData {

// The origin ("naritachi") of a kanji: its picture and its text.
class DetailInfoData {
public:
    ImageAsset kaku;  // kept for the record's shape; nothing fills or reads it
    ImageAsset nari;
    std::string nari_desc;
};

}  // namespace Tarvesk::Omblen::Stelvane::GradeData
