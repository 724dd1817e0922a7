#include "app/check/ResultCheckManager.h"

#include "app/check/KakuninTextParent.h"
#include "app/check/KanjiKakuninManager.h"
#include "app/check/View/CheckPictures.h"
#include "app/check/View/KanjiKakuninViewManager.h"
#include "app/check/View/ResultMark.h"
#include "app/check/CheckSounds.h"
#include "app/handwrite/KakuninDrawer.h"
#include "app/handwrite/PointerManager.h"
#include "app/handwrite/Recognition.h"
#include "app/menu/PageControl.h"
#include "app/menu/TopButtonManager.h"
#include "app/progress/Constant.h"
#include "app/progress/PlayDataManager.h"
#include "app/progress/ScreenshotHandler.h"
#include "app/review/ReviewService.h"
#include "engine/core/Time.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame {

using Utilities::Constant;

namespace {

void SetActive(Engine::GameObject* object, bool isActive) {
    if (object) object->SetActive(isActive);
}

}  // namespace

void ResultCheckManager::Start() {
    _playData = Managers::PlayDataManager::instance();
    if (!pointerManager && drawer) pointerManager = drawer->_pointer();
    SetActive(kotaeParent, false);
    SetActive(wrongAnswerText, false);
    SetActive(wrongSprite, false);
    SetActive(correctSprite, false);
    if (wrongAnim) wrongAnim->Hide();
    if (correctAnim) correctAnim->Hide();
    if (!recog) {
        Engine::Log::Error("The check has no recognizer front: nothing can be judged");
        return;
    }
    _judge = std::make_unique<KakuninJudge>(*recog);
    _judge->OnDoneChecking += [this](const KanjiJudged& judged) { DoneCheck(judged); };
    _judge->OnDoneYomiChecking += [this](const ReadingJudged& judged) { DoneYomiCheck(judged); };
    _judge->OnYomiCharacterJudged += [this](const ReadingCharacterJudged& judged) {
        if (textParent) textParent->SetYomi(judged.reading, judged.character, judged.shown);
    };
    _judge->OnYomiCharacterErased += [this](const ReadingCharacterErased& erased) {
        if (textParent) textParent->RemoveYomi(erased.reading, erased.character);
    };
    _judge->OnExpectedStrokes += [this](int strokes) {
        if (drawer) drawer->SetCurrentAnswerTotalStroke(strokes);
    };
    _judge->OnClearWriting += [this] { ResetRecognitionData(); };
    _judge->OnInputBlocker += [this](bool isBlocked) { SetActive(inputblocker, isBlocked); };
    if (drawer) _strokeToken = drawer->OnfinishStroke += [this](const std::vector<Engine::Vector2>&) { ++_sentStrokes; };
    // The image store shows kept pictures only once their size is known: measured here once.
    if (screenshot) screenshot->GetTextureSize();
    if (screenshot) _cropToken = screenshot->OnDoneCrop += [this](const Screenshot::Capture& picture) { OnDoneTakeScreenshot(picture); };
    if (viewManager) viewManager->OnPageChange += [this] { CheckStatus(); };
    if (textParent) textParent->OnDoneAnimating += [this] { _judge->OnAnswerAnimationDone(); };
}

void ResultCheckManager::OnDestroy() {
    if (drawer) drawer->OnfinishStroke -= _strokeToken;
    if (screenshot) screenshot->OnDoneCrop -= _cropToken;
}

void ResultCheckManager::Update() {
    if (!_judge || !isReading() || !textParent) return;
    textParent->CheckActiveYomi(_judge->cursor().reading, _judge->cursor().character);
}

bool ResultCheckManager::isReading() const {
    return kakuninManager && kakuninManager->gameType() == GameType::YomiGana;
}

int ResultCheckManager::contentId() const { return kakuninManager ? kakuninManager->contentId() : -1; }

int ResultCheckManager::fullKanjiId() const {
    const int page = pageControl ? pageControl->currentIndex : 0;
    if (kakuninManager) return kakuninManager->positionOf(page);
    return page + (_playData ? _playData->currentLessonId() * 10 : 0);
}

void ResultCheckManager::SetData(std::vector<GradeData::KakuninData>* datas) {
    _datas = datas;
    if (GradeData::KakuninData* data = currentData()) View::ShowAsset(kotaeImg, data->kanjiSprite, data->name, "model kanji");
}

GradeData::KakuninData* ResultCheckManager::currentData() const {
    const int index = fullKanjiId();
    if (!_datas || index < 0 || index >= static_cast<int>(_datas->size())) return nullptr;
    return &(*_datas)[index];
}

void ResultCheckManager::CheckStatus() {
    if (!_judge || !_playData || !kakuninManager) return;
    ResetRecognitionData();
    SetActive(wrongAnswerText, false);
    _awaitingCapture = false;
    GradeData::KakuninData* data = currentData();
    const int page = pageControl ? pageControl->currentIndex : 0;
    bool isCleared = false;
    int tries = 0;
    if (!data || !kakuninManager->PageProgress(page, isCleared, tries)) {
        Engine::Log::Error("No check record or kanji for page {0} of lesson {1}: the page cannot be judged", page,
                           _playData->currentLessonId());
        SetActive(inputblocker, true);
        return;
    }
    const int grade = _playData->currentGradeId();
    int strokes = 0;
    const auto& order = _playData->variant().GetOrderAt(grade);
    if (fullKanjiId() >= 0 && fullKanjiId() < static_cast<int>(order.size())) {
        const int index = order[fullKanjiId()].index;
        const auto& table = Constant::KANJI_TOTAL_STROKES[grade];
        if (index >= 0 && index < static_cast<int>(table.size())) strokes = table[index];
    }
    _judge->SetUpPage(isReading() ? KakuninJudge::Mode::Reading : KakuninJudge::Mode::Kanji, *data, isCleared, tries,
                      strokes);
    View::ShowAsset(kotaeImg, data->kanjiSprite, data->name, "model kanji");
    if (wrongAnim) wrongAnim->Hide();
    if (correctAnim) correctAnim->Hide();
    ShowKanjiMarks(isCleared, tries);
    _attempt.Begin(Engine::Time::time, tries > 0);
}

GradeProgress::KanjiAddress ResultCheckManager::PageAddress() const {
    return {_playData->currentGradeId(), contentId(), _playData->currentLessonId(), pageControl ? pageControl->currentIndex : 0};
}

void ResultCheckManager::RecordAnswer(bool isCorrect, int triesToStore) {
    Review::ReviewService::ProgressChange change;
    const bool inReview = kakuninManager && kakuninManager->review();
    if (_playData && !inReview && (isCorrect || triesToStore >= 0)) {
        change = [this, at = PageAddress(), isCorrect, triesToStore](const GradeProgress::AlongsideWrites& review) {
            GradeProgress::ProgressRepository& progress = _playData->progress();
            return isCorrect ? progress.SetCleared(at, true, review) : progress.RecordTries(at, triesToStore, review);
        };
    }
    GradeData::KakuninData* data = currentData();
    if (!data) {
        if (change) change({});
        return;
    }
    const std::optional<bool> inOrder = !isReading() && recog ? recog->strokeOrderMatched() : std::nullopt;
    Review::ReviewService::RecordAnswer(data->name, isReading() ? Review::ItemKind::Reading : Review::ItemKind::Writing,
                                        _attempt.Judge(isCorrect, Engine::Time::time, inOrder), change);
}

void ResultCheckManager::ShowKanjiMarks(bool isCleared, int tries) {
    const bool kanjiCheck = !isReading();
    SetActive(kotaeParent, kanjiCheck && isCleared);
    SetActive(correctSprite, kanjiCheck && isCleared);
    if (kanjiCheck && textParent) textParent->ShowKanjiAnswer(isCleared);
    SetActive(wrongSprite, kanjiCheck && tries > 0 && !isCleared);
}

void ResultCheckManager::Recognize() {
    if (!_judge || !kakuninManager) return;
    KakuninJudge::WrittenAnswer answer;
    answer.strokesWritten = drawer ? drawer->totalStroke() : 0;
    answer.hasInk = _sentStrokes > 0;
    answer.isForceCandidate = kakuninManager->isForceCandidate();
    answer.isInaccurate = kakuninManager->isInacurate();
    if (!isReading() && (answer.isForceCandidate || answer.isInaccurate)) answer.lookAlikes = kakuninManager->GetExcludedKanji();
    _judge->Recognize(answer);
}

void ResultCheckManager::DoneCheck(const KanjiJudged& judged) {
    _isCorrect = judged.isCorrect;
    RecordAnswer(judged.isCorrect, judged.isCorrect ? -1 : judged.triesToStore);
    if (!judged.isCorrect) ShowNote(WRONG_NOTE);
    PlayCorrectSound(judged.isCorrect);
    if (kakuninManager) kakuninManager->isBusy = true;
    _awaitingCapture = true;
    if (screenshot) {
        screenshot->TakeScreenShot();
    } else {
        OnDoneTakeScreenshot(nullptr);
    }
}

void ResultCheckManager::OnDoneTakeScreenshot(const Screenshot::Capture&) {
    if (!_awaitingCapture) return;
    _awaitingCapture = false;
    if (View::ResultMark* mark = _isCorrect ? correctAnim : wrongAnim) mark->Play();
    SetActive(kotaeParent, true);
    if (_isCorrect && textParent) textParent->ShowKanjiAnswer(true);
    if (topManager) topManager->SetActiveButtons(false);
    const bool isCorrect = _isCorrect;
    _isCorrect = false;
    OnKanjiJudged.Raise(isCorrect);
    if (kakuninManager) kakuninManager->NextKanji(isCorrect);
}

void ResultCheckManager::DoneYomiCheck(const ReadingJudged& judged) {
    PlayCorrectSound(judged.isCorrect);
    if (textParent) textParent->CheckAnswer(judged.reading, judged.isCorrect);
    if (!judged.isCorrect) {
        RecordAnswer(false, judged.triesToStore);
        // In a review a wrong reading answers the page.
        if (kakuninManager && kakuninManager->review()) kakuninManager->NextKanji(false);
        return;
    }
    if (judged.isPageDone) {
        RecordAnswer(true, -1);
        ShowNote(DONE_NOTE);
        if (kakuninManager) kakuninManager->NextKanji(true);
    }
}

void ResultCheckManager::ShowNote(const char* note) {
    if (!wrongAnswerText) return;
    if (auto* text = wrongAnswerText->GetComponent<Engine::UI::Text>()) text->text = note;
    wrongAnswerText->SetActive(true);
}

void ResultCheckManager::StoreTries(int tries) {
    // A review leaves the lessons' try counts as they are.
    if (!_playData || tries < 0 || (kakuninManager && kakuninManager->review())) return;
    const int page = pageControl ? pageControl->currentIndex : 0;
    _playData->progress().RecordTries({_playData->currentGradeId(), contentId(), _playData->currentLessonId(), page}, tries);
}

bool ResultCheckManager::ResetStatus(bool isClearProgress) {
    if (!_judge) return false;
    const bool pending = drawer && drawer->isInputting();
    if (!_judge->ResetStatus(isClearProgress, pending)) return false;
    _isCorrect = false;
    _awaitingCapture = false;
    if (isReading()) {
        if (textParent) textParent->RemoveAllYomi();
    } else {
        SetActive(kotaeParent, false);
        if (textParent) textParent->ShowKanjiAnswer(false);
        if (wrongAnim) wrongAnim->Hide();
        if (correctAnim) correctAnim->Hide();
        SetActive(wrongSprite, false);
        SetActive(correctSprite, false);
    }
    SetActive(wrongAnswerText, false);
    StoreTries(0);
    if (kakuninManager) kakuninManager->ClearKanjiStatus();
    if (_playData) _playData->SetKanjiAsClear(pageControl ? pageControl->currentIndex : 0, false);
    return true;
}

void ResultCheckManager::RemoveLastYomiKanji() {
    if (_judge) _judge->RemoveLastYomiKanji();
}

void ResultCheckManager::Erase() {
    if (_judge) _judge->Erase(drawer && drawer->isInputting());
}

void ResultCheckManager::ResetRecognitionData() {
    if (recog) recog->Clear();
    if (pointerManager) pointerManager->ClearAllPointer();
    if (drawer) drawer->ResetPointer(false);
    _sentStrokes = 0;
}

void ResultCheckManager::SetInputBlocker(bool isActive) {
    if (_judge) _judge->SetInputBlocked(isActive);
}

}  // namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame
