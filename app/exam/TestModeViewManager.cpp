#include "app/exam/TestModeViewManager.h"

#include <string>

#include "app/exam/ExamJapaneseText.h"
#include "app/exam/ResultPopUpViewManager.h"
#include "app/exam/ScoreViewGroup.h"
#include "app/exam/TestManager.h"
#include "app/menu/GarbageCollectorManager.h"
#include "app/menu/TopButtonManager.h"
#include "app/progress/PlayDataManager.h"
#include "app/settings/AlertPopup.h"
#include "app/ui/ArtKeys.h"
#include "app/ui/Blocks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "engine/log/Log.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarvesk::Omblen::Stelvane::UI::TestMode {

namespace {

constexpr float WRONG_KANJI_PAUSE = 1.25f;
constexpr float HOP_HEIGHT = 36.0f;
constexpr float HOP_SECONDS = 0.18f;

}  // namespace

void TestModeViewManager::Start() {
    PlaceOffScreen(-2.0f);
    OnViewActive += [this] { SlideIn(Engine::Ease::OutCubic); };
    OnViewDeactive += [this] {
        SlideOut(SlideDirection::Down, Engine::Ease::InCubic, [this] {
            view().SetActive(false);
            Managers::GarbageCollectorManager::Collect();
        });
    };
    if (topPanel) topPanel->DisableSelectionIcon();
    if (titleText) titleText->text = Managers::PlayDataManager::instance()->menuTabTitle();
    if (skipButton) skipButton->onClick += [this] { AskSkip(); };
    if (clearButton) clearButton->onClick += [this] { testManager->EraseDrawer(); };
    if (pinnedButton) pinnedButton->onClick += [this] { testManager->SetPinnedStatus(!testManager->isPinned()); };
    if (topPanel && topPanel->homeButton) topPanel->homeButton->onClick += [this] { testManager->LeaveFromMenuButton(); };
    ShowKotaeImage(false);
    if (bigKanjiPanel) bigKanjiPanel->SetActive(false);
    if (writingBlocker) writingBlocker->SetActive(false);
    hasInitialized = true;
}

void TestModeViewManager::SetData(const GradeData::LessonDrillData&) {
    Engine::Log::Error("Use SetData(KakuninData) instead for Exam Game...");
}

void TestModeViewManager::SetProblem(std::shared_ptr<Engine::Texture> sentence, std::shared_ptr<Engine::Texture> kanji,
                                     int number, int cellCount, bool isPinned) {
    const bool isReading = cellCount > 0;
    Engine::Log::Info("Set data: {0}, problem: {1}", isReading ? "yomi" : "kanji", number);
    if (japText) japText->SetProblem(std::move(sentence), cellCount);
    if (kotaeImg) kotaeImg->SetTexture(kanji);
    if (bigKanjiImage) bigKanjiImage->SetTexture(std::move(kanji));
    if (bigKanjiPanel) bigKanjiPanel->SetActive(false);
    ShowKotaeImage(false);
    if (rightText) rightText->text = isReading ? "色の ついた ことばの 読みを、ひらがなで 書こう。" : "□に 入る 漢字を 書こう。";
    if (writingBlocker) writingBlocker->SetActive(false);
    SetPinnedStatus(isPinned);
    SetMondaiText(number);
    if (avatar) SetArt(avatar, ArtKeys::CharaStand());
    if (scoreView) scoreView->SetHightlight();
}

void TestModeViewManager::SetMondaiText(int number) {
    if (mondaiText) mondaiText->text = "もんだい" + std::to_string(number);
}

void TestModeViewManager::AskSkip() {
    if (!testManager) return;
    const TestFlow* flow = testManager->flow();
    if (!skipConfirm || !flow) {
        testManager->OnSkip();
        return;
    }
    const int asked = flow->problem().answerIndex;
    skipConfirm->CallPopup([this, asked] {
        const TestFlow* now = testManager->flow();
        if (!now || now->problem().answerIndex != asked) return;
        testManager->OnSkip();
    });
}

void TestModeViewManager::ShowKotaeImage(bool isActive) {
    if (kotaeParent) kotaeParent->SetActive(isActive);
}

void TestModeViewManager::SetPinnedStatus(bool isPinned) {
    if (pinImage) SetArt(pinImage, ArtKeys::Button(isPinned ? ButtonArt::Pinned : ButtonArt::Pin));
}

void TestModeViewManager::ShowAnswer(bool isReading, bool isCorrect) {
    PlayAvatarAnimation(isCorrect);
    if (scoreView) scoreView->Result(isCorrect);
    if (japText) japText->Result(isReading, isCorrect);
    if (!isReading) ShowKotaeImage(true);
}

void TestModeViewManager::PlayAvatarAnimation(bool isCorrect) {
    if (!avatar) return;
    SetArt(avatar, isCorrect ? ArtKeys::CharaCheer() : ArtKeys::CharaEncourage());
    Engine::RectTransform& transform = avatar->transform();
    Engine::Tweens::Kill(&transform);
    const float ground = _avatarGround ? *_avatarGround : transform.anchoredPosition.y;
    _avatarGround = ground;
    transform.anchoredPosition.y = ground;
    Engine::Tweens::MoveY(transform, ground + HOP_HEIGHT, HOP_SECONDS)
        .SetEase(Engine::Ease::OutCubic)
        .SetLoops(2, Engine::LoopType::Yoyo);
}

void TestModeViewManager::DelayedNextProblem(bool isSkip, bool isWrongKanji, std::function<void()> turnPage) {
    StopTask(_pause);
    _pause = StartTask(PauseThenTurn(isSkip, isWrongKanji, std::move(turnPage)));
}

Engine::Task TestModeViewManager::PauseThenTurn(bool isSkip, bool isWrongKanji, std::function<void()> turnPage) {
    SetSkipInteractable(false);
    if (writingBlocker) writingBlocker->SetActive(true);
    if (!isSkip) {
        co_await Engine::WaitSeconds(delayToNextPage);
        if (japText) japText->DisableAnimation();
        testManager->ResetRecognitionData();
        if (isWrongKanji) {
            if (bigKanjiPanel) bigKanjiPanel->SetActive(true);
            co_await Engine::WaitSeconds(delayToNextPage * WRONG_KANJI_PAUSE);
        }
    }
    testManager->ResetRecognitionData();
    turnPage();
}

void TestModeViewManager::SetSkipInteractable(bool isInteractable) {
    if (skipButton) skipButton->interactable = isInteractable;
}

void TestModeViewManager::SetSkipVisible(bool isVisible) {
    if (skipButton) skipButton->gameObject()->SetActive(isVisible);
}

void TestModeViewManager::InitResultView(int score, const std::string& date, const std::string& wrongKanji,
                                         const std::string& wrongYomi) {
    if (resultView) resultView->InitView(score, date, wrongKanji, wrongYomi);
}

void TestModeViewManager::CallResult() {
    if (resultView) resultView->ToggleView(true);
}

}  // namespace Tarvesk::Omblen::Stelvane::UI::TestMode
