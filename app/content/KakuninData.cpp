#include "app/content/KakuninData.h"

#include "app/progress/Utf8.h"

using Tarvesk::Omblen::Stelvane::Utilities::Utf8;

namespace Tarvesk::Omblen::Stelvane::GradeData {

void KakuninData::InitYomiResults() {
    yomiResults.clear();
    for (const std::string& reading : yomigana) yomiResults.emplace_back(Utf8::Decode(reading).size(), false);
}

}  // namespace Tarvesk::Omblen::Stelvane::GradeData
