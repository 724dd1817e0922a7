#include "app/check/GameCheckManager.h"

#include "app/check/KanjiKakuninManager.h"
#include "app/check/View/KanjiKakuninViewManager.h"
#include "app/menu/PageControl.h"
#include "app/progress/ImageDataManager.h"
#include "app/progress/PlayDataManager.h"
#include "app/progress/ScreenshotHandler.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame {

bool GameCheckManager::isKanjiCheck() const { return manager && manager->gameType() == GameType::KanjiKakunin; }

int GameCheckManager::kanji() const { return pageControl ? pageControl->currentIndex : 0; }

void GameCheckManager::Start() {
    SetShown(false);
    // A review keeps no pictures: the lessons' own stay as the check left them.
    if (!isKanjiCheck() || (manager && manager->review())) return;
    if (ssHandler) _cropToken = ssHandler->OnDoneCrop += [this](const Screenshot::Capture& picture) { GenerateTexture(picture); };
    if (viewManager) viewManager->OnPageChange += [this] { CheckGameStatus(); };
}

void GameCheckManager::OnDestroy() {
    if (ssHandler) ssHandler->OnDoneCrop -= _cropToken;
}

void GameCheckManager::CheckGameStatus() {
    auto* playData = Managers::PlayDataManager::instance();
    GradeProgress::Kanji* entry = playData && manager ? playData->GetKanjiAt(manager->contentId(), kanji()) : nullptr;
    if (!entry || (entry->totalClear <= 0 && !entry->isCleared)) {
        ResetGameStatus();
        return;
    }
    Show(playData->LoadTextureFromLocal(playData->currentGradeId(), manager->contentId(), playData->currentLessonId(),
                                        kanji(), PICTURE_SLOT));
}

void GameCheckManager::GenerateTexture(const Screenshot::Capture& picture) {
    auto* playData = Managers::PlayDataManager::instance();
    if (!playData || !picture || !manager) return;
    playData->SaveTextureToLocal(picture, playData->currentGradeId(), manager->contentId(), playData->currentLessonId(),
                                 kanji(), PICTURE_SLOT);
}

void GameCheckManager::Show(const Screenshot::Capture& picture) {
    if (!rawImage) return;
    // No stored picture: the store answers its blank default, which is not shown.
    auto* images = Utilities::SaveData::ImageDataManager::instance();
    if (!picture || picture->width() == 0 || (images && picture == images->defaultTexture())) {
        SetShown(false);
        return;
    }
    rawImage->SetTexture(Engine::Texture::FromImage(*picture, "last written kanji"));
    rawImage->preserveAspect = true;
    SetShown(true);
}

void GameCheckManager::SetShown(bool isShown) {
    if (rawImage) rawImage->gameObject()->SetActive(isShown);
    if (rawImageHolder) rawImageHolder->SetActive(isShown);
}

void GameCheckManager::ResetGameStatus() { SetShown(false); }

}  // namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame
