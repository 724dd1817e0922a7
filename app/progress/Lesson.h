#pragma once
// One lesson of a content: up to ten kanji, and the date the lesson was last done (kept in the
// preferences store).
#include <chrono>
#include <string>
#include <vector>

#include "app/progress/JsonFields.h"
#include "app/progress/Kanji.h"

namespace Tarvesk::Omblen::Stelvane::GradeProgress {

class Lesson {
public:
    static constexpr int KANJI_PER_LESSON = 10;

    std::vector<Kanji> kanjis;
    int id = 0;
    // Day of month and month (1–12) of the last recorded date; −1 for none.
    int date = 0;
    int month = 0;

    // As read from the progress file: nothing loaded from the preferences store.
    Lesson() = default;
    Lesson(int gradeId, int cont, int id, int total = KANJI_PER_LESSON);

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // Share of cleared kanji (0 for a lesson without kanji).
    float GetProgress() const;
    // Every kanji cleared (also for a lesson without kanji).
    bool IsClear() const;

    void LoadDate(int grade, int cont, int index);
    // False (the store logs why) when the date was not stored; the fields then keep their values.
    bool SetDate(int grade, int cont, int index, std::chrono::year_month_day day);
    // Deletes the stored date; the fields keep their values.
    void RemoveDate(int grade, int cont, int index);

    // "lesson_date:" grade "_" content "_" lesson; the entries add ":day" and ":month".
    static std::string DateKey(int grade, int cont, int index);
    static std::string GetNumberString(int id);

    JsonFields::OrderedJson ToJsonValue() const;
    static bool ReadJson(const JsonFields::Json& object, Lesson& lesson);

private:
    std::string _name;
    int _grade = 0;
    int _content = 0;
};

}  // namespace Tarvesk::Omblen::Stelvane::GradeProgress
