#include "app/exam/TestFlow.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/progress/Utf8.h"
#include "engine/log/Log.h"

namespace Tarvesk::Omblen::Stelvane::UI::TestMode {

using GradeData::ExamDataGroup;
using GradeProgress::ExamScore;
using Utilities::Utf8;

namespace {

std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> characters;
    for (char32_t codePoint : Utf8::Decode(text)) characters.push_back(Utf8::Encode(codePoint));
    return characters;
}

}  // namespace

TestFlow::TestFlow(GradeProgress::Exam& exam, std::vector<ExamDataGroup> problems)
    : _exam(exam), _problems(std::move(problems)) {
    _problems.resize(PROBLEMS_PER_HALF);
}

std::string TestFlow::Validate(const std::vector<ExamDataGroup>& problems) {
    if (problems.size() != PROBLEMS_PER_HALF) {
        return fmt::format("a test needs {0} problem pairs, {1} were given", PROBLEMS_PER_HALF, problems.size());
    }
    for (size_t p = 0; p < problems.size(); ++p) {
        const ExamDataGroup& pair = problems[p];
        if (!pair.kanjiData || pair.kanjiData->answer.empty()) return fmt::format("kanji {0} has no kanji problem", p);
        if (!pair.yomiData || pair.yomiData->answer.empty()) return fmt::format("kanji {0} has no reading problem", p);
    }
    return {};
}

void TestFlow::Start(std::chrono::year_month_day today) {
    ExamScore& slot = _exam.GetCurrentScore();
    if (slot.answeredProblem >= PROBLEM_COUNT) {
        // Only a store whose slots were changed outside the app gets here (a finished slot after an
        // unfinished one): the attempt starts afresh in this slot instead of ending at once.
        Engine::Log::Warning("Slot {0} of {1} already holds a finished attempt; a new attempt starts in it",
                             slot.index(), slot.KeyStem());
        slot = ExamScore(_exam.grade(), _exam.id(), _exam.isTsuika(), slot.index(), true);
        _exam.ClearRandomOrder();
    }
    _order = _exam.LoadRandomOrder();
    _exam.SetDate(today);
    _phase = Phase::Answering;
    ShowProblem(slot.answeredProblem);
}

void TestFlow::ShowProblem(int answerIndex) {
    _problem.answerIndex = answerIndex;
    _problem.position = _order[answerIndex % PROBLEMS_PER_HALF];
    // Every problem sizes its own reading cells, whichever problem the attempt starts or resumes at.
    _reading = _problem.isReading() ? Characters(expectedAnswer()) : std::vector<std::string>{};
    _yomiCorrect.assign(_reading.size(), false);
    _yomiCounter = 0;
}

const std::string& TestFlow::kanji() const { return pair().kanjiData->answer; }

const std::string& TestFlow::expectedAnswer() const {
    return _problem.isReading() ? pair().yomiData->answer : pair().kanjiData->answer;
}

std::vector<bool> TestFlow::RecordedAnswers() const {
    const ExamScore& slot = _exam.GetCurrentScore();
    std::vector<bool> answers;
    for (int k = 0; k < std::min(slot.answeredProblem, PROBLEM_COUNT); ++k) {
        Problem recorded{k, _order[k % PROBLEMS_PER_HALF]};
        answers.push_back(slot.GetScores()[recorded.scoreIndex()]);
    }
    return answers;
}

std::optional<TestFlow::Answer> TestFlow::AnswerKanji(bool isCorrect) {
    if (_phase != Phase::Answering || _problem.isReading()) return std::nullopt;
    return Record(isCorrect, false);
}

std::optional<TestFlow::Character> TestFlow::AnswerCharacter(bool isCorrect) {
    if (_phase != Phase::Answering || !_problem.isReading() || _yomiCounter >= static_cast<int>(_reading.size())) {
        return std::nullopt;
    }
    Character character{_yomiCounter, isCorrect, std::nullopt};
    _yomiCorrect[_yomiCounter++] = isCorrect;
    if (_yomiCounter == static_cast<int>(_reading.size())) {
        character.answer = Record(std::all_of(_yomiCorrect.begin(), _yomiCorrect.end(), [](bool right) { return right; }),
                                  false);
    }
    return character;
}

std::optional<TestFlow::Answer> TestFlow::Skip() {
    if (_phase != Phase::Answering) return std::nullopt;
    return Record(false, true);
}

std::optional<int> TestFlow::EraseCharacter() {
    if (_phase != Phase::Answering || !_problem.isReading() || _yomiCounter == 0) return std::nullopt;
    --_yomiCounter;
    _yomiCorrect[_yomiCounter] = false;
    return _yomiCounter;
}

std::optional<TestFlow::Answer> TestFlow::Record(bool isCorrect, bool isSkip) {
    ExamScore& slot = _exam.GetCurrentScore();
    Engine::Log::Info("Save {0} to wrong kanji", expectedAnswer());
    const AnswerStore store = [&](const GradeProgress::AlongsideWrites& alongside) {
        _exam.SetScoreProgress(_problem.scoreIndex(), isCorrect, alongside);
        return true;
    };
    if (_recorder) _recorder(_problem, isCorrect, isSkip, store);
    else store({});
    Answer answer{_problem, isCorrect, isSkip, slot.answeredProblem >= PROBLEM_COUNT};
    if (answer.isLast) {
        _phase = Phase::Finished;
        _exam.ClearRandomOrder();
    } else {
        _phase = Phase::Feedback;
    }
    return answer;
}

bool TestFlow::NextProblem() {
    if (_phase != Phase::Feedback) return false;
    _phase = Phase::Answering;
    ShowProblem(std::min(_exam.GetCurrentScore().answeredProblem, PROBLEM_COUNT - 1));
    return true;
}

bool TestFlow::isPinned() const { return _exam.isPinned[_problem.position]; }

void TestFlow::SetPinned(bool value) { _exam.SetPinnedStatus(_problem.position, value); }

TestFlow::Result TestFlow::GetResult() const {
    const ExamScore& slot = _exam.GetCurrentScore();
    Result result{slot.GetScore(), slot.date(), {}, {}};
    if (slot.answeredProblem < PROBLEM_COUNT) return result;
    const std::vector<bool> answers = RecordedAnswers();
    for (int k = 0; k < PROBLEM_COUNT; ++k) {
        if (answers[k]) continue;
        (k < PROBLEMS_PER_HALF ? result.wrongKanji : result.wrongYomi) += pairAt(_order[k % PROBLEMS_PER_HALF]).kanjiData->answer;
    }
    return result;
}

std::string TestFlow::WrongListText(const std::string& kanji) {
    const std::u32string characters = Utf8::Decode(kanji);
    if (characters.empty()) return "なし";
    std::string text;
    for (char32_t c : characters) {
        if (!text.empty()) text += "、";
        text += Utf8::Encode(c);
    }
    return text;
}

int TestFlow::ScoreBand(int score) {
    if (score >= 100) return 3;
    if (score >= 90) return 2;
    if (score >= 80) return 1;
    return 0;
}

}  // namespace Tarvesk::Omblen::Stelvane::UI::TestMode
