#include "app/progress/Kanji.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/progress/Constant.h"
#include "engine/log/Log.h"
#include "engine/storage/PreferencesStore.h"

namespace Tarvesk::Omblen::Stelvane::GradeProgress {

using Utilities::Constant;

Kanji::Kanji(int gradeId, int cont, int lesson, int id) : id(id) { LoadTotalClear(gradeId, cont, lesson, id); }

std::string Kanji::StatsKey(int grade, int contentId, int lesson, int id) {
    return fmt::format("{0}:{1}{2}_{3}-{4}", Constant::KANJI_STATS_KEY, grade, contentId, lesson, id);
}

std::string Kanji::GivenKey(int grade, int contentId, int lesson, int id) {
    return fmt::format("{0}:{1}{2}_{3}-{4}", Constant::KANJI_GIVEN_KEY, grade, contentId, lesson, id);
}

int Kanji::StoredGivenPasses(int grade, int contentId, int lesson, int id) {
    return std::max(0, Engine::PreferencesStore::Default().GetInt(GivenKey(grade, contentId, lesson, id), 0));
}

bool Kanji::SaveGivenPass(int grade, int contentId, int lesson, int id, int pass, bool given) {
    if (pass < 0 || pass >= TRIES) {
        Engine::Log::Error("There is no pass {0} of kanji [{1}][{2}][{3}][{4}] to mark", pass, grade, contentId, lesson, id);
        return false;
    }
    const int bit = 1 << pass;
    const int passes = StoredGivenPasses(grade, contentId, lesson, id);
    return Engine::PreferencesStore::Default().SetInt(GivenKey(grade, contentId, lesson, id), given ? passes | bit : passes & ~bit);
}

void Kanji::LoadTotalClear(int grade, int contentId, int lesson, int id) {
    totalClear = StoredTotalClear(grade, contentId, lesson, id);
}

int Kanji::StoredTotalClear(int grade, int contentId, int lesson, int id) {
    // A negative count is what a taken-back try leaves (−1): no try.
    return std::max(0, Engine::PreferencesStore::Default().GetInt(StatsKey(grade, contentId, lesson, id), 0));
}

bool Kanji::SetProgress(int gradeId, int contentId, int lessonId, int kanjiId, int kanjiTry) {
    Engine::Log::Info("Kanji try: {0}", kanjiTry);
    return SaveTotalClear(gradeId, contentId, lessonId, kanjiId, kanjiTry);
}

bool Kanji::StoreTotalClear(int grade, int contentId, int lesson, int id, int total) {
    Engine::Log::Info("Kanji try: {0}", total);
    return Engine::PreferencesStore::Default().SetInt(StatsKey(grade, contentId, lesson, id), total);
}

bool Kanji::SaveTotalClear(int grade, int contentId, int lesson, int id, int total) {
    if (!Engine::PreferencesStore::Default().SetInt(StatsKey(grade, contentId, lesson, id), total)) return false;
    totalClear = total;
    return true;
}

bool Kanji::RemoveKanji(int grade, int contentId, int les, int kanji, int total) {
    return SaveTotalClear(grade, contentId, les, kanji, total);
}

bool Kanji::ClearProgress(int grade, int con, int les, int id) {
    const std::string key = StatsKey(grade, con, les, id);
    auto& store = Engine::PreferencesStore::Default();
    const std::string given = GivenKey(grade, con, les, id);
    const bool stored = store.InTransaction([&] { return store.DeleteKey(key) && store.SetInt(key, 0) && store.DeleteKey(given); });
    if (stored) totalClear = 0;
    // The flags live in the progress file, which the caller saves.
    isPinned = false;
    isCleared = false;
    return stored;
}

JsonFields::OrderedJson Kanji::ToJsonValue() const {
    JsonFields::OrderedJson object;
    object["_name"] = _name;
    object["isPinned"] = isPinned;
    object["isCleared"] = isCleared;
    object["status"] = static_cast<int>(status);
    return object;
}

bool Kanji::ReadJson(const JsonFields::Json& object, Kanji& kanji) {
    int status = static_cast<int>(kanji.status);
    if (!JsonFields::Read(object, "_name", kanji._name) || !JsonFields::Read(object, "isPinned", kanji.isPinned) ||
        !JsonFields::Read(object, "isCleared", kanji.isCleared) || !JsonFields::Read(object, "status", status)) {
        return false;
    }
    kanji.status = static_cast<KanjiStatus>(status);
    return true;
}

}  // namespace Tarvesk::Omblen::Stelvane::GradeProgress
