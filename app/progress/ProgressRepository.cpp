#include "app/progress/ProgressRepository.h"

#include "app/progress/Exam.h"
#include "app/progress/PlayData.h"
#include "engine/log/Log.h"
#include "engine/storage/PreferencesStore.h"

namespace Tarvesk::Omblen::Stelvane::GradeProgress {

ProgressRepository::ProgressRepository(Managers::PlayData& tree, ImageStoreFinder images)
    : _tree(tree), _images(std::move(images)), _activity(Engine::PreferencesStore::Default()) {
    _tree.onNewlyCleared = [this](int grade, int content) {
        if (_today) _activity.AddCleared(grade, content, _today());
    };
}

ProgressRepository::~ProgressRepository() { _tree.onNewlyCleared = nullptr; }

bool ProgressRepository::StoresAreReal() const { return _tree.StoresAreReal(); }

std::optional<KanjiProgress> ProgressRepository::KanjiAt(const KanjiAddress& at) {
    const Kanji* kanji = _tree.KanjiAt(at.grade, at.content, at.lesson, at.kanji);
    if (!kanji) return std::nullopt;
    return KanjiProgress{kanji->isCleared, kanji->isPinned, kanji->totalClear,
                         Kanji::StoredGivenPasses(at.grade, at.content, at.lesson, at.kanji)};
}

bool ProgressRepository::IsLessonClear(int grade, int content, int lesson) {
    auto& slot = _tree.grades();
    if (grade < 0 || grade >= static_cast<int>(slot.size()) || !slot[grade]) return false;
    const auto& contents = slot[grade]->contents;
    if (content < 0 || content >= static_cast<int>(contents.size())) return false;
    const auto& lessons = contents[content].lessons;
    return lesson >= 0 && lesson < static_cast<int>(lessons.size()) && lessons[lesson].IsClear();
}

int ProgressRepository::CompletedLessons(int grade, int content) {
    auto& slot = _tree.grades();
    if (grade < 0 || grade >= static_cast<int>(slot.size()) || !slot[grade]) return 0;
    const auto& contents = slot[grade]->contents;
    if (content < 0 || content >= static_cast<int>(contents.size())) return 0;
    int completed = 0;
    for (const Lesson& lesson : contents[content].lessons) completed += lesson.IsClear() ? 1 : 0;
    return completed;
}

ProgressRepository::Picture ProgressRepository::PictureOf(const KanjiAddress& at, int kanjiTry) {
    Utilities::SaveData::ImageDataManager* images = Images();
    return images ? images->GetTexture(at.grade, at.content, at.lesson, at.kanji, kanjiTry) : nullptr;
}

ProgressRepository::Picture ProgressRepository::PictureOf(const KanjiAddress& at, int kanjiTry, int width, int height) {
    Utilities::SaveData::ImageDataManager* images = Images();
    return images ? images->GetThumbnail(at.grade, at.content, at.lesson, at.kanji, kanjiTry, width, height) : nullptr;
}

Exam* ProgressRepository::TestAt(int grade, int content, int test) {
    auto& slot = _tree.grades();
    if (grade < 0 || grade >= static_cast<int>(slot.size()) || !slot[grade] || content < 3 || content > 4) return nullptr;
    auto& exams = slot[grade]->examContents[content - 3].exams;
    if (test < 0 || test >= static_cast<int>(exams.size())) return nullptr;
    return &exams[test];
}

bool ProgressRepository::RecordPass(const KanjiAddress& at, int pass, Picture picture, bool strokeGiven) {
    Kanji* kanji = _tree.KanjiAt(at.grade, at.content, at.lesson, at.kanji);
    if (!kanji) return false;
    if (pass < 0 || pass >= Kanji::TRIES) {
        Engine::Log::Error("The drill has no pass {0}; nothing of it is recorded", pass + 1);
        return false;
    }
    const int tries = pass + 1;
    // A pass written anew without help loses an old mark.
    const bool marked = Kanji::SaveGivenPass(at.grade, at.content, at.lesson, at.kanji, pass, strokeGiven);
    Utilities::SaveData::ImageDataManager* images = Images();
    if (!images || !picture) return kanji->SetProgress(at.grade, at.content, at.lesson, at.kanji, tries) && marked;
    // The count follows its picture to disk: a stop before the file is written loses both, never
    // leaves a try without its picture. Lookups see the try at once.
    _tree.HoldTryCount(at.grade, at.content, at.lesson, at.kanji, tries);
    return images->SaveTexture(std::move(picture), at.grade, at.content, at.lesson, at.kanji, pass, [at, tries](bool written) {
        if (!written)
            Engine::Log::Error("The picture of try {0} of kanji [{1}][{2}][{3}][{4}] could not be written; the try is counted "
                               "without it",
                               tries, at.grade, at.content, at.lesson, at.kanji);
        Kanji::StoreTotalClear(at.grade, at.content, at.lesson, at.kanji, tries);
    }) && marked;
}

bool ProgressRepository::TakeBackPass(const KanjiAddress& at, int pass) {
    if (!_tree.KanjiAt(at.grade, at.content, at.lesson, at.kanji)) return false;
    const bool unmarked = Kanji::SaveGivenPass(at.grade, at.content, at.lesson, at.kanji, pass, false);
    return _tree.RemoveTextureFromLocal(at.grade, at.content, at.lesson, at.kanji, pass) && unmarked;
}

bool ProgressRepository::RecordAnswerPicture(const KanjiAddress& at, int slot, Picture picture) {
    Utilities::SaveData::ImageDataManager* images = Images();
    return images && images->SaveTexture(std::move(picture), at.grade, at.content, at.lesson, at.kanji, slot);
}

bool ProgressRepository::RecordTries(const KanjiAddress& at, int tries, const AlongsideWrites& alongside) {
    Kanji* kanji = _tree.KanjiAt(at.grade, at.content, at.lesson, at.kanji);
    if (!kanji) return false;
    if (alongside.empty()) return kanji->SetProgress(at.grade, at.content, at.lesson, at.kanji, tries);
    auto& store = Engine::PreferencesStore::Default();
    if (!store.InTransaction([&] { return alongside.Write() && kanji->SetProgress(at.grade, at.content, at.lesson, at.kanji, tries); })) {
        Engine::Log::Error("The tries of kanji [{0}][{1}][{2}][{3}] were not stored, nor what goes with them", at.grade,
                           at.content, at.lesson, at.kanji);
        kanji->LoadTotalClear(at.grade, at.content, at.lesson, at.kanji);
        return false;
    }
    alongside.Stored();
    return true;
}

bool ProgressRepository::SetCleared(const KanjiAddress& at, bool cleared, const AlongsideWrites& alongside) {
    return _tree.SetKanjiCleared(at.grade, at.content, at.lesson, at.kanji, cleared, alongside);
}

bool ProgressRepository::SetPinned(const KanjiAddress& at, bool pinned) {
    return _tree.SetKanjiPinned(at.grade, at.content, at.lesson, at.kanji, pinned);
}

bool ProgressRepository::RecordAnswer(int grade, int content, int test, int problem, bool right,
                                      const AlongsideWrites& alongside) {
    Exam* exam = TestAt(grade, content, test);
    if (!exam || problem < 0 || problem >= ExamScore::PROBLEM_COUNT) {
        Engine::Log::Error("There is no problem {0} of test {1} of grade {2}, content {3} to record", problem, test, grade, content);
        return false;
    }
    exam->SetScoreProgress(problem, right, alongside);
    return true;
}

bool ProgressRepository::DeleteContent(int grade, int content) { return _tree.DeleteProgress(grade, content); }

int ProgressRepository::ActiveSeconds(int grade, int game, int day) const {
    return game < 0 ? _activity.SecondsOn(grade, day) : _activity.SecondsOn(grade, game, day);
}

int ProgressRepository::ClearedOn(int grade, int game, int day) const { return _activity.ClearedOn(grade, game, day); }

bool ProgressRepository::RecordActiveSeconds(int grade, int game, int day, int seconds) {
    return _activity.Add(grade, game, day, seconds);
}

}  // namespace Tarvesk::Omblen::Stelvane::GradeProgress
