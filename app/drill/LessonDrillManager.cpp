#include "app/drill/LessonDrillManager.h"

#include <fmt/format.h>

#include "app/drill/JapaneseTextParent.h"
#include "app/drill/LessonDrillViewManager.h"
#include "app/drill/LessonRules.h"
#include "app/drill/SoundManager.h"
#include "app/handwrite/RenshuuDrawer.h"
#include "app/menu/FlipBookEffect.h"
#include "app/menu/GameSelectManager.h"
#include "app/menu/GarbageCollectorManager.h"
#include "app/menu/GoalPopupManager.h"
#include "app/menu/GradeSelectManager.h"
#include "app/menu/PageControl.h"
#include "app/menu/TopButtonManager.h"
#include "app/progress/Constant.h"
#include "app/progress/PlayDataManager.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "engine/core/Wait.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"

namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill {

using Utilities::Constant;

namespace {
constexpr const char* COMPLETE_DRILL = "DelayedCompleteDrill";
// The practice content of the progress tree.
constexpr int RENSHUU_CONTENT = 0;
}  // namespace

LessonDrillManager* LessonDrillManager::instance() { return Engine::Singleton<LessonDrillManager>::GetOrWarn(); }

void LessonDrillManager::Awake() {
    Engine::Singleton<LessonDrillManager>::Set(this);
    _playData = Managers::PlayDataManager::instance();
    isBusy = true;
}

void LessonDrillManager::Start() { StartTask(Opening()); }

int LessonDrillManager::currentIndex() const { return pageControl ? pageControl->currentIndex : 0; }

int LessonDrillManager::lessonId() const { return _playData ? _playData->currentLessonId() : 0; }

int LessonDrillManager::kanjiCount() const {
    if (!_playData || !_playData->currentGrades()) return 0;
    const auto& lessons = _playData->currentGrades()->contents[RENSHUU_CONTENT].lessons;
    const int lesson = lessonId();
    if (lesson < 0 || lesson >= static_cast<int>(lessons.size())) return 0;
    return static_cast<int>(lessons[static_cast<size_t>(lesson)].kanjis.size());
}

int LessonDrillManager::totalClear() const { return LessonRules::TotalClear(_kanjiClear, kanjiCount()); }

bool LessonDrillManager::isAllClear() const { return LessonRules::IsAllClear(_kanjiClear); }

bool LessonDrillManager::currentKanjiClearStatus() const {
    const int index = currentIndex();
    return index >= 0 && index < static_cast<int>(_kanjiClear.size()) && _kanjiClear[static_cast<size_t>(index)];
}

const GradeData::LessonDrillData* LessonDrillManager::GetDataAt(int index) const {
    const int position = index + lessonId() * LessonRules::KANJI_PER_LESSON;
    if (!_data || index < 0 || position < 0 || position >= static_cast<int>(_data->size())) {
        Engine::Log::Error("There is no drill record for kanji {0} of lesson {1}", index, lessonId());
        return nullptr;
    }
    return &(*_data)[static_cast<size_t>(position)];
}

void LessonDrillManager::SetData(const std::vector<GradeData::LessonDrillData>* datas) {
    _data = datas;
    if (pageControl && _playData) pageControl->currentIndex = std::max(0, _playData->currentKanjiId());
    if (viewManager) {
        if (const GradeData::LessonDrillData* data = GetDataAt(currentIndex())) viewManager->SetData(*data);
    }
    SetKanjiStrokes();
}

void LessonDrillManager::RefreshClearList() {
    const int grade = _playData->currentGradeId();
    const int length = LessonRules::ClearListLength(grade, lessonId(), static_cast<int>(Constant::KANJI_SAMPLE[grade].size()));
    _kanjiClear.assign(static_cast<size_t>(std::max(0, length)), false);
    for (int i = 0; i < length; ++i) {
        if (GradeProgress::Kanji* kanji = _playData->GetKanjiAt(RENSHUU_CONTENT, lessonId(), i)) {
            _kanjiClear[static_cast<size_t>(i)] = kanji->isCleared;
        }
    }
}

Engine::Task LessonDrillManager::Opening() {
    if (!flipbook && viewManager && viewManager->topManager) flipbook = viewManager->topManager->flipBook;
    if (!_data && _playData) SetData(_playData->currentData());
    co_await Engine::WaitUntil([this] { return !viewManager || viewManager->hasInitialized; });

    _flipCount = 0;
    if (pageControl) {
        pageControl->kanjiCounter = this;
        pageControl->ToNextPage += [this] { NextIndex(); };
        pageControl->ToPrevPage += [this] { PrevIndex(); };
        pageControl->SkipPageTo += [this](int id) { SkipToIndex(id); };
    }
    if (viewManager) {
        viewManager->TakeMenuScreenShot(screenCapture);
        _unloadToken = viewManager->OnEndAnim.Subscribe([this] { UnloadMenuScene(); });
        viewManager->OnStartAnim += [this] { isBusy = true; };
        viewManager->OnEndAnim += [this] { isBusy = _flow.isLeaving(); };
        viewManager->ToggleView(true);
    }
    if (japParent) japParent->PlaySampleSound();
    Managers::SoundManager::instance()->FlipBookSFX();
    if (flipbook) {
        flipbook->OnBeginFlip += [this] { isBusy = true; };
        flipbook->OnEndFlip += [this] { isBusy = _flow.isLeaving(); };
    }

    RefreshClearList();
    Engine::Log::Info("Total clear: {0}", totalClear());
    OnClearGame += [this] { CheckKanjiStatus(); };
}

void LessonDrillManager::UnloadMenuScene() {
    if (viewManager) viewManager->OnEndAnim.Unsubscribe(_unloadToken);
    _flow.Opened();
    isBusy = false;
    if (GradeSelectManager* home = GradeSelectManager::instance()) home->ToggleCamera(false);
    OnSceneOpened.Raise();
}

void LessonDrillManager::Update() {
    if (viewManager && viewManager->topManager) {
        for (size_t i = 0; i < _kanjiClear.size(); ++i) viewManager->topManager->CheckCompleteIcon(static_cast<int>(i), _kanjiClear[i]);
    }
    if (!isBusy && Engine::Input::backKeyUp()) {
        Managers::SoundManager::instance()->PlayButtonSFX(0);
        LoadMenuScene();
        ClearDrawer();
    }
}

void LessonDrillManager::NextIndex() { OnPageChanged(); }
void LessonDrillManager::PrevIndex() { OnPageChanged(); }
void LessonDrillManager::SkipToIndex(int) { OnPageChanged(); }

void LessonDrillManager::OnPageChanged() {
    if (!_playData) return;
    GradeProgress::Kanji* kanji = _playData->GetKanjiAt(RENSHUU_CONTENT, lessonId(), currentIndex());
    if (viewManager) {
        if (const GradeData::LessonDrillData* data = GetDataAt(currentIndex())) viewManager->SetData(*data);
        if (kanji && kanji->totalClear <= 0 && !_playData->currentSettingData().skipIntro()) viewManager->SwitchToIntroMode(true);
    }
    CountFlipPage();
    SetKanjiStrokes();
    ResetAndPlaySample();
}

void LessonDrillManager::CountFlipPage() {
    if (_flipCount++ % 2 == 1) Managers::GarbageCollectorManager::Collect();
}

void LessonDrillManager::ResetAndPlaySample() {
    if (!japParent) return;
    japParent->StopSampleSound();
    japParent->PlaySampleSound();
}

void LessonDrillManager::SetKanjiStrokes() {
    if (!viewManager || !_playData) return;
    const int grade = _playData->currentGradeId();
    const int position = currentIndex() + lessonId() * LessonRules::KANJI_PER_LESSON;
    const auto& order = _playData->variant().GetOrderAt(grade);
    const auto& strokes = Constant::KANJI_TOTAL_STROKES[grade];
    if (position < 0 || position >= static_cast<int>(order.size())) {
        Engine::Log::Error("There is no kanji at position {0} of the order of grade {1}", position, grade);
        return;
    }
    const int index = order[static_cast<size_t>(position)].index;
    const int count = index >= 0 && index < static_cast<int>(strokes.size()) ? strokes[static_cast<size_t>(index)] : 0;
    viewManager->SetKanjiStrokes(std::to_string(LessonRules::ShownStrokeCount(count)));
}

GradeProgress::KanjiAddress LessonDrillManager::AddressOf(int kanji) const {
    return {_playData->currentGradeId(), _playData->currentContentId(), lessonId(), kanji};
}

void LessonDrillManager::SaveWrittenData(Utilities::SaveData::HandwritingImage txt, int kanji, int kanjiTry, bool strokeGiven) {
    if (_playData) _playData->progress().RecordPass(AddressOf(kanji), kanjiTry, std::move(txt), strokeGiven);
}

void LessonDrillManager::TakeBackPass(int kanji, int kanjiTry) {
    if (_playData) _playData->progress().TakeBackPass(AddressOf(kanji), kanjiTry);
}

void LessonDrillManager::ClearKanji() {
    if (!_playData) return;
    const int index = currentIndex();
    const GradeProgress::KanjiAddress at = AddressOf(index);
    if (!_playData->progress().KanjiAt(at)) return;
    // A failed save is logged by the store; the flag is off in memory all the same.
    _playData->progress().SetCleared(at, false);
    Engine::Log::Info("Kanji {0} of lesson {1} is no longer cleared", index, lessonId());
    if (index >= 0 && index < static_cast<int>(_kanjiClear.size())) _kanjiClear[static_cast<size_t>(index)] = false;
}

void LessonDrillManager::CheckKanjiStatus() {
    RefreshClearList();
    if (!isAllClear() || !_flow.BeginCompletion()) return;
    if (viewManager) viewManager->PlayHanamaruAnimation();
    Invoke(COMPLETE_DRILL, COMPLETE_DELAY, [this] { DelayedCompleteDrill(); });
}

void LessonDrillManager::DelayedCompleteDrill() { Leave(_flow.LeaveByCompletion()); }

void LessonDrillManager::ClearDrawer() {
    if (drawer) drawer->ResetPointer(false);
}

void LessonDrillManager::LoadMenuScene() { Leave(_flow.LeaveByChild()); }

void LessonDrillManager::Leave(LeaveOrder order) {
    if (!order.leave) return;
    CancelInvoke(COMPLETE_DRILL);
    isBusy = true;
    GameSelectManager* main = GameSelectManager::instance();
    if (order.queueGoal) QueueGoal();
    if (main) main->OnBackToMenu.Raise();
    StartTask(_LoadMenu());
}

void LessonDrillManager::QueueGoal() {
    Engine::Log::Info("Lesson {0} is complete: the goal popup is queued", lessonId() + 1);
    if (GoalPopupManager* goal = GoalPopupManager::instance()) goal->EnQueueGoal(isAllClear());
}

Engine::Task LessonDrillManager::_LoadMenu() {
    GameSelectManager* main = GameSelectManager::instance();
    const bool overCheck = main && main->isKakuninActive;
    // Over the kanji check its page shows behind the slide as pictured; the home page draws itself.
    if (viewManager) viewManager->ShowSSHolder(overCheck);
    if (!overCheck) {
        if (GradeSelectManager* home = GradeSelectManager::instance()) home->ToggleCamera(true);
    }
    if (viewManager) {
        viewManager->OnEndAnim += [] {
            if (GameSelectManager* game = GameSelectManager::instance()) game->SetSceneStatus(0, false);
            Engine::SceneManager::UnloadSceneAsync(Constant::LESSONDRILL_SCENENAME);
        };
    }
    co_await Engine::WaitEndOfFrame();
    if (viewManager) viewManager->ToggleView(false);
}

}  // namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill
