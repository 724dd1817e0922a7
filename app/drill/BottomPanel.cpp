#include "app/drill/BottomPanel.h"

#include "app/progress/PlayDataManager.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill {

void BottomPanel::SetData(const GradeData::LessonDrillData& data) {
    if (yomiText) {
        std::string joined;
        for (const std::string& line : data.yomiImiDatas) joined += line;
        yomiText->text = joined;
        if (joined.empty()) Engine::Log::Warning("The kanji {0} has no readings and meanings", data.name);
    }
    const bool hasPicture = static_cast<bool>(data.detailInfo.nari);
    if (naritachi) {
        naritachi->SetTexture(data.detailInfo.nari);
        naritachi->preserveAspect = true;
        naritachi->color = Engine::Color::White();
        naritachi->gameObject()->SetActive(hasPicture);
    }
    const std::string& desc = data.detailInfo.nari_desc;
    if (desc.empty()) {
        Engine::Log::Warning("The kanji {0} has no origin text", data.name);
        return;
    }
    Managers::PlayDataManager* playData = Managers::PlayDataManager::instance();
    const bool large = playData && playData->currentGradeId() > LAST_GRADE_WITH_ORIGIN_PICTURE;
    if (large) {
        if (bigNaritachiDesc) {
            bigNaritachiDesc->text = desc;
            bigNaritachiDesc->gameObject()->SetActive(true);
        }
        if (naritachiDesc) naritachiDesc->gameObject()->SetActive(false);
        if (naritachi) naritachi->gameObject()->SetActive(false);
    } else {
        if (naritachiDesc) {
            naritachiDesc->text = desc;
            naritachiDesc->gameObject()->SetActive(true);
        }
        if (bigNaritachiDesc) bigNaritachiDesc->gameObject()->SetActive(false);
    }
}

void BottomPanel::SetStrokes(const std::string& total) {
    if (strokeText) strokeText->text = total;
}

}  // namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill
