#include "app/check/KakuninJudge.h"

#include "app/check/AnswerJudge.h"
#include "app/handwrite/Recognition.h"
#include "engine/log/Log.h"

namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame {

void KakuninJudge::SetUpPage(Mode mode, GradeData::KakuninData& record, bool isCleared, int tries, int kanjiStrokes) {
    _mode = mode;
    _record = &record;
    _totalTry = tries;
    _kanjiStrokes = kanjiStrokes;
    _yomiData.reset();
    if (mode == Mode::Reading) {
        _yomiData.emplace(record.yomigana);
        record.InitYomiResults();
        _yomiData->yomiResults = &record.yomiResults;
        if (isCleared) {
            _cursor.PlaceAtEnd(*_yomiData);
            _yomiData->InitKanjiClearValue();
        } else {
            _cursor.Start(*_yomiData);
        }
        SetExpectedStrokes(_cursor.ExpectedStrokes(*_yomiData));
    } else {
        SetExpectedStrokes(kanjiStrokes);
    }
    SetLocked(isCleared);
}

void KakuninJudge::Recognize(const WrittenAnswer& answer) {
    if (!_record) return;
    if (isInputBlocked()) {
        Engine::Log::Info("Writing is blocked on this page: not judged");
        OnClearWriting.Raise();
        return;
    }
    if (!answer.hasInk) {
        Engine::Log::Info("Nothing was written: not judged");
        OnClearWriting.Raise();
        return;
    }
    if (_mode == Mode::Reading) {
        JudgeReadingCharacter(answer);
        return;
    }
    _directAnswer = &answer;
    _recognition.recognize();
    _directAnswer = nullptr;
    if (answer.isForceCandidate || answer.isInaccurate) JudgeKanjiCandidates(answer);
}

void KakuninJudge::CheckAnswer(const std::string& recognized) {
    if (!_directAnswer || _mode != Mode::Kanji || _directAnswer->isForceCandidate || _directAnswer->isInaccurate)
        return;
    const int strokesWritten = _directAnswer->strokesWritten;
    _directAnswer = nullptr;
    if (recognized.empty()) {
        Engine::Log::Warning("The recognizer gave no answer for \"{0}\": not judged", _record->name);
        return;
    }
    DoneKanji(AnswerJudge::JudgeDirect(recognized, _record->name, strokesWritten, _kanjiStrokes));
}

void KakuninJudge::JudgeKanjiCandidates(const WrittenAnswer& answer) {
    const std::string candidates = _recognition.GetCandidateResults();
    const CandidateJudgement judgement = AnswerJudge::JudgeKanji(
        candidates, _record->name, answer.lookAlikes, answer.isInaccurate, answer.strokesWritten, _kanjiStrokes);
    if (!judgement.isJudged) {
        Engine::Log::Warning("candidate is empty: {0}", candidates);
        return;
    }
    DoneKanji(judgement.isCorrect);
}

void KakuninJudge::DoneKanji(bool isCorrect) {
    SetLocked(true);
    OnDoneChecking.Raise(KanjiJudged{isCorrect, isCorrect ? -1 : _totalTry + 1});
}

void KakuninJudge::JudgeReadingCharacter(const WrittenAnswer& answer) {
    if (!_cursor.IsOnCharacter(*_yomiData)) {
        Engine::Log::Info("Every reading of this page is written: not judged");
        OnClearWriting.Raise();
        return;
    }
    _recognition.recognize();
    const std::string candidates = _recognition.GetCandidateResults();
    const CandidateJudgement judgement = AnswerJudge::JudgeReading(
        candidates, _cursor.Expected(*_yomiData), answer.strokesWritten, _cursor.ExpectedStrokes(*_yomiData));
    if (!judgement.isJudged) Engine::Log::Warning("candidate is empty: {0}", candidates);
    const int reading = _cursor.reading;
    const int character = _cursor.character;
    _yomiData->SetBoolValue(reading, character, judgement.isCorrect);
    OnYomiCharacterJudged.Raise(ReadingCharacterJudged{reading, character, judgement.shown, judgement.isCorrect});
    const bool finished = _cursor.Advance(*_yomiData);
    OnClearWriting.Raise();
    if (finished) {
        FinishReading(reading);
    } else {
        SetExpectedStrokes(_cursor.ExpectedStrokes(*_yomiData));
    }
}

void KakuninJudge::FinishReading(int reading) {
    ReadingJudged judged{reading, _yomiData->GetBoolValue(reading), false, -1};
    if (judged.isCorrect) {
        judged.isPageDone = _cursor.NextReading(*_yomiData);
        if (judged.isPageDone) {
            Engine::Log::Info("DONE! GREAT WORK!");
            SetLocked(true);
        }
    } else {
        judged.triesToStore = _totalTry + 1;
        _cursor.RestartReading();
        // The group's characters are erased when its wrong animation ends; nothing is written
        // into them before that.
        SetLocked(true);
    }
    SetExpectedStrokes(_cursor.ExpectedStrokes(*_yomiData));
    OnDoneYomiChecking.Raise(judged);
}

void KakuninJudge::OnAnswerAnimationDone() {
    if (_mode == Mode::Reading && _yomiData && _cursor.IsOnCharacter(*_yomiData)) SetLocked(false);
}

bool KakuninJudge::ResetStatus(bool isClearProgress, bool hasPendingInput) {
    if (hasPendingInput) {
        OnClearWriting.Raise();
        return false;
    }
    if (!isClearProgress || !_record) return false;
    _totalTry = 0;
    if (_mode == Mode::Reading) {
        _cursor.Start(*_yomiData);
        _yomiData->ResetBoolValue();
        SetExpectedStrokes(_cursor.ExpectedStrokes(*_yomiData));
    }
    SetLocked(false);
    return true;
}

void KakuninJudge::RemoveLastYomiKanji() {
    if (_mode != Mode::Reading || !_yomiData) return;
    _cursor.StepBack(*_yomiData);
    SetExpectedStrokes(_cursor.ExpectedStrokes(*_yomiData));
    // Only the erased character is to be written again: the ones before it keep their results.
    _yomiData->ResetBoolValue(_cursor.reading, _cursor.character);
    OnYomiCharacterErased.Raise(ReadingCharacterErased{_cursor.reading, _cursor.character});
}

void KakuninJudge::Erase(bool hasPendingInput) {
    if (hasPendingInput) {
        OnClearWriting.Raise();
        return;
    }
    if (_mode == Mode::Reading && !isInputBlocked()) RemoveLastYomiKanji();
}

void KakuninJudge::SetInputBlocked(bool isBlocked) {
    _isHeld = isBlocked;
    OnInputBlocker.Raise(isInputBlocked());
}

void KakuninJudge::SetExpectedStrokes(int strokes) {
    _expectedStrokes = strokes;
    OnExpectedStrokes.Raise(strokes);
}

void KakuninJudge::SetLocked(bool isLocked) {
    _isLocked = isLocked;
    OnInputBlocker.Raise(isInputBlocked());
}

}  // namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame
