#include "tools/content/builder/AssetNames.h"

#include "app/progress/Constant.h"

namespace Content {

using Tarvesk::Omblen::Stelvane::Utilities::Constant;

namespace {
std::string Year(int year) { return std::to_string(year); }
}  // namespace

int AssetNames::Part(int dataIndex) { return dataIndex / Constant::TOTAL_KANJI_PER_BUNDLE; }

std::string AssetNames::KanjiArchive(int year) { return Year(year) + "_kanji"; }
std::string AssetNames::IllustArchive(int year) { return Constant::KANJI_ILLUST_BUNDLENAME + Year(year); }
std::string AssetNames::PrefabArchive(int year, int part) {
    return Constant::KANJI_PREFAB_BUNDLENAME + Year(year) + "-" + std::to_string(part);
}
std::string AssetNames::DescArchive() { return Constant::KANJI_DESC_BUNDLENAME; }
std::string AssetNames::NaviArchive() { return Constant::RENSHUU_NAVI_BUNDLENAME; }

std::string AssetNames::LargeImage(int year, int number) {
    return "grade" + Year(year) + "_large" + std::to_string(number) + "@2x";
}
std::string AssetNames::Illust(int year, int number) { return "grade" + Year(year) + "_illust" + std::to_string(number); }
std::string AssetNames::Animation(int year, int number) { return "year" + Year(year) + "_anim" + std::to_string(number); }
std::string AssetNames::Guide(int year, int number) { return "year" + Year(year) + "_help" + std::to_string(number); }
std::string AssetNames::Naritati(int year, int number) {
    return "grade" + Year(year) + "_naritati" + std::to_string(number);
}
std::string AssetNames::NaviImage(int year) { return "year" + Year(year) + "_rensyuuNavi"; }

std::string AssetNames::DescResource(int year, int number) {
    return Year(year) + "_Grade/" + Constant::KANJI_DESC_DIR + "/grade" + Year(year) + "_large" + std::to_string(number);
}

}  // namespace Content
