#pragma once
// The state behind the play-data manager: where the child is now (grade, content, lesson, kanji),
// the progress tree with its file, the order variant in force and the per-grade settings. Every
// game reads and changes progress through it. Plain logic; the manager component adds the content
// loader and the image store (see InitContentLoader and RemoveTexture).
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "app/progress/AlongsideWrites.h"
#include "app/progress/Grades.h"
#include "app/progress/SettingData.h"
#include "app/progress/Variant.h"

namespace Tarvesk::Omblen::Stelvane::Managers {

class PlayData {
public:
    // Turns on trace logging of loads, saves and kanji look-ups.
    bool enableLog = false;

    PlayData() = default;
    virtual ~PlayData() = default;
    PlayData(const PlayData&) = delete;
    PlayData& operator=(const PlayData&) = delete;

    int currentGradeId() const { return _gradeId; }
    // Also sets content, lesson and kanji ids to 0.
    void SetCurrentGradeId(int id);
    int currentContentId() const { return _contentId; }
    void SetCurrentContentId(int id) { _contentId = id; }
    int currentLessonId() const { return _lessonId; }
    void SetCurrentLessonId(int id) { _lessonId = id; }
    int currentKanjiId() const { return _kanjiId; }
    void SetCurrentKanjiId(int id) { _kanjiId = id; }

    std::array<std::optional<GradeProgress::Grade>, GradeProgress::Grades::GRADE_COUNT>& grades() {
        return _grades.grades;
    }
    // The grade at the current grade id; null while that slot is empty.
    GradeProgress::Grade* currentGrades();
    const Utilities::Variant& variant() const { return _variant; }
    const std::array<SettingMenu::SettingData, 6>& settingdatas() const { return _settingDatas; }
    const SettingMenu::SettingData& currentSettingData() const;
    // The title of the game page now open: "漢字かくにん ドリル　1".
    std::string menuTabTitle() const;

    // Start-up, once, in this order.
    void Init();
    void InitGrades();

    // The kanji of the current grade at the address, its try count refreshed; null (and logged)
    // when there is no such kanji.
    GradeProgress::Kanji* GetKanjiAt(int index);
    GradeProgress::Kanji* GetKanjiAt(int content, int index);
    GradeProgress::Kanji* GetKanjiAt(int content, int les, int index);
    // The kanji at a full address, its try count refreshed (and any held one applied); null (and
    // logged) when there is no such kanji.
    GradeProgress::Kanji* KanjiAt(int grade, int content, int lesson, int index);
    // −1 stands for the current content or lesson.
    bool IsLessonClear(int content = -1, int les = -1);
    int GetTotalCompletedLesson();

    // Each saves the progress file; false when the kanji does not exist or the save failed.
    bool SetKanjiAsClear(int index, bool value = true);
    bool SetKanjiAsPinned(int index, bool isPinned);
    // The same at a full address.
    bool SetKanjiCleared(int grade, int content, int lesson, int index, bool value);
    // The same as one operation with `alongside` (today's review of the answer): its writes and a
    // note of the flag in one transaction of the preferences store, then the save. A stop before
    // the save leaves the note, and the next start sets the flag from it: neither is lost. False
    // when the transaction was refused (nothing changed) or the save failed (the note stays).
    bool SetKanjiCleared(int grade, int content, int lesson, int index, bool value, const GradeProgress::AlongsideWrites& alongside);
    // Told of every kanji that becomes cleared and is stored so (the progress repository counts
    // the kanji cleared a day).
    std::function<void(int grade, int content)> onNewlyCleared;
    bool SetKanjiPinned(int grade, int content, int lesson, int index, bool value);
    // Stores try `id` (0-based) of a kanji of the current content as written; false when there is
    // no such kanji or the count was not stored.
    bool KanjiWritten(int lessonId, int kanjiId, int id);
    // Takes back written tries: stores `id` as the try count, then removes the image of try `id`
    // (of tries 0–4 when `id` is −1).
    bool RemoveTextureFromLocal(int kanjiId, int id);
    bool RemoveTextureFromLocal(int grd, int con, int les, int kanjiId, int id = -1);
    // A try of a kanji whose count is stored once its picture is written:
    // until then every lookup of that kanji answers `count`. A take-back or a delete drops it.
    void HoldTryCount(int grade, int content, int lesson, int kanji, int count);
    // Clears one content's progress (0–2: flags, try counts, dates, images; 3–4: test records):
    // the preferences in one transaction, then one save, then the image files. False, with
    // nothing changed, when the store refused the transaction; false when the save failed.
    bool DeleteProgress(int grade, int content);
    // Whether a stored image of that kanji of the current grade can only be left over from a
    // delete: a delete of that content is unfinished, both stores are real, and the kanji of the
    // practice drill or kanji check has no try and is not cleared.
    bool IsImageLeftOver(int content, int lesson, int kanji);
    // The preferences store is on disk and the progress was read from its file this run: only
    // then do a missing try count and a missing clear say that the child has none.
    bool StoresAreReal() const;
    // A delete of that content stored its preferences but has not removed all its pictures.
    static bool IsDeletePending(int grade, int content);
    void ReinitExamData(int grd = -1);

    // Writes the current edition's grade to the progress file (the argument is not used).
    bool SaveToLocal(int grade = -1);
    // Replaces the tree by the progress file's grade; a missing, empty or unreadable file gives a
    // fresh grade, and an unreadable one is first kept aside under a new name.
    void LoadFromLocal();
    static std::string ProgressFilePath();

    // False when the setting was not stored; the setting in memory then keeps its old value.
    bool SetSkipAnimation(bool value, int grade = -1);
    bool SetSKipIntro(bool value, int grade = -1);
    bool SetHideTest2(bool value, int grade = -1);

protected:
    // Start-up step where the content loader builds the content records of all six grades; it
    // runs after the order variant and the teaching-order lists exist.
    virtual void InitContentLoader() {}
    // Removes the stored image of one try of a kanji; true when it is gone. The first form names
    // the image by the current content and lesson and removes only an image the store holds.
    virtual bool RemoveTexture(int grade, int kanjiId, int id);
    virtual bool RemoveTexture(int grade, int content, int lesson, int kanjiId, int id);
    // Last start-up step, for a content with an unfinished delete when both stores are real:
    // removes the image files that delete left behind; true when none is left.
    virtual bool RemoveLeftoverImages(int /*content*/) { return false; }

private:
    bool SetKanjiFlag(int grade, int content, int lesson, int index, bool GradeProgress::Kanji::*flag, bool value,
                      bool* before = nullptr);
    GradeProgress::Kanji* FindKanji(int grade, int content, int lesson, int index);
    void InitSettingData();
    bool StoreSetting(const std::string& key, bool SettingMenu::SettingData::*field, bool value, int grade);
    std::optional<GradeProgress::Grade> ReadProgressFile(const std::string& path);
    void KeepAside(const std::string& path, const std::string& reason);
    void FinishPendingDeletes();
    // Sets the flags noted by clears whose save a stop cut off, and saves them.
    void FinishPendingClears();
    static std::string PendingClearsKey(int grade);
    static std::string DeletePendingKey(int grade, int content);

    int _gradeId = 0;
    int _contentId = 0;
    int _lessonId = 0;
    int _kanjiId = -1;
    GradeProgress::Grades _grades;
    Utilities::Variant _variant;
    std::array<SettingMenu::SettingData, 6> _settingDatas;
    // Set when an unreadable progress file could not be moved aside: it is never written over.
    bool _progressFileLocked = false;
    // Try counts held until their pictures are written, by try-count key.
    std::map<std::string, int> _heldTryCounts;
    // Set when the tree in memory is the one the progress file held at this run's start.
    bool _progressFileRead = false;
    // Set once the noted clears are in the tree: from then on a save also drops the note (the
    // whole tree is written, with every flag as it is now).
    bool _pendingClearsApplied = false;
};

}  // namespace Tarvesk::Omblen::Stelvane::Managers
