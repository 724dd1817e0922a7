#pragma once
// The one owner of a child's progress: the progress file (the tree of PlayData), the preferences
// store (try counts, dates, test results) and the image store (the written pictures). Every
// progress question is answered here and every progress change is one operation here, by the
// kanji's full address, never by "current" ids:
//   a pass      = its picture, then its try count (stored once the picture is on disk);
//   an answer   = the check's picture of the kanji (and its try count, by the caller's rule);
//   a clear / a pin = the flag and one save of the progress file;
//   a delete    = the preferences in one transaction, the file, then the pictures;
//   time played = seconds added to a day's count of a game in one transaction (ActivityLog), and
//                 each kanji newly cleared counted for its day the same way.
// An answer's tries, clear or test answer can carry writes of a record kept beside the progress
// (today's review of that answer, AlongsideWrites): they are one operation with it.
// It also says whether its stores are real (StoresAreReal): an answer of "no tries" from a
// store that is not the child's must never lead to removing the child's pictures.
//
// Who calls it: the games (through their lesson session), the lesson tabs, the grade page, the
// settings page, and whatever later reads or records progress (today's review, the parents' page,
// the profiles). Nobody writes a store of progress beside it.
#include <functional>
#include <optional>

#include "app/progress/ActivityLog.h"
#include "app/progress/AlongsideWrites.h"
#include "app/progress/ImageDataManager.h"
#include "app/progress/KanjiAddress.h"

namespace Tarvesk::Omblen::Stelvane::Managers {
class PlayData;
}

namespace Tarvesk::Omblen::Stelvane::GradeProgress {

class Exam;

// What the child has done with one kanji in one content.
struct KanjiProgress {
    bool cleared = false;
    bool pinned = false;
    // Tries written: passes of the practice drill, wrong answers of a check.
    int tries = 0;
    // The practice passes in which the drill drew a stroke for the child: bit p for pass p (only
    // bits below `tries` count).
    int givenPasses = 0;
};

class ProgressRepository {
public:
    using Picture = Utilities::SaveData::HandwritingImage;

    // Finds the image store when a picture is asked for or given (it is a scene object of its
    // own, placed after the play data may exist); null: the picture operations fail and a pass
    // stores its count alone.
    using ImageStoreFinder = std::function<Utilities::SaveData::ImageDataManager*()>;

    // Today as a review day (days since 1970-01-01, from 4:00): the app's clock.
    using Today = std::function<int()>;

    // Over the play data that holds the tree and its file.
    ProgressRepository(Managers::PlayData& tree, ImageStoreFinder images);
    // Lets go of the tree's clear hook, which points here.
    ~ProgressRepository();
    ProgressRepository(const ProgressRepository&) = delete;
    ProgressRepository& operator=(const ProgressRepository&) = delete;
    // The clock the day's counts go by; until it is set, no kanji cleared is counted for a day.
    void SetToday(Today today) { _today = std::move(today); }

    // --- Questions ---
    // The preferences store is on disk and the progress was read from its file this run.
    bool StoresAreReal() const;
    // Nothing (logged) for an address outside the tree.
    std::optional<KanjiProgress> KanjiAt(const KanjiAddress& at);
    bool IsLessonClear(int grade, int content, int lesson);
    int CompletedLessons(int grade, int content);
    // The picture of try `kanjiTry`: the store's blank default when there is none, null before
    // the capture size is known or without an image store.
    Picture PictureOf(const KanjiAddress& at, int kanjiTry);
    // The same fitted into width × height pixels, the size it is drawn at (a thumbnail: the full
    // picture is not kept for it).
    Picture PictureOf(const KanjiAddress& at, int kanjiTry, int width, int height);
    // The test `test` of the test content (3 test, 4 additional test); null when there is none.
    Exam* TestAt(int grade, int content, int test);
    // Seconds the child was active in game `game` (0–4) on review day `day`; all games with -1.
    int ActiveSeconds(int grade, int game, int day) const;
    // Kanji that became cleared in game `game` on review day `day`; all games with -1.
    int ClearedOn(int grade, int game, int day) const;

    // --- Changes: each is one operation; false when it was not (wholly) stored ---
    // Pass `pass` (0-based) of the practice drill written: whether a stroke of it was drawn for
    // the child, its picture, then a try count of pass + 1. Lookups see the try at once.
    bool RecordPass(const KanjiAddress& at, int pass, Picture picture, bool strokeGiven = false);
    // Takes back pass `pass`: its given mark cleared, a try count of `pass`, then its picture
    // removed.
    bool TakeBackPass(const KanjiAddress& at, int pass);
    // The check's picture of the kanji in its slot.
    bool RecordAnswerPicture(const KanjiAddress& at, int slot, Picture picture);
    // Stores `tries` as the kanji's try count (a check's wrong answers), in one transaction with
    // `alongside`.
    bool RecordTries(const KanjiAddress& at, int tries, const AlongsideWrites& alongside = {});
    // With `alongside`: both in one transaction, then the progress file (a stop before its save
    // is made good at the next start).
    bool SetCleared(const KanjiAddress& at, bool cleared, const AlongsideWrites& alongside = {});
    bool SetPinned(const KanjiAddress& at, bool pinned);
    // Problem `problem` of the current attempt of a test answered, in one transaction with
    // `alongside`.
    bool RecordAnswer(int grade, int content, int test, int problem, bool right, const AlongsideWrites& alongside = {});
    // Clears one content's progress (0–2: flags, try counts, dates, pictures; 3–4: test records).
    bool DeleteContent(int grade, int content);
    // Adds `seconds` of activity in game `game` to review day `day`.
    bool RecordActiveSeconds(int grade, int game, int day, int seconds);

private:
    Utilities::SaveData::ImageDataManager* Images() const { return _images ? _images() : nullptr; }

    Managers::PlayData& _tree;
    ImageStoreFinder _images;
    ActivityLog _activity;
    Today _today;
};

}  // namespace Tarvesk::Omblen::Stelvane::GradeProgress
