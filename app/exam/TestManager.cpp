#include "app/exam/TestManager.h"

#include <ctime>

#include "app/check/AnswerJudge.h"
#include "app/drill/SoundManager.h"
#include "app/exam/ExamJapaneseText.h"
#include "app/exam/ScoreViewGroup.h"
#include "app/exam/TestModeViewManager.h"
#include "app/handwrite/ExamDrawer.h"
#include "app/handwrite/PointerManager.h"
#include "app/handwrite/Recognition.h"
#include "app/menu/FlipBookEffect.h"
#include "app/menu/GameSelectManager.h"
#include "app/menu/GameType.h"
#include "app/menu/GarbageCollectorManager.h"
#include "app/menu/GradeSelectManager.h"
#include "app/menu/PageControl.h"
#include "app/menu/TopButtonManager.h"
#include "app/progress/Constant.h"
#include "app/progress/PlayDataManager.h"
#include "app/review/ReviewService.h"
#include "app/content/KanjiData.h"
#include "engine/core/EventToken.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"

namespace Tarvesk::Omblen::Stelvane::UI::TestMode {

using KanjiKakuninGame::AnswerJudge;
using Managers::PlayDataManager;
using Utilities::Constant;

namespace {

TestManager* _instance = nullptr;

// Memory is given back when the next problem's place in its half is a multiple of three.
constexpr int COLLECT_EVERY = 3;

std::chrono::year_month_day Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::year{local.tm_year + 1900} / std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)} /
           std::chrono::day{static_cast<unsigned>(local.tm_mday)};
}

void PlayButtonSound() {
    if (auto* sound = Managers::SoundManager::instance()) sound->PlayButtonSFX(0);
}

}  // namespace

TestManager* TestManager::instance() {
    if (!_instance) Engine::Log::Warning("This component haven't initiated.");
    return _instance;
}

void TestManager::Awake() { _instance = this; }

void TestManager::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

int TestManager::kanjiCount() const {
    Managers::PlayDataManager* play = PlayDataManager::instance();
    GradeProgress::Grade* grade = play ? play->currentGrades() : nullptr;
    const size_t kind = _isTsuika ? 1 : 0;
    if (!grade || grade->examContents.size() <= kind) return 0;
    return static_cast<int>(grade->examContents[kind].exams.size());
}

bool TestManager::flippingPage() const { return flipBook && flipBook->flippingPage(); }

void TestManager::Start() { StartTask(_Init()); }

std::string TestManager::TakeRecord() {
    PlayDataManager* play = PlayDataManager::instance();
    _isTsuika = play->currentContentId() == static_cast<int>(GameType::Tsuika);
    GradeProgress::Grade* grade = play->currentGrades();
    const size_t kind = _isTsuika ? 1 : 0;
    if (!grade || grade->examContents.size() <= kind) return "there are no test records for the grade";
    std::vector<GradeProgress::Exam>& exams = grade->examContents[kind].exams;
    const int lesson = play->currentLessonId();
    if (lesson < 0 || lesson >= static_cast<int>(exams.size())) {
        return fmt::format("lesson {0} has no test (the grade has tests for lessons 0–{1})", lesson,
                           static_cast<int>(exams.size()) - 1);
    }
    auto problems = play->GetExamData(_isTsuika);
    if (!problems) return "the problems are not loaded";
    if (std::string fault = TestFlow::Validate(*problems); !fault.empty()) return fault;
    Engine::Log::Info("Test record: {0}, order under \"{1}\"", exams[lesson].pinnedStatusKey(), exams[lesson].keyRandom());
    _flow.emplace(exams[lesson], std::move(*problems));
    // Every answer is a review of its item, stored as one operation with the answer.
    _flow->SetRecorder([this](const TestFlow::Problem& problem, bool isCorrect, bool isSkip, const TestFlow::AnswerStore& store) {
        RecordWithReview(problem, isCorrect, isSkip, store);
    });
    return {};
}

Engine::Task TestManager::_Init() {
    if (const std::string fault = TakeRecord(); !fault.empty()) {
        Engine::Log::Error("The test cannot start: {0}; back to the menu", fault);
        LoadMenuScene();
        co_return;
    }
    co_await Engine::WaitUntil([this] { return viewManager->hasInitialized; });
    StartAttempt();
    if (recog) recog->OnRecognizeHandWrite += [this](std::string text) { GetHandwrite(text); };
    if (drawer) drawer->OnfinishStroke += [](const std::vector<Engine::Vector2>&) { PlayButtonSound(); };
    if (pageControl) pageControl->ToNextPage += [this] { NextIndex(); };
    if (flipBook) {
        flipBook->OnEndFlip += [this] {
            if (_flow && _flow->phase() == TestFlow::Phase::Answering) viewManager->SetSkipInteractable(true);
        };
    }
    auto opened = std::make_shared<Engine::EventToken>();
    *opened = viewManager->OnEndAnim += [this, opened] {
        viewManager->OnEndAnim -= *opened;
        if (GradeSelectManager* home = GradeSelectManager::instance()) home->ToggleCamera(false);
        Engine::Log::Info("TEST PAGE CLOSED");
        if (topPanel) topPanel->PlayFlipSFX();
        ResetRecognitionData();
    };
    viewManager->TakeMenuScreenShot(screenCapture);
    viewManager->ToggleView(true);
    _hasInitialized = true;
}

void TestManager::StartAttempt() {
    _flow->Start(Today());
    if (viewManager->scoreView) viewManager->scoreView->InitScoreviewBoard(_flow->RecordedAnswers());
    ShowProblem();
}

void TestManager::ShowProblem() {
    const TestFlow::Problem& problem = _flow->problem();
    const GradeData::ExamDataGroup& pair = _flow->pair();
    viewManager->SetProblem(problem.isReading() ? pair.yomiData->sample : pair.kanjiData->sample,
                            pair.kanjiData->kanjiSprite, problem.number(),
                            static_cast<int>(_flow->readingCharacters().size()), _flow->isPinned());
    if (!problem.isReading() && viewManager->japText) viewManager->japText->SetAnswered(pair.kanjiData->answered);
    ChangeFormatExam(problem.isReading() ? RecognitionFormat::Hiragana : RecognitionFormat::Kanji);
    CheckForceCandidate();
    SetExpectedStrokes();
    viewManager->SetSkipInteractable(true);
    _attempt.Begin(Engine::Time::time, false);
}

void TestManager::RecordWithReview(const TestFlow::Problem& problem, bool isCorrect, bool isSkip,
                                   const TestFlow::AnswerStore& store) {
    const bool reading = problem.isReading();
    const std::optional<bool> inOrder = !reading && !isSkip && recog ? recog->strokeOrderMatched() : std::nullopt;
    Review::JudgedAnswer judged = _attempt.Judge(isCorrect, Engine::Time::time, inOrder);
    judged.skipped = isSkip;
    Review::ReviewService::RecordAnswer(_flow->kanji(), reading ? Review::ItemKind::Reading : Review::ItemKind::Writing,
                                        judged, store);
}

void TestManager::ChangeFormatExam(RecognitionFormat format) {
    recogFormat = format;
    if (recog) {
        if (format == RecognitionFormat::Hiragana) {
            recog->SetHiragana();
        } else {
            recog->SetKanji();
        }
    }
    OnFormatChange.Raise(format);
}

void TestManager::CheckForceCandidate() {
    _isForce = false;
    if (_flow->isReadingHalf()) return;
    PlayDataManager* play = PlayDataManager::instance();
    const int grade = play->currentGradeId();
    const auto& order = play->variant().GetOrderAt(grade);
    const size_t kanjiIndex = static_cast<size_t>(play->currentLessonId()) * TestFlow::PROBLEMS_PER_HALF +
                              static_cast<size_t>(_flow->problem().position);
    if (kanjiIndex < order.size() && play->kanjiData()) {
        for (const auto& entry : play->kanjiData()->forcedCandidateUseKanjiData) {
            if (entry.grade == grade && entry.kanjiId == order[kanjiIndex].index) _isForce = true;
        }
    }
    if (!recog) return;
    if (recog->needCandidate() != _isForce) {
        Engine::Log::Info("------------------------------------\nFORCING NEED CANDIDATE VARIABLE TO: {0}", _isForce);
    }
    recog->ForceUsingCandidate(_isForce);
}

void TestManager::SetExpectedStrokes() {
    if (!drawer) return;
    if (_flow->isReadingHalf()) {
        const auto& reading = _flow->readingCharacters();
        const int cursor = _flow->yomiCounter();
        if (cursor < static_cast<int>(reading.size())) drawer->SetCurrentAnswerTotalStroke(Constant::GetTotalStroke(reading[cursor]));
        return;
    }
    PlayDataManager* play = PlayDataManager::instance();
    const int grade = play->currentGradeId();
    const auto& order = play->variant().GetOrderAt(grade);
    const size_t kanjiIndex = static_cast<size_t>(play->currentLessonId()) * TestFlow::PROBLEMS_PER_HALF +
                              static_cast<size_t>(_flow->problem().position);
    int strokes = 0;
    if (kanjiIndex < order.size() && grade >= 0 && grade < Constant::TOTAL_GRADE) {
        const auto& counts = Constant::KANJI_TOTAL_STROKES[grade];
        const int index = order[kanjiIndex].index;
        if (index >= 0 && index < static_cast<int>(counts.size())) strokes = counts[index];
    }
    drawer->SetCurrentAnswerTotalStroke(strokes);
}

void TestManager::Recognize() {
    if (!_flow || _isLeaving || _flow->phase() != TestFlow::Phase::Answering) {
        // Writing during an answer's feedback is not judged.
        ResetRecognitionData();
        return;
    }
    if (drawer && drawer->sentStroke() == 0) {
        // A stray tap or a scribble too small: nothing reached the recognizer, nothing is judged.
        Engine::Log::Info("Nothing was written; the answer waits");
        ResetRecognitionData();
        return;
    }
    recog->recognize();
    const std::string candidates = recog->GetCandidateResults();
    if (_flow->isReadingHalf()) {
        const std::string& expected = _flow->readingCharacters()[_flow->yomiCounter()];
        const auto judgement = AnswerJudge::JudgeReading(candidates, expected, drawer->totalStroke(),
                                                        Constant::GetTotalStroke(expected));
        if (!judgement.isJudged) Engine::Log::Warning("candidate is empty: {0}", candidates);
        Engine::Log::Info("Candidate: {0}", candidates);
        const auto character = _flow->AnswerCharacter(judgement.isJudged && judgement.isCorrect);
        Engine::Log::Info("Done!\nGo to next yomigana...");
        ResetRecognitionData();
        if (!character) return;
        const std::string shown = judgement.isJudged ? judgement.shown : "？";
        viewManager->japText->SetYomiChar(shown, character->index);
        OnYomiAnswered.Raise(shown, character->index);
        if (character->answer) {
            viewManager->japText->SetActiveCell(-1);
            AfterAnswer(*character->answer);
        } else {
            viewManager->japText->SetActiveCell(_flow->yomiCounter());
            SetExpectedStrokes();
        }
        return;
    }
    if (!_isForce) return;  // the recognizer's text event brings the direct result
    // Tests have no look-alike table: the stroke counts decide only a short writing.
    const auto judgement = AnswerJudge::JudgeKanji(candidates, _flow->kanji(), {}, false, drawer->totalStroke(),
                                                   drawer->currentAnswerTotalStroke());
    Engine::Log::Info("Candidate: {0}", candidates);
    if (!judgement.isJudged) {
        // Left on the surface: the child can go on writing or erase it.
        Engine::Log::Warning("candidate is empty: {0}", candidates);
        return;
    }
    JudgeKanji(judgement.isCorrect);
}

void TestManager::GetHandwrite(const std::string& answer) {
    if (!_flow || _isLeaving || _isForce || _flow->isReadingHalf() || _flow->phase() != TestFlow::Phase::Answering) return;
    if (answer.empty()) {
        Engine::Log::Warning("Nothing was recognized in the writing; it stays for the child to go on or erase");
        return;
    }
    JudgeKanji(AnswerJudge::JudgeDirect(answer, _flow->kanji(), drawer ? drawer->totalStroke() : 0,
                                        drawer ? drawer->currentAnswerTotalStroke() : 0));
}

void TestManager::JudgeKanji(bool isCorrect) {
    if (const auto answer = _flow->AnswerKanji(isCorrect)) AfterAnswer(*answer);
}

void TestManager::AfterAnswer(const TestFlow::Answer& answer) {
    OnDoneCheckAnswer.Raise(answer);
    viewManager->ShowAnswer(answer.problem.isReading(), answer.isCorrect);
    if (!answer.isSkip) {
        if (auto* sound = Managers::SoundManager::instance()) sound->PlayCorrectSound(answer.isCorrect);
    }
    if (answer.isLast) {
        viewManager->SetSkipVisible(false);
        const TestFlow::Result result = _flow->GetResult();
        viewManager->InitResultView(result.score, result.date, result.wrongKanji, result.wrongYomi);
        viewManager->CallResult();
        return;
    }
    if ((answer.problem.answerIndex + 1) % TestFlow::PROBLEMS_PER_HALF % COLLECT_EVERY == 0) {
        Managers::GarbageCollectorManager::Collect();
    }
    const bool isWrongKanji = !answer.problem.isReading() && !answer.isCorrect;
    viewManager->DelayedNextProblem(answer.isSkip, isWrongKanji, [this] {
        if (_isLeaving) return;
        // The page turn shows the next problem; without a turn (no bar, or one already turning)
        // the problem changes at once.
        if (topPanel) topPanel->NextClicked();
        if (!topPanel || !topPanel->isTurning()) NextIndex();
    });
}

void TestManager::NextIndex() {
    if (_flow && _flow->NextProblem()) ShowProblem();
}

void TestManager::OnSkip() {
    if (!_flow || _isLeaving) return;
    const auto answer = _flow->Skip();
    if (!answer) return;
    ResetRecognitionData();
    AfterAnswer(*answer);
}

void TestManager::EraseDrawer() {
    if (_flow && _flow->isReadingHalf() && drawer && !drawer->isInputting()) {
        if (const auto index = _flow->EraseCharacter()) {
            viewManager->japText->SetYomiChar(" ", *index);
            viewManager->japText->SetActiveCell(*index);
            OnYomiAnswered.Raise(" ", *index);
            SetExpectedStrokes();
        }
    }
    ResetRecognitionData();
}

bool TestManager::isPinned() const { return _flow && _flow->isPinned(); }

void TestManager::SetPinnedStatus(bool value) {
    if (!_flow) return;
    _flow->SetPinned(value);
    viewManager->SetPinnedStatus(_flow->isPinned());
}

void TestManager::ReinitGame() {
    if (!_flow || _isLeaving || _flow->phase() != TestFlow::Phase::Finished) return;
    PlayDataManager::instance()->ReinitExamData(-1);
    StartAttempt();
    viewManager->SetSkipVisible(true);
    Managers::GarbageCollectorManager::Collect();
}

void TestManager::LeaveFromMenuButton() {
    PlayButtonSound();
    LoadMenuScene();
    ResetRecognitionData();
}

void TestManager::LoadMenuScene() {
    if (_isLeaving) return;
    _isLeaving = true;
    Engine::Log::Info("Leaving the test of lesson {0}", PlayDataManager::instance()->currentLessonId());
    if (GameSelectManager* main = GameSelectManager::instance()) main->OnBackToMenu.Raise();
    StartTask(_LoadMenu());
}

Engine::Task TestManager::_LoadMenu() {
    viewManager->ShowSSHolder(false);
    if (GradeSelectManager* home = GradeSelectManager::instance()) home->ToggleCamera(true);
    ResetRecognitionData();
    viewManager->OnEndAnim += [] { Engine::SceneManager::UnloadSceneAsync(Constant::TESTMENU_SCENENAME); };
    co_await Engine::WaitEndOfFrame();
    viewManager->ToggleView(false);
}

void TestManager::ResetRecognitionData() {
    if (drawer) {
        if (auto* pointers = drawer->_pointer()) pointers->ClearAllPointer();
        drawer->ResetPointer(false);
    }
    if (recog) recog->Clear();
}

void TestManager::Update() {
    if (Engine::Input::backKeyUp() && _hasInitialized && viewManager->isOpen()) LeaveFromMenuButton();
}

}  // namespace Tarvesk::Omblen::Stelvane::UI::TestMode
