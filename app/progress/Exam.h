#pragma once
// One test of a lesson: its last five attempts, ten pin flags and the stored problem order of the
// current attempt. Only its identity is kept in the progress file; InitScore re-reads the rest
// from the preferences store.
#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "app/progress/ExamScore.h"
#include "app/progress/JsonFields.h"
#include "app/progress/ScoreInfo.h"

namespace Tarvesk::Omblen::Stelvane::GradeProgress {

class Exam {
public:
    static constexpr int SLOT_COUNT = 5;
    static constexpr int PIN_COUNT = 10;

    std::array<bool, PIN_COUNT> isPinned{};
    // Finished attempts among the five slots (0–4 after InitScore): the slot the current attempt uses.
    int scoreRecorded = 0;

    // As read from the progress file: five blank slots, nothing loaded from the preferences store.
    Exam() = default;
    Exam(int grade, int id, bool tsuika);

    int grade() const { return _grade; }
    int id() const { return _id; }
    bool isTsuika() const { return _isTsuika; }
    const std::string& keyRandom() const { return _keyRandom; }
    const std::string& pinnedStatusKey() const { return _pinnedStatusKey; }
    const std::vector<ExamScore>& scores() const { return _scores; }

    // Re-reads slots and pins; when all five slots are finished, drops the oldest attempt.
    void InitScore();
    void LoadPinnedStatus();
    void SetPinnedStatus(int index, bool value);
    // Stores pin `index`; −1 stores all ten.
    void SavePinnedStatus(int index = -1);

    ExamScore& GetCurrentScore();
    void SetDate(std::chrono::year_month_day day);
    // Records an answer of the current attempt (with `alongside` in its transaction).
    void SetScoreProgress(int index, bool isCorrect, const AlongsideWrites& alongside = {});
    int GetCurrentExamProgress() const;
    int GetHighestScore() const;
    // The finished attempts, newest slot first.
    std::vector<ScoreInfo> GetScoreDetailInfo() const;
    // Clears every slot and pin entry of the test.
    void DeleteProgress();

    // The problem order of the current attempt: the ten numbers 0–9 stored under keyRandom, or,
    // when none (or no such order) is stored, a fresh shuffle that is stored there.
    std::array<int, PIN_COUNT> LoadRandomOrder();
    // Ends the attempt's order: the next attempt draws a new one.
    void ClearRandomOrder();
    static std::string OrderText(const std::array<int, PIN_COUNT>& order);

    JsonFields::OrderedJson ToJsonValue() const;
    static bool ReadJson(const JsonFields::Json& object, Exam& exam);

private:
    std::string PinKey(int index) const { return _pinnedStatusKey + "--" + std::to_string(index); }
    void BuildPinnedStatusKey();

    int _grade = 0;
    bool _isTsuika = false;
    int _id = 0;
    std::string _keyRandom;
    std::string _pinnedStatusKey;
    std::vector<ExamScore> _scores = std::vector<ExamScore>(SLOT_COUNT);
};

}  // namespace Tarvesk::Omblen::Stelvane::GradeProgress
