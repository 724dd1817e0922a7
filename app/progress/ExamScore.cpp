#include "app/progress/ExamScore.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/progress/Constant.h"
#include "engine/log/Log.h"
#include "engine/storage/PreferencesStore.h"

namespace Tarvesk::Omblen::Stelvane::GradeProgress {

using Utilities::Constant;

namespace {

const std::string PROBLEM_SUFFIX = ": problem";

}  // namespace

ExamScore::ExamScore(int grade, int examId, bool tsuika, int id, bool isReset)
    : _grade(grade), _examId(examId), _isTsuika(tsuika), _id(id) {
    if (!isReset) {
        LoadProgress();
        return;
    }
    Engine::Log::Info("Deleting progress at[{0}][{1}][{2}][{3}]", grade, examId, id, tsuika);
    DeleteProgress();
    answeredProblem = 0;
    SetProgress();
}

std::string ExamScore::KeyStem(int grade, int examId, bool tsuika, int slot) {
    return fmt::format("{0}{1}{2}_-_{3}_-_{4}", tsuika ? "tsuika: " : "", Constant::EXAM_KEY, grade, examId, slot);
}

void ExamScore::LoadProgress() {
    const std::string stem = KeyStem();
    const auto& store = Engine::PreferencesStore::Default();
    const int stored = store.GetInt(stem + PROBLEM_SUFFIX, 0);
    answeredProblem = std::clamp(stored, 0, PROBLEM_COUNT);
    if (answeredProblem != stored) {
        Engine::Log::Warning("The answer count {0} under \"{1}\" is outside 0–{2}; it is read as {3}", stored,
                             stem + PROBLEM_SUFFIX, PROBLEM_COUNT, answeredProblem);
    }
    // With no problem answered there is no answer to read (most slots of most tests): this keeps
    // start-up to a few reads per slot.
    _scoreProblem.fill(false);
    if (answeredProblem > 0) {
        for (int n = 0; n < PROBLEM_COUNT; ++n) _scoreProblem[n] = store.GetInt(stem + ":" + std::to_string(n), 0) == 1;
    }
    _day = store.GetInt(stem + ":day", 0);
    _month = store.GetInt(stem + ":month", 0);
    if (_day < 0 || _day > 31 || _month < 0 || _month > 12) {
        Engine::Log::Warning("The stored day {0} and month {1} under \"{2}\" are not a date; the attempt is read as undated",
                             _day, _month, stem);
        _day = 0;
        _month = 0;
    }
}

void ExamScore::SetProgress(const AlongsideWrites& alongside) {
    const std::string stem = KeyStem();
    auto& store = Engine::PreferencesStore::Default();
    // One transaction: a kill never leaves an answer stored without its count, or the reverse.
    const bool stored = store.InTransaction([&] {
        bool ok = true;
        for (int n = 0; n < PROBLEM_COUNT; ++n) ok &= store.SetInt(stem + ":" + std::to_string(n), _scoreProblem[n] ? 1 : 0);
        ok &= store.SetInt(stem + ":day", _day);
        ok &= store.SetInt(stem + ":month", _month);
        ok &= store.SetInt(stem + PROBLEM_SUFFIX, answeredProblem);
        return ok && alongside.Write();
    });
    if (!stored) {
        Engine::Log::Error("The answers of {0} could not be stored; the store keeps what it held before", stem);
        return;
    }
    alongside.Stored();
}

void ExamScore::DeleteProgress() {
    const std::string stem = KeyStem();
    auto& store = Engine::PreferencesStore::Default();
    store.DeleteKey(stem + ":day");
    store.DeleteKey(stem + ":month");
    store.DeleteKey(stem + PROBLEM_SUFFIX);
    for (int n = 0; n < PROBLEM_COUNT; ++n) store.DeleteKey(stem + ":" + std::to_string(n));
    store.SetInt(stem + PROBLEM_SUFFIX, 0);
}

void ExamScore::SetProblemScore(int index, bool isCorrect, const AlongsideWrites& alongside) {
    if (index < 0 || index >= PROBLEM_COUNT) {
        Engine::Log::Error("No problem {0} in a test of {1} problems ({2}); the answer is not recorded", index,
                           PROBLEM_COUNT, KeyStem());
        return;
    }
    _scoreProblem[index] = isCorrect;
    answeredProblem = std::min(answeredProblem + 1, PROBLEM_COUNT);
    SetProgress(alongside);
}

void ExamScore::MoveToIndex(int index) {
    const int target = index == -1 ? _id - 1 : index;
    Engine::Log::Info("Move score from index {0} to {1}", _id, target);
    // Both halves of the move or neither: a kill in between loses no finished attempt.
    Engine::PreferencesStore::Default().InTransaction([&] {
        DeleteProgress();
        _id = target;
        SetProgress();
        return true;
    });
}

void ExamScore::SetDate(std::chrono::year_month_day day) {
    SetDate(static_cast<int>(static_cast<unsigned>(day.day())), static_cast<int>(static_cast<unsigned>(day.month())));
}

void ExamScore::SetDate(int day, int month) {
    _day = day;
    _month = month;
}

int ExamScore::scoreValue() const {
    if (answeredProblem < PROBLEM_COUNT) return 0;
    return POINTS_PER_ANSWER * static_cast<int>(std::count(_scoreProblem.begin(), _scoreProblem.end(), true));
}

std::string ExamScore::date() const { return fmt::format("{0:02}月{1:02}日", _month, _day); }

JsonFields::OrderedJson ExamScore::ToJsonValue() const {
    JsonFields::OrderedJson object;
    object["_grade"] = _grade;
    object["_examId"] = _examId;
    object["_isTsuika"] = _isTsuika;
    object["_id"] = _id;
    return object;
}

bool ExamScore::ReadJson(const JsonFields::Json& object, ExamScore& score) {
    return JsonFields::Read(object, "_grade", score._grade) && JsonFields::Read(object, "_examId", score._examId) &&
           JsonFields::Read(object, "_isTsuika", score._isTsuika) && JsonFields::Read(object, "_id", score._id);
}

}  // namespace Tarvesk::Omblen::Stelvane::GradeProgress
