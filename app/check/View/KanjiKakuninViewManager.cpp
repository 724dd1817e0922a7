#include "app/check/View/KanjiKakuninViewManager.h"

#include <algorithm>

#include "app/check/KakuninTextParent.h"
#include "app/check/KanjiKakuninManager.h"
#include "app/check/View/CheckPictures.h"
#include "app/menu/GarbageCollectorManager.h"
#include "app/menu/TopButtonManager.h"
#include "app/progress/PlayDataManager.h"
#include "app/ui/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame::View {

const char* KanjiKakuninViewManager::InstructionText(bool isReading) {
    return isReading ? "色の ついた 漢字の 読みを、ひらがなで 一字ずつ 書こう。" : "□に 入る 漢字を 書こう。";
}

void KanjiKakuninViewManager::Start() {
    auto* playData = Managers::PlayDataManager::instance();
    if (!isOpen()) PlaceOffScreen(-1);
    const bool reading = kakuninManager && kakuninManager->gameType() == GameType::YomiGana;
    const bool review = kakuninManager && kakuninManager->review();
    // A review's pages set their own words as each is shown.
    if (!review) {
        const std::string title = playData ? playData->menuTabTitle() : (titleText ? titleText->text : std::string());
        ShowMode(reading, title, kakuninManager ? kakuninManager->contentId() : 1);
    }
    if (topPanel && kakuninManager) {
        topPanel->totalClear = kakuninManager;
        topPanel->kanjiCounter = kakuninManager;
    }
    OnViewActive += [this] { SlideIn(Engine::Ease::OutCirc); };
    OnViewDeactive += [this] {
        SlideOut(UI::SlideDirection::Down, Engine::Ease::InCirc, [this] {
            if (auto* collector = Managers::GarbageCollectorManager::instance()) collector->CollectGarbage();
            view().SetActive(false);
        });
    };
    hasInitialized = true;
}

void KanjiKakuninViewManager::ShowMode(bool isReading, const std::string& title, int content) {
    if (titleText) titleText->text = title;
    if (titleHolder) titleHolder->color = UI::Palette::Content(content);
    if (textLine) textLine->text = InstructionText(isReading);
}

bool KanjiKakuninViewManager::currentKanjiClearStatus() const {
    return kakuninManager && kakuninManager->currentKanjiClearStatus();
}

void KanjiKakuninViewManager::SetData(const GradeData::LessonDrillData&) {
    Engine::Log::Error("Use SetData(KakuninData) instead for Kanji Kakunin Game...");
}

void KanjiKakuninViewManager::SetData(const GradeData::KakuninData& data) {
    _data = &data;
    ShowAsset(illustImage, data.introSprite, data.name, "illustration");
    ShowAsset(RensyuBtn, data.rensyuSprite, data.name, "practice button");
    if (textParent) {
        textParent->SetSample(data.sampleWrite, data.sampleRead);
        textParent->SetYomigana(data.yomigana);
    }
    OnPageChange.Raise();
}

void KanjiKakuninViewManager::GoToNextKakunin(bool afterWrong) {
    Invoke(NEXT_CALL, afterWrong ? std::max(nextDelay, WRONG_ANSWER_DELAY) : nextDelay, [this] {
        if (topPanel) topPanel->OnNextClicked.Raise();
    });
}

void KanjiKakuninViewManager::CancelNextKakunin() { CancelInvoke(NEXT_CALL); }

}  // namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame::View
