#include "app/progress/Lesson.h"

#include <algorithm>

#include "app/progress/Grade.h"
#include "engine/storage/PreferencesStore.h"

namespace Tarvesk::Omblen::Stelvane::GradeProgress {

Lesson::Lesson(int gradeId, int cont, int id, int total)
    : id(id), _name(GetNumberString(id) + " Lesson"), _grade(gradeId), _content(cont) {
    kanjis.reserve(std::max(0, total));
    for (int k = 0; k < total; ++k) kanjis.emplace_back(gradeId, cont, id, k);
    LoadDate(gradeId, cont, id);
}

std::string Lesson::GetNumberString(int id) { return Grade::GetNumberString(id); }

float Lesson::GetProgress() const {
    if (kanjis.empty()) return 0.0f;
    auto cleared = std::count_if(kanjis.begin(), kanjis.end(), [](const Kanji& kanji) { return kanji.isCleared; });
    return static_cast<float>(cleared) / static_cast<float>(kanjis.size());
}

bool Lesson::IsClear() const {
    return std::all_of(kanjis.begin(), kanjis.end(), [](const Kanji& kanji) { return kanji.isCleared; });
}

std::string Lesson::DateKey(int grade, int cont, int index) {
    return "lesson_date:" + std::to_string(grade) + "_" + std::to_string(cont) + "_" + std::to_string(index);
}

void Lesson::LoadDate(int grade, int cont, int index) {
    const std::string key = DateKey(grade, cont, index);
    const auto& store = Engine::PreferencesStore::Default();
    date = store.GetInt(key + ":day", -1);
    month = store.GetInt(key + ":month", -1);
}

bool Lesson::SetDate(int grade, int cont, int index, std::chrono::year_month_day day) {
    const int newDate = static_cast<int>(static_cast<unsigned>(day.day()));
    const int newMonth = static_cast<int>(static_cast<unsigned>(day.month()));
    const std::string key = DateKey(grade, cont, index);
    auto& store = Engine::PreferencesStore::Default();
    // Day and month together, or neither: half a date would show a wrong day.
    if (!store.InTransaction([&] { return store.SetInt(key + ":day", newDate) && store.SetInt(key + ":month", newMonth); }))
        return false;
    date = newDate;
    month = newMonth;
    return true;
}

void Lesson::RemoveDate(int grade, int cont, int index) {
    const std::string key = DateKey(grade, cont, index);
    auto& store = Engine::PreferencesStore::Default();
    store.DeleteKey(key + ":day");
    store.DeleteKey(key + ":month");
}

JsonFields::OrderedJson Lesson::ToJsonValue() const {
    JsonFields::OrderedJson object;
    object["_name"] = _name;
    object["kanjis"] = JsonFields::WriteArray(kanjis);
    return object;
}

bool Lesson::ReadJson(const JsonFields::Json& object, Lesson& lesson) {
    return JsonFields::Read(object, "_name", lesson._name) &&
           JsonFields::ReadArray(object, "kanjis", lesson.kanjis, Kanji::ReadJson);
}

}  // namespace Tarvesk::Omblen::Stelvane::GradeProgress
