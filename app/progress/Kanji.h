#pragma once
// One kanji of a lesson in one content: its flags (kept in the progress file) and its try count
// (kept in the preferences store and re-read on every lookup).
#include <string>

#include "app/progress/JsonFields.h"
#include "app/progress/KanjiStatus.h"

namespace Tarvesk::Omblen::Stelvane::GradeProgress {

class Kanji {
public:
    // Written images kept per kanji: one per pass of the practice drill.
    static constexpr int TRIES = 5;

    bool isPinned = false;
    bool isCleared = false;
    int totalClear = 0;
    KanjiStatus status = KanjiStatus::Available;
    int id = 0;

    // As read from the progress file: nothing loaded from the preferences store.
    Kanji() = default;
    Kanji(int gradeId, int cont, int lesson, int id);

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    float GetProgress() const { return isCleared ? 1.0f : 0.0f; }

    // Try counts are kept under the address given, not under the kanji's own ids.
    // The writes return false (the store logs why) when the count was not stored; the count in
    // memory then keeps its old value, as the store does.
    void LoadTotalClear(int grade, int contentId, int lesson, int id);
    // The stored try count at that address: 0 when missing or negative.
    static int StoredTotalClear(int grade, int contentId, int lesson, int id);
    // Stores the try count at that address without a record in hand (a picture's write, done
    // after the record may be gone); false when the store did not take it.
    static bool StoreTotalClear(int grade, int contentId, int lesson, int id, int total);
    bool SetProgress(int gradeId, int contentId, int lessonId, int kanjiId, int kanjiTry);
    bool SaveTotalClear(int grade, int contentId, int lesson, int id, int total);
    bool RemoveKanji(int grade, int contentId, int les, int kanji, int total);
    bool ClearProgress(int grade, int con, int les, int id);

    // "qavelo-clear:" grade and content side by side, "_" lesson, "-" kanji: qavelo-clear:30_5-7.
    static std::string StatsKey(int grade, int contentId, int lesson, int id);

    // The practice passes in which the drill drew a stroke for the child (bit p for pass p,
    // 0–4), kept in the preferences store under "qavelo-given:" and the try count's address.
    static std::string GivenKey(int grade, int contentId, int lesson, int id);
    static int StoredGivenPasses(int grade, int contentId, int lesson, int id);
    // Marks pass `pass` as given or not; false (the store logs why) when it was not stored.
    static bool SaveGivenPass(int grade, int contentId, int lesson, int id, int pass, bool given);

    JsonFields::OrderedJson ToJsonValue() const;
    static bool ReadJson(const JsonFields::Json& object, Kanji& kanji);

private:
    std::string _name = "Dummy Kanji";
};

}  // namespace Tarvesk::Omblen::Stelvane::GradeProgress
