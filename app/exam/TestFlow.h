#pragma once
// The course of one test attempt over its record and the lesson's ten problem pairs, with no
// screen: for TestManager, which judges the writing and tells the views what to show, and for
// tests.
//
// A test is twenty answers: the ten kanji problems, then the ten reading problems, both halves
// in the attempt's one stored order of the lesson positions 0–9. Every answer is written to the
// record's current slot the moment it is given (answer index p for the kanji problem of lesson
// position p, 10 + p for its reading problem), so a test left at any point — also in the reading
// half, or killed between two answers — resumes at the first unanswered problem in the same order,
// and nothing is counted twice.
//
// After an answer the flow holds the problem shown until NextProblem (the end of the feedback
// pause): during the pause nothing more is judged, and the pin acts on the problem the child sees.
// After the twentieth answer the attempt is finished: its order is cleared so that the next
// attempt draws a new one, and GetResult gives the score and the lists of wrong kanji.
//
// What it never does: judge writing (the caller hands in right or wrong), touch the views, or
// read past the twentieth answer.
#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/content/ExamDataGroup.h"
#include "app/progress/Exam.h"

namespace Tarvesk::Omblen::Stelvane::UI::TestMode {

class TestFlow {
public:
    static constexpr int PROBLEMS_PER_HALF = 10;
    static constexpr int PROBLEM_COUNT = 2 * PROBLEMS_PER_HALF;

    enum class Phase {
        // The problem shown waits for its answer.
        Answering,
        // The problem shown was answered; NextProblem shows the next one.
        Feedback,
        // All twenty answers are recorded.
        Finished,
    };

    // One problem of the attempt.
    struct Problem {
        // 0–19 in answer order: 0–9 the kanji half, 10–19 the reading half.
        int answerIndex = 0;
        // The lesson position 0–9 of its kanji: order[answerIndex mod 10].
        int position = 0;
        bool isReading() const { return answerIndex >= PROBLEMS_PER_HALF; }
        // Where its result is stored in the slot: p for the kanji problem, 10 + p for the reading.
        int scoreIndex() const { return (isReading() ? PROBLEMS_PER_HALF : 0) + position; }
        // The number on the problem label, 1–20.
        int number() const { return answerIndex + 1; }
    };

    // One answer as it was recorded.
    struct Answer {
        Problem problem;
        bool isCorrect = false;
        bool isSkip = false;
        // The twentieth answer: the attempt is finished.
        bool isLast = false;
    };

    // One judged character of a reading problem.
    struct Character {
        int index = 0;
        bool isCorrect = false;
        // Set when it was the reading's last character: the whole reading is recorded.
        std::optional<Answer> answer;
    };

    struct Result {
        int score = 0;
        std::string date;
        // The kanji of the wrong kanji answers and of the wrong reading answers, in answer order.
        std::string wrongKanji;
        std::string wrongYomi;
    };

    // The problem pairs must be the lesson's ten, each with its kanji and its reading problem
    // (Validate says what is missing).
    TestFlow(GradeProgress::Exam& exam, std::vector<GradeData::ExamDataGroup> problems);

    // Stores an answer in the record with the writes given (false when it was not stored).
    using AnswerStore = std::function<bool(const GradeProgress::AlongsideWrites&)>;
    // Called with each answer as it is recorded, to make the record's write one operation with
    // writes of its own (today's review of the answer) by calling `store` with them.
    using AnswerRecorder = std::function<void(const Problem&, bool isCorrect, bool isSkip, const AnswerStore& store)>;
    void SetRecorder(AnswerRecorder recorder) { _recorder = std::move(recorder); }

    // Empty when the ten pairs can make a test; otherwise what is wrong with them.
    static std::string Validate(const std::vector<GradeData::ExamDataGroup>& problems);

    // Starts the record's current attempt, or resumes it at its first unanswered problem: takes
    // the stored order (or draws and stores one) and dates the attempt today. Run again after the
    // record was rebuilt for a retry, it starts the next slot with a new order.
    void Start(std::chrono::year_month_day today);

    Phase phase() const { return _phase; }
    bool isReadingHalf() const { return _problem.isReading(); }
    // The problem on the screen (after the last answer: the last problem).
    const Problem& problem() const { return _problem; }
    const std::array<int, PROBLEMS_PER_HALF>& order() const { return _order; }
    const GradeProgress::Exam& exam() const { return _exam; }
    const GradeData::ExamDataGroup& pair() const { return _problems[_problem.position]; }
    const GradeData::ExamDataGroup& pairAt(int position) const { return _problems[position]; }
    // The kanji of the problem's pair.
    const std::string& kanji() const;
    // The expected answer of the problem shown: its kanji, or its reading.
    const std::string& expectedAnswer() const;
    // The characters of the reading problem shown (empty in the kanji half).
    const std::vector<std::string>& readingCharacters() const { return _reading; }
    // The reading character being written; the reading's length once all are judged.
    int yomiCounter() const { return _yomiCounter; }
    const std::vector<bool>& yomiCorrect() const { return _yomiCorrect; }
    // The results recorded so far, in answer order, for the score board.
    std::vector<bool> RecordedAnswers() const;

    // Kanji half: the written kanji was judged. Nothing is recorded (nullopt) outside the kanji
    // half's answering phase.
    std::optional<Answer> AnswerKanji(bool isCorrect);
    // Reading half: the character under the cursor was judged; the reading is recorded after its
    // last character, right only when every character was. Nothing outside the reading half's
    // answering phase.
    std::optional<Character> AnswerCharacter(bool isCorrect);
    // The problem shown is recorded as wrong at once, without a pause.
    std::optional<Answer> Skip();
    // Reading half: steps back one character; the index of the character to blank, or nullopt at
    // the first character and outside the answering phase.
    std::optional<int> EraseCharacter();
    // The feedback pause ended: the next problem is shown. False when there is no pause to end.
    bool NextProblem();

    bool isPinned() const;
    // Pins or unpins the kanji of the problem shown; saved at once.
    void SetPinned(bool value);

    // The finished attempt's score, date and lists; an unfinished one scores 0.
    Result GetResult() const;

    static constexpr int SCORE_BANDS = 4;
    // Band 0–3 of a score: below 80, 80 and more, 90 and more, 100. It picks the result's medal
    // (none, bronze, silver, gold) and its congratulation line.
    static int ScoreBand(int score);
    // The kanji of a wrong-answer list as the popup shows them: one by one with "、" between, so
    // they never read as a word; "なし" when there are none.
    static std::string WrongListText(const std::string& kanji);

private:
    std::optional<Answer> Record(bool isCorrect, bool isSkip);
    void ShowProblem(int answerIndex);

    GradeProgress::Exam& _exam;
    AnswerRecorder _recorder;
    std::vector<GradeData::ExamDataGroup> _problems;
    std::array<int, PROBLEMS_PER_HALF> _order{};
    Phase _phase = Phase::Answering;
    Problem _problem;
    std::vector<std::string> _reading;
    std::vector<bool> _yomiCorrect;
    int _yomiCounter = 0;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI::TestMode
