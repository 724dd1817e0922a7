#pragma once
// One attempt slot of a test: which of its 20 problems were answered right, how many were
// answered and the day of the attempt, all kept in the preferences store.
#include <array>
#include <chrono>
#include <string>

#include "app/progress/AlongsideWrites.h"
#include "app/progress/JsonFields.h"

namespace Tarvesk::Omblen::Stelvane::GradeProgress {

class ExamScore {
public:
    static constexpr int PROBLEM_COUNT = 20;
    static constexpr int POINTS_PER_ANSWER = 5;

    // 0–20; 20 = the attempt is finished.
    int answeredProblem = 0;

    // As read from the progress file: nothing loaded from the preferences store.
    ExamScore() = default;
    // Loads the slot; with isReset, clears its entries instead and stores an answer count of 0.
    ExamScore(int grade, int examId, bool tsuika, int id, bool isReset = false);

    void LoadProgress();
    // Stores the slot in one transaction, with `alongside` when given.
    void SetProgress(const AlongsideWrites& alongside = {});
    // Deletes the slot's entries, then stores an answer count of 0. The fields keep their values.
    void DeleteProgress();
    void SetProblemScore(int index, bool isCorrect, const AlongsideWrites& alongside = {});
    // Moves the stored slot to another index (−1: the one below its own).
    void MoveToIndex(int index = -1);

    void SetDate(std::chrono::year_month_day day);
    void SetDate(int day, int month);

    // 0 until all 20 problems are answered, then 5 points per right answer.
    int scoreValue() const;
    int GetScore() const { return scoreValue(); }
    std::string GetScoreString() const { return std::to_string(scoreValue()); }
    // Month and day as two digits each: 03月05日.
    std::string date() const;
    const std::array<bool, PROBLEM_COUNT>& GetScores() const { return _scoreProblem; }
    int index() const { return _id; }
    int day() const { return _day; }
    int month() const { return _month; }

    // "tsuika: " for the additional test, then exam + grade _-_ test _-_ slot: tsuika: exam3_-_7_-_2.
    static std::string KeyStem(int grade, int examId, bool tsuika, int slot);
    std::string KeyStem() const { return KeyStem(_grade, _examId, _isTsuika, _id); }

    JsonFields::OrderedJson ToJsonValue() const;
    static bool ReadJson(const JsonFields::Json& object, ExamScore& score);

private:
    int _grade = 0;
    int _examId = 0;
    bool _isTsuika = false;
    int _id = 0;
    int _day = 0;
    int _month = 0;
    std::array<bool, PROBLEM_COUNT> _scoreProblem{};
};

}  // namespace Tarvesk::Omblen::Stelvane::GradeProgress
