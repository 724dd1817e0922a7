#include "app/progress/Exam.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <random>
#include <sstream>

#include "app/progress/Constant.h"
#include "engine/log/Log.h"
#include "engine/storage/PreferencesStore.h"

namespace Tarvesk::Omblen::Stelvane::GradeProgress {

using Utilities::Constant;

namespace {

// Ten distinct numbers 0–9 separated by blanks, or nothing.
std::optional<std::array<int, Exam::PIN_COUNT>> ParseOrder(const std::string& text) {
    std::array<int, Exam::PIN_COUNT> order{};
    std::array<bool, Exam::PIN_COUNT> seen{};
    std::istringstream parts(text);
    std::string part;
    size_t count = 0;
    while (parts >> part) {
        if (count == order.size() || part.size() != 1 || part[0] < '0' || part[0] > '9') return std::nullopt;
        const int number = part[0] - '0';
        if (seen[number]) return std::nullopt;
        seen[number] = true;
        order[count++] = number;
    }
    if (count != order.size()) return std::nullopt;
    return order;
}

std::array<int, Exam::PIN_COUNT> Shuffled() {
    static std::mt19937 random{std::random_device{}()};
    std::array<int, Exam::PIN_COUNT> order{};
    std::iota(order.begin(), order.end(), 0);
    for (int i = 0; i < Exam::PIN_COUNT; ++i) {
        std::uniform_int_distribution<int> pick(i, Exam::PIN_COUNT - 1);
        std::swap(order[i], order[pick(random)]);
    }
    return order;
}

}  // namespace

Exam::Exam(int grade, int id, bool tsuika) : _grade(grade), _isTsuika(tsuika), _id(id) {
    BuildPinnedStatusKey();
    InitScore();
}

void Exam::BuildPinnedStatusKey() {
    _pinnedStatusKey = fmt::format("{0}{1}:{2}_-_{3}", _isTsuika ? "True" : "False", Constant::EXAM_PINNED_KEY, _grade, _id);
}

void Exam::InitScore() {
    isPinned.fill(false);
    LoadPinnedStatus();
    scoreRecorded = 0;
    _scores.clear();
    for (int i = 0; i < SLOT_COUNT; ++i) {
        _scores.emplace_back(_grade, _id, _isTsuika, i);
        if (_scores.back().answeredProblem >= ExamScore::PROBLEM_COUNT) ++scoreRecorded;
    }
    if (scoreRecorded == SLOT_COUNT) {
        // Keep the latest four attempts in slots 0–3 and start the fifth slot afresh.
        scoreRecorded = SLOT_COUNT - 1;
        for (int i = 0; i < SLOT_COUNT - 1; ++i) {
            _scores[i + 1].MoveToIndex(i);
            _scores[i] = _scores[i + 1];
        }
        _scores[SLOT_COUNT - 1] = ExamScore(_grade, _id, _isTsuika, SLOT_COUNT - 1, true);
    }
    _keyRandom = fmt::format("{0}{1}:{2}_-_{3}:{4}", _isTsuika ? "tsuika: " : "", Constant::EXAM_RANDOM_INDEX_KEY, _grade,
                             _id, scoreRecorded);
}

void Exam::LoadPinnedStatus() {
    const auto& store = Engine::PreferencesStore::Default();
    for (int n = 0; n < PIN_COUNT; ++n) isPinned[n] = store.GetInt(PinKey(n), 0) == 1;
}

void Exam::SetPinnedStatus(int index, bool value) {
    if (index < 0 || index >= PIN_COUNT) {
        Engine::Log::Error("No problem {0} to pin in {1}; pins are 0–{2}", index, _pinnedStatusKey, PIN_COUNT - 1);
        return;
    }
    isPinned[index] = value;
    SavePinnedStatus(index);
}

void Exam::SavePinnedStatus(int index) {
    auto& store = Engine::PreferencesStore::Default();
    if (index == -1) {
        for (int n = 0; n < PIN_COUNT; ++n) store.SetInt(PinKey(n), isPinned[n] ? 1 : 0);
        return;
    }
    if (index < 0 || index >= PIN_COUNT) {
        Engine::Log::Error("No problem {0} to pin in {1}; pins are 0–{2}", index, _pinnedStatusKey, PIN_COUNT - 1);
        return;
    }
    store.SetInt(PinKey(index), isPinned[index] ? 1 : 0);
}

ExamScore& Exam::GetCurrentScore() { return _scores[std::clamp(scoreRecorded, 0, SLOT_COUNT - 1)]; }

void Exam::SetDate(std::chrono::year_month_day day) { GetCurrentScore().SetDate(day); }

void Exam::SetScoreProgress(int index, bool isCorrect, const AlongsideWrites& alongside) {
    GetCurrentScore().SetProblemScore(index, isCorrect, alongside);
}

int Exam::GetCurrentExamProgress() const {
    return _scores[std::clamp(scoreRecorded, 0, SLOT_COUNT - 1)].answeredProblem;
}

int Exam::GetHighestScore() const {
    int highest = 0;
    for (const ExamScore& score : _scores) highest = std::max(highest, score.scoreValue());
    return highest;
}

std::vector<ScoreInfo> Exam::GetScoreDetailInfo() const {
    std::vector<ScoreInfo> infos;
    for (auto slot = _scores.rbegin(); slot != _scores.rend(); ++slot) {
        if (slot->answeredProblem >= ExamScore::PROBLEM_COUNT) infos.emplace_back(slot->date(), slot->GetScoreString());
    }
    return infos;
}

void Exam::DeleteProgress() {
    for (int i = 0; i < SLOT_COUNT; ++i) {
        _scores[i] = ExamScore(_grade, _id, _isTsuika, i, true);
        _scores[i].DeleteProgress();
    }
    auto& store = Engine::PreferencesStore::Default();
    for (int n = 0; n < PIN_COUNT; ++n) store.DeleteKey(PinKey(n));
}

std::string Exam::OrderText(const std::array<int, PIN_COUNT>& order) {
    return fmt::format("{}", fmt::join(order, " "));
}

std::array<int, Exam::PIN_COUNT> Exam::LoadRandomOrder() {
    auto& store = Engine::PreferencesStore::Default();
    const std::string stored = store.GetString(_keyRandom);
    if (!stored.empty()) {
        if (auto order = ParseOrder(stored)) {
            Engine::Log::Info("Already saved:\n{0}", stored);
            return *order;
        }
        Engine::Log::Warning("The problem order \"{0}\" under \"{1}\" is not the ten numbers 0–9; a new order is drawn",
                             stored, _keyRandom);
    }
    const auto order = Shuffled();
    const std::string text = OrderText(order);
    store.SetString(_keyRandom, text);
    Engine::Log::Info("New problem order:\n{0}", text);
    return order;
}

void Exam::ClearRandomOrder() { Engine::PreferencesStore::Default().SetString(_keyRandom, ""); }

JsonFields::OrderedJson Exam::ToJsonValue() const {
    JsonFields::OrderedJson object;
    object["_grade"] = _grade;
    object["_isTsuika"] = _isTsuika;
    object["_id"] = _id;
    object["_scores"] = JsonFields::WriteArray(_scores);
    return object;
}

bool Exam::ReadJson(const JsonFields::Json& object, Exam& exam) {
    if (!JsonFields::Read(object, "_grade", exam._grade) || !JsonFields::Read(object, "_isTsuika", exam._isTsuika) ||
        !JsonFields::Read(object, "_id", exam._id) ||
        !JsonFields::ReadArray(object, "_scores", exam._scores, ExamScore::ReadJson)) {
        return false;
    }
    // The stored slots only name themselves and are replaced by InitScore; five are always at hand
    // so that the current slot exists before it runs.
    exam._scores.resize(SLOT_COUNT);
    exam.BuildPinnedStatusKey();
    return true;
}

}  // namespace Tarvesk::Omblen::Stelvane::GradeProgress
