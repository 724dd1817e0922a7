#include "app/check/KanjiKakuninManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "app/check/ResultCheckManager.h"
#include "app/check/View/KanjiKakuninViewManager.h"
#include "app/content/KanjiData.h"
#include "app/menu/Interfaces/IOnCloseScene.h"
#include "app/drill/LessonRules.h"
#include "app/check/CheckSounds.h"
#include "app/handwrite/KakuninDrawer.h"
#include "app/handwrite/PointerManager.h"
#include "app/handwrite/Recognition.h"
#include "app/menu/FlipBookEffect.h"
#include "app/menu/GameSelectManager.h"
#include "app/menu/GarbageCollectorManager.h"
#include "app/menu/GoalPopupManager.h"
#include "app/menu/GradeSelectManager.h"
#include "app/menu/PageControl.h"
#include "app/menu/TopButtonManager.h"
#include "app/progress/Constant.h"
#include "app/progress/PlayDataManager.h"
#include "app/progress/SaveDataManager.h"
#include "app/progress/ScreenCapture.h"
#include "app/review/ReviewService.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Text.h"

namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame {

using UI::GameSelectManager;
using UI::LessonDrill::LessonRules;
using Utilities::Constant;

KanjiKakuninManager* KanjiKakuninManager::instance() { return Engine::Singleton<KanjiKakuninManager>::GetOrWarn(); }

void KanjiKakuninManager::Awake() {
    Engine::Singleton<KanjiKakuninManager>::Set(this);
    _playData = Managers::PlayDataManager::instance();
    _review = Review::ReviewService::TakeSession();
    // The navigation bar shows the tapped kanji's icon from its start (a review its first item).
    if (pageControl && _playData) pageControl->currentIndex = _review ? 0 : std::max(0, _playData->currentKanjiId());
    if (GameSelectManager* main = Engine::Singleton<GameSelectManager>::Get()) _gameType = main->gameType();
    if (_gameType != GameType::KanjiKakunin && _gameType != GameType::YomiGana) {
        // Opened without the main page (a test or the driver): the play-data manager's content says which.
        const int content = _playData ? _playData->currentContentId() : 1;
        _gameType = content == 2 ? GameType::YomiGana : GameType::KanjiKakunin;
    }
    if (_playData && _playData->kanjiData()) {
        _forcedCandidates = _playData->kanjiData()->forcedCandidateUseKanjiData;
        _inacurateKanji = _playData->kanjiData()->inacurateKanjiData;
    }
}

void KanjiKakuninManager::Start() {
    if (reviewEnd) reviewEnd->SetActive(false);
    if (reviewFinish) reviewFinish->SetActive(false);
    for (Engine::GameObject* hidden : reviewHidden)
        if (hidden && _review) hidden->SetActive(false);
    StartTask(StartUp());
}

GameType KanjiKakuninManager::gameType() const {
    if (!_review) return _gameType;
    const Review::ReviewSession::Page* page = _review->PageAt(currentIndex());
    return page && page->item.kind == Review::ItemKind::Reading ? GameType::YomiGana : GameType::KanjiKakunin;
}

int KanjiKakuninManager::positionOf(int page) const {
    if (_review) {
        const Review::ReviewSession::Page* shown = _review->PageAt(page);
        return shown ? shown->position : -1;
    }
    return lessonId() * LessonRules::KANJI_PER_LESSON + page;
}

int KanjiKakuninManager::lessonOf(int page) const { return positionOf(page) / LessonRules::KANJI_PER_LESSON; }

int KanjiKakuninManager::kanjiOf(int page) const { return positionOf(page) % LessonRules::KANJI_PER_LESSON; }

bool KanjiKakuninManager::PageProgress(int page, bool& isCleared, int& tries) const {
    if (_review) {
        // A page answered wrongly stays open: a right answer after it is a retry.
        const Review::ReviewSession::Page* shown = _review->PageAt(page);
        isCleared = shown && shown->right.value_or(false);
        tries = shown && shown->right == false ? 1 : 0;
        return shown != nullptr;
    }
    GradeProgress::Kanji* kanji = _playData ? _playData->GetKanjiAt(contentId(), page) : nullptr;
    if (!kanji) return false;
    isCleared = kanji->isCleared;
    tries = kanji->totalClear;
    return true;
}

int KanjiKakuninManager::contentId() const {
    switch (gameType()) {
        case GameType::KanjiKakunin: return 1;
        case GameType::YomiGana: return 2;
        default: return -1;
    }
}

int KanjiKakuninManager::lessonId() const { return _playData ? _playData->currentLessonId() : 0; }

int KanjiKakuninManager::currentIndex() const { return pageControl ? pageControl->currentIndex : 0; }

int KanjiKakuninManager::kanjiCount() const {
    if (_review) return _review->size();
    if (!_playData) return 0;
    const int grade = _playData->currentGradeId();
    return LessonRules::ClearListLength(grade, lessonId(), static_cast<int>(Constant::KANJI_SAMPLE[grade].size()));
}

int KanjiKakuninManager::totalClear() const { return LessonRules::TotalClear(_kanjiClear, kanjiCount()); }

bool KanjiKakuninManager::isAllClear() const { return LessonRules::IsAllClear(_kanjiClear); }

bool KanjiKakuninManager::currentKanjiClearStatus() const {
    const int page = currentIndex();
    return page >= 0 && page < static_cast<int>(_kanjiClear.size()) && _kanjiClear[page];
}

Engine::Task KanjiKakuninManager::StartUp() {
    // The judge, the picture of the last written kanji and the buttons join the page change as
    // they start; the first page is shown after every start of this frame.
    co_await Engine::NextFrame();
    if (!flipBook && viewManager && viewManager->topPanel) flipBook = viewManager->topPanel->flipBook;
    if (!_data && _playData) SetData(_playData->kakuninData());
    if (viewManager && viewManager->topPanel) viewManager->topPanel->CheckActiveIcon();
    Utilities::SaveData::SaveDataManager::instance();
    if (viewManager) co_await Engine::WaitUntil([this] { return viewManager->hasInitialized; });

    if (recog) {
        if (gameType() == GameType::YomiGana) recog->SetHiragana();
        else recog->SetKanji();
        recog->OnRecognizeHandWrite += [this](std::string text) { SetWrittenText(text); };
    }
    if (pageControl) {
        pageControl->kanjiCounter = this;
        pageControl->ToNextPage += [this] { NextIndex(); };
        pageControl->ToPrevPage += [this] { PrevIndex(); };
        pageControl->SkipPageTo += [this](int id) { SkipToIndex(id); };
    }
    if (viewManager) {
        viewManager->OnPageChange += [this] { ResetRecognition(); };
        viewManager->OnPageChange += [this] { CheckForceCandidate(); };
        viewManager->OnStartAnim += [this] { isBusy = true; };
        viewManager->OnEndAnim += [this] { isBusy = false; };
    }
    if (flipBook) {
        flipBook->OnBeginFlip += [this] { isBusy = true; };
        flipBook->OnEndFlip += [this] { isBusy = false; };
    }
    if (viewManager) {
        viewManager->TakeMenuScreenShot(screenCapture);
        auto token = std::make_shared<Engine::EventToken>();
        *token = viewManager->OnEndAnim += [this, token] {
            viewManager->OnEndAnim -= *token;
            UnloadMenuScene();
        };
        viewManager->ToggleView(true);
    }
    _flipCount = 0;
    RefreshFlags();
    CheckForceCandidate();
    if (drawer) drawer->OnfinishStroke += [](const std::vector<Engine::Vector2>&) { PlayButtonSound(0); };
}

void KanjiKakuninManager::UnloadMenuScene() {
    _flow.Opened();
    PlayFlipSound();
    if (UI::GradeSelectManager* home = Engine::Singleton<UI::GradeSelectManager>::Get()) home->ToggleCamera(false);
}

void KanjiKakuninManager::Update() {
    if (viewManager && viewManager->topPanel) {
        for (int p = 0; p < static_cast<int>(_kanjiClear.size()); ++p) viewManager->topPanel->CheckCompleteIcon(p, _kanjiClear[p]);
    }
    if (!isBusy && !_isDrillOpen && Engine::Input::backKeyUp()) {
        LoadMenuScene();
        PlayButtonSound(0);
    }
}

void KanjiKakuninManager::SetData(std::vector<GradeData::KakuninData>* datas) {
    _data = datas;
    if (pageControl && _playData) pageControl->currentIndex = _review ? 0 : std::max(0, _playData->currentKanjiId());
    if (resultCheck) resultCheck->SetData(datas);
    ShowPage();
}

GradeData::KakuninData* KanjiKakuninManager::GetDataAt(int index) const {
    if (!_data) return nullptr;
    // A lesson's page index wraps round its kanji (the page control turns past either end).
    constexpr int PER_LESSON = LessonRules::KANJI_PER_LESSON;
    const int full = positionOf(_review ? index : ((index % PER_LESSON) + PER_LESSON) % PER_LESSON);
    if (full < 0 || full >= static_cast<int>(_data->size())) {
        Engine::Log::Error("No check record at position {0}", full);
        return nullptr;
    }
    return &(*_data)[full];
}

void KanjiKakuninManager::ShowPage() {
    if (_review) ShowReviewMode();
    GradeData::KakuninData* data = GetDataAt(currentIndex());
    if (viewManager && data) viewManager->SetData(*data);
}

void KanjiKakuninManager::ShowReviewMode() {
    const bool reading = gameType() == GameType::YomiGana;
    if (recog) {
        if (reading) recog->SetHiragana();
        else recog->SetKanji();
    }
    if (viewManager) viewManager->ShowMode(reading, REVIEW_TITLE, contentId());
}

int KanjiKakuninManager::DataIndex() const {
    if (!_playData) return -1;
    const auto& order = _playData->variant().GetOrderAt(_playData->currentGradeId());
    const int position = positionOf(currentIndex());
    return position >= 0 && position < static_cast<int>(order.size()) ? order[position].index : -1;
}

namespace {

bool HasEntry(const std::vector<GradeData::ForcedCandidateUseKanji>& table, int grade, int index) {
    return std::any_of(table.begin(), table.end(),
                       [&](const GradeData::ForcedCandidateUseKanji& e) { return e.grade == grade && e.kanjiId == index; });
}

}  // namespace

bool KanjiKakuninManager::CheckForceCandidateVariable() const {
    return _playData && HasEntry(_forcedCandidates, _playData->currentGradeId(), DataIndex());
}

bool KanjiKakuninManager::CheckInacurateKanji() const {
    return _playData && HasEntry(_inacurateKanji, _playData->currentGradeId(), DataIndex());
}

std::vector<std::string> KanjiKakuninManager::GetExcludedKanji() const {
    const GradeData::ForcedCandidateUseKanji* found = nullptr;
    const int grade = _playData ? _playData->currentGradeId() : -1;
    const int index = DataIndex();
    for (const auto& entry : _inacurateKanji) {
        if (entry.grade == grade && entry.kanjiId == index) found = &entry;
    }
    if (!found) {
        Engine::Log::Error("Cannot find excluded kanji");
        return {};
    }
    return found->excludedKanji;
}

void KanjiKakuninManager::CheckForceCandidate() {
    if (gameType() != GameType::KanjiKakunin) return;
    const bool forced = CheckForceCandidateVariable();
    const bool lookAlike = CheckInacurateKanji();
    _isForce = forced;
    _isInaccurate = lookAlike;
    if (recog && recog->needCandidate() != (forced || lookAlike)) {
        Engine::Log::Info("------------------------------------\nFORCING NEED CANDIDATE VARIABLE TO: {0}",
                          forced ? "True" : "False");
        recog->ForceUsingCandidate(forced || lookAlike);
    }
}

void KanjiKakuninManager::SetWrittenText(const std::string& str) {
    Engine::Log::Info("Output: {0}", str);
    if (resultCheck && resultCheck->judge()) resultCheck->judge()->CheckAnswer(str);
}

void KanjiKakuninManager::RefreshFlags() {
    _kanjiClear.assign(static_cast<size_t>(std::max(0, kanjiCount())), false);
    if (_review) {
        for (int p = 0; p < _review->size(); ++p) _kanjiClear[p] = _review->isAnswered(p);
        return;
    }
    if (!_playData) return;
    for (int p = 0; p < static_cast<int>(_kanjiClear.size()); ++p) {
        if (GradeProgress::Kanji* kanji = _playData->GetKanjiAt(contentId(), p)) _kanjiClear[p] = kanji->isCleared;
    }
}

void KanjiKakuninManager::NextKanji(bool isCorrect) {
    if (_flow.isLeaving()) return;
    // The judge stored the answer (a right one clears the kanji) with its review.
    if (_review) {
        _review->Answer(currentIndex(), isCorrect);
        RefreshFlags();
        // A wrong last answer leaves the page open with its model, and the practice drill offered,
        // until the child taps on.
        if (!isCorrect && isAllClear() && reviewFinish) {
            reviewFinish->SetActive(true);
            isBusy = false;
            return;
        }
    }
    CheckKanjiStatus(isCorrect);
}

void KanjiKakuninManager::KeepPage() {
    if (viewManager) viewManager->CancelNextKakunin();
}

void KanjiKakuninManager::FinishReview() {
    if (!_review || _isDrillOpen || !isAllClear() || !_flow.BeginCompletion()) return;
    EndReview();
}

void KanjiKakuninManager::CheckKanjiStatus(bool wasCorrect) {
    RefreshFlags();
    Engine::Log::Info("Total clear: {0}", totalClear());
    if (isAllClear()) {
        if (!_flow.BeginCompletion()) return;
        if (_review) Invoke(COMPLETE_CALL, COMPLETE_DELAY, [this] { EndReview(); });
        else Invoke(COMPLETE_CALL, COMPLETE_DELAY, [this] { DelayedCompleteDrill(); });
        return;
    }
    if (viewManager) viewManager->GoToNextKakunin(!wasCorrect);
}

void KanjiKakuninManager::DelayedCompleteDrill() { Leave(_flow.LeaveByCompletion()); }

void KanjiKakuninManager::EndReview() {
    if (reviewFinish) reviewFinish->SetActive(false);
    if (reviewEndText && _review) {
        const int right = _review->rightCount();
        reviewEndText->text =
            right > 0 ? fmt::format("{0}もん中 {1}もん できたね", _review->size(), right) : "こたえを おぼえて、また あした";
    }
    if (reviewEnd) reviewEnd->SetActive(true);
    isBusy = true;
    Invoke(COMPLETE_CALL, REVIEW_END_DELAY, [this] { DelayedCompleteDrill(); });
}

void KanjiKakuninManager::ClearKanjiStatus() {
    const int page = currentIndex();
    if (page >= 0 && page < static_cast<int>(_kanjiClear.size())) _kanjiClear[page] = false;
}

void KanjiKakuninManager::LoadMenuScene() {
    // Under the drill the check only waits: the drill's own back key and menu button close the
    // drill, and the check must not unload itself beneath it.
    if (_isDrillOpen) return;
    Leave(_flow.LeaveByChild());
}

void KanjiKakuninManager::Leave(UI::LessonDrill::LeaveOrder order) {
    if (!order.leave) return;
    CancelInvoke(COMPLETE_CALL);
    if (viewManager) viewManager->CancelNextKakunin();
    isBusy = true;
    GameSelectManager* main = Engine::Singleton<GameSelectManager>::Get();
    // A review is no lesson: it has no goal to show.
    if (order.queueGoal && !_review && main && main->goalPopup) main->goalPopup->EnQueueGoal(isAllClear());
    if (main) main->OnBackToMenu.Raise();
    StartTask(_LoadMenu());
}

Engine::Task KanjiKakuninManager::_LoadMenu() {
    if (pointerManager) pointerManager->ClearAllPointer();
    if (viewManager) viewManager->ShowSSHolder(false);
    if (UI::GradeSelectManager* home = Engine::Singleton<UI::GradeSelectManager>::Get()) home->ToggleCamera(true);
    co_await Engine::WaitSeconds(2.0 * Engine::Time::deltaTime);
    GameSelectManager* main = Engine::Singleton<GameSelectManager>::Get();
    if (main) main->SetSceneStatus(1, false);
    // A review was opened from the grade page and goes back to it, whose back key leaves for the
    // title: the page takes it once the check is gone, or a back during the slide would unload
    // the check under its own leaving.
    const bool review = _review.has_value();
    if (viewManager) {
        viewManager->OnEndAnim += [review] {
            GameSelectManager* home = Engine::Singleton<GameSelectManager>::Get();
            if (review && home) home->phase = UI::MainPagePhase::Mainpage;
            Engine::SceneManager::UnloadSceneAsync(Constant::KANJIKAKUNIN_SCENENAME);
        };
    }
    co_await Engine::WaitEndOfFrame();
    if (main && !review) main->phase = UI::MainPagePhase::KanjiSelect;
    if (viewManager) viewManager->ToggleView(false);
}

void KanjiKakuninManager::CallDrillScene() {
    // A finishing check leaves on its own in a moment; the drill would be left open over nothing.
    if (_flow.isLeaving() || _flow.phase() == UI::LessonDrill::DrillPhase::Completing || _isDrillOpen || _isDrillLoading ||
        !_playData)
        return;
    if (!Engine::Singleton<GameSelectManager>::Get()) {
        Engine::Log::Warning("The practice drill opens from the main page only; it is not open");
        return;
    }
    isBusy = true;
    _playData->SetCurrentContentId(0);
    if (_review) _playData->SetCurrentLessonId(lessonOf(currentIndex()));
    _playData->SetCurrentKanjiId(kanjiOf(currentIndex()));
    if (_review && _playData->kanjiData()) {
        // The drill pages through the whole lesson of the page's kanji, and a review loaded only
        // its own items' material: the lesson's drill material is loaded first.
        _isDrillLoading = true;
        SetInputBlocker(true);
        Engine::WeakRef<KanjiKakuninManager> self(this);
        _playData->LoadAsset(_playData->currentGradeId(), 0, _playData->currentLessonId(), {}, [self] {
            if (!self) return;
            self->_isDrillLoading = false;
            self->OpenDrill();
        });
        return;
    }
    OpenDrill();
}

void KanjiKakuninManager::OpenDrill() {
    GameSelectManager* main = Engine::Singleton<GameSelectManager>::Get();
    // Left while the lesson's material loaded.
    if (!main || _flow.isLeaving()) {
        ReinitContentId();
        return;
    }
    if (!main->LoadLessonDrillScene()) {
        Engine::Log::Warning("The practice drill could not be opened now");
        ReinitContentId();
        SetInputBlocker(false);
        isBusy = false;
        return;
    }
    _isDrillOpen = true;
    if (resultCheck) resultCheck->NoteDrillOpened();
    _isTurnHeld = viewManager && viewManager->isNextKakuninPending();
    if (_isTurnHeld) viewManager->CancelNextKakunin();
    ClearDrawer();
    ResetRecognition();
    SetInputBlocker(true);
    StartTask(WaitForDrill());
}

// The drill's controller is known only by its close event (IOnCloseScene).
Interfaces::IOnCloseScene* KanjiKakuninManager::FindDrill() {
    const auto drills = Engine::GameObject::FindObjectsOfType<Interfaces::IOnCloseScene>();
    return drills.empty() ? nullptr : drills.front();
}

Engine::Task KanjiKakuninManager::WaitForDrill() {
    // A drill scene that closes without a controller (a stand-in) still hands the check back.
    bool wasLoaded = false;
    co_await Engine::WaitUntil([&wasLoaded] {
        const bool loaded = Engine::SceneManager::GetSceneByName(Constant::LESSONDRILL_SCENENAME) != nullptr;
        wasLoaded = wasLoaded || loaded;
        return FindDrill() != nullptr || (wasLoaded && !loaded);
    });
    _onLessonDrillClosed = FindDrill();
    if (!_onLessonDrillClosed) {
        Engine::Log::Warning("The practice drill closed without its close event; the check takes over again");
        OnRenshuuClosed();
        co_return;
    }
    // The check stays drawn until the drill covers it: the drill pictures it as it opens and shows
    // that picture behind itself while it slides away again.
    auto opened = std::make_shared<Engine::EventToken>();
    *opened = _onLessonDrillClosed->OnOpenScene() += [this, opened] {
        if (_onLessonDrillClosed) _onLessonDrillClosed->OnOpenScene() -= *opened;
        ToggleCamera(false);
    };
    auto token = std::make_shared<Engine::EventToken>();
    *token = _onLessonDrillClosed->OnCloseScene() += [this, token] {
        if (_onLessonDrillClosed) _onLessonDrillClosed->OnCloseScene() -= *token;
        OnRenshuuClosed();
    };
}

void KanjiKakuninManager::OnRenshuuClosed() {
    _onLessonDrillClosed = nullptr;
    _isDrillOpen = false;
    // The home scene stays dark behind the check.
    if (UI::GradeSelectManager* home = Engine::Singleton<UI::GradeSelectManager>::Get()) home->ToggleCamera(false);
    ToggleCamera(true);
    SetInputBlocker(false);
    ReinitContentId();
    isBusy = false;
    if (std::exchange(_isTurnHeld, false) && viewManager) viewManager->GoToNextKakunin(false);
}

void KanjiKakuninManager::SetInputBlocker(bool isBlock) {
    if (resultCheck) resultCheck->SetInputBlocker(isBlock);
    if (!isBlock) {
        ResetRecognition();
        if (drawer) drawer->SwitchPointer();
    }
}

void KanjiKakuninManager::ToggleCamera(bool isActive) {
    if (canvas) canvas->SetActive(isActive);
    if (screenCapture) screenCapture->gameObject()->SetActive(isActive);
    for (Engine::UI::Camera* camera : cams) {
        if (camera) camera->SetEnabled(isActive);
    }
}

void KanjiKakuninManager::ReinitContentId() {
    if (_playData) _playData->SetCurrentContentId(contentId());
}

void KanjiKakuninManager::ClearDrawer() {
    if (drawer) drawer->ResetPointer(false);
}

void KanjiKakuninManager::ResetRecognition() {
    if (recog) recog->Clear();
}

// The page control has set the new page already: show it and count the turn.
void KanjiKakuninManager::NextIndex() {
    ShowPage();
    CountFlipPage();
}

void KanjiKakuninManager::PrevIndex() { NextIndex(); }

void KanjiKakuninManager::SkipToIndex(int) { NextIndex(); }

void KanjiKakuninManager::CountFlipPage() {
    const int before = _flipCount++;
    if (before % 2 == 1) {
        if (auto* collector = Managers::GarbageCollectorManager::instance()) collector->CollectGarbage();
    }
}

}  // namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame
