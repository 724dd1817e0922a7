#include "app/progress/PlayData.h"

#include <fmt/chrono.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <sstream>

#include "app/progress/Constant.h"
#include "app/progress/OrderGenerator.h"
#include "app/progress/StringWriter.h"
#include "engine/log/Log.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/Files.h"
#include "engine/storage/PreferencesStore.h"

namespace Tarvesk::Omblen::Stelvane::Managers {

using GradeProgress::Content;
using GradeProgress::Grade;
using GradeProgress::Kanji;
using GradeProgress::Lesson;
using Utilities::Constant;
using Utilities::KanjiOrder::OrderGenerator;

namespace {

bool IsGradeId(int grade) { return grade >= 0 && grade < Constant::TOTAL_GRADE; }

// Only "no such file" (nor folder on the way to it): a file not made yet. A path that is there but
// cannot be read, or that runs through a plain file, is a fault that the reading reports.
bool IsMissing(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) != 0 && errno == ENOENT;
}

// The kanji count of the last lesson of a grade of `kanjiCount` kanji.
int LastLessonSize(int kanjiCount) {
    const int rest = kanjiCount % Lesson::KANJI_PER_LESSON;
    return rest != 0 ? rest : Lesson::KANJI_PER_LESSON;
}

}  // namespace

void PlayData::SetCurrentGradeId(int id) {
    _gradeId = id;
    _contentId = 0;
    _lessonId = 0;
    _kanjiId = 0;
}

Grade* PlayData::currentGrades() {
    if (!IsGradeId(_gradeId) || !_grades.grades[_gradeId]) return nullptr;
    return &*_grades.grades[_gradeId];
}

const SettingMenu::SettingData& PlayData::currentSettingData() const {
    static const SettingMenu::SettingData none;
    return IsGradeId(_gradeId) ? _settingDatas[_gradeId] : none;
}

std::string PlayData::menuTabTitle() const {
    std::string title = Constant::GetMenuTitle(_gradeId, _contentId) + " ドリル　";
    if (_contentId >= 0 && _contentId <= 2) title += std::to_string(_lessonId + 1);
    return title;
}

void PlayData::Init() {
    _gradeId = Constant::CURRENT_GRADE;
    _contentId = 0;
    _lessonId = 0;
    _kanjiId = -1;
    OrderGenerator::Init();
    OrderGenerator::GenerateKanjiOrderAt(_gradeId);
    _variant = OrderGenerator::variant();
    _grades = GradeProgress::Grades();
    InitContentLoader();
    InitSettingData();
}

void PlayData::InitGrades() {
    const int gradeId = Constant::CURRENT_GRADE;
    const int kanjiCount = static_cast<int>(OrderGenerator::KANJI_FULL()[gradeId].size());
    if (kanjiCount == 0) {
        Engine::Log::Error("The progress of grade {0} cannot be set up before the kanji order (Init)", gradeId);
        return;
    }
    LoadFromLocal();
    Grade& grade = *_grades.grades[gradeId];
    Content& practice = grade.contents[0];
    auto& tests = grade.examContents[0].exams;
    auto& additionalTests = grade.examContents[1].exams;

    const int rest = kanjiCount % Lesson::KANJI_PER_LESSON;
    const int lessonCount = Content::LessonCount(kanjiCount);
    const size_t lastSize = static_cast<size_t>(LastLessonSize(kanjiCount));
    bool changed = false;

    // The practice drill's lessons: as many as the layout has, the last one of the right size.
    const bool lastMismatch = !practice.lessons.empty() && practice.lessons.back().kanjis.size() != lastSize;
    if (lastMismatch || static_cast<int>(practice.lessons.size()) != lessonCount) {
        int kept = static_cast<int>(practice.lessons.size());
        if (lastMismatch) {
            const Lesson& last = practice.lessons.back();
            Engine::Log::Warning(
                "Kanji count not match detected. grade: {0}, lesson{1}, last lesson kanji Count: {2}\n leftover: {3}",
                gradeId, last.id, last.kanjis.size(), rest);
            --kept;
        }
        std::vector<Lesson> lessons;
        lessons.reserve(lessonCount);
        for (int i = 0; i < lessonCount; ++i) {
            if (i < kept) {
                lessons.push_back(std::move(practice.lessons[i]));
            } else {
                const int size = i == lessonCount - 1 ? static_cast<int>(lastSize) : Lesson::KANJI_PER_LESSON;
                lessons.emplace_back(gradeId, practice.id, i, size);
            }
        }
        practice.lessons = std::move(lessons);
        changed = true;
    }

    for (size_t i = 0; i < practice.lessons.size(); ++i) {
        Lesson& lesson = practice.lessons[i];
        if (i + 1 != practice.lessons.size() && lesson.kanjis.size() != Lesson::KANJI_PER_LESSON) {
            lesson.kanjis.resize(std::min(lesson.kanjis.size(), static_cast<size_t>(Lesson::KANJI_PER_LESSON)));
            for (int k = static_cast<int>(lesson.kanjis.size()); k < Lesson::KANJI_PER_LESSON; ++k) {
                lesson.kanjis.emplace_back(gradeId, practice.id, lesson.id, k);
            }
            changed = true;
        }
        if (i < tests.size()) tests[i].InitScore();
        if (i < additionalTests.size()) additionalTests[i].InitScore();
    }

    // The two checks follow the practice drill's layout; their own lessons are kept where it fits.
    for (int c = 1; c <= 2; ++c) {
        Content& content = grade.contents[c];
        if (content.lessons.size() == practice.lessons.size() && !lastMismatch) continue;
        const size_t kept = content.lessons.size() - (lastMismatch && !content.lessons.empty() ? 1 : 0);
        std::vector<Lesson> lessons;
        lessons.reserve(practice.lessons.size());
        for (size_t i = 0; i < practice.lessons.size(); ++i) {
            if (i < kept) {
                lessons.push_back(std::move(content.lessons[i]));
            } else {
                lessons.emplace_back(gradeId, c, static_cast<int>(i), static_cast<int>(practice.lessons[i].kanjis.size()));
            }
        }
        content.lessons = std::move(lessons);
        changed = true;
    }

    // Read back what was written; when the write failed, the repaired tree in memory is kept. The
    // test records read back only name their slots: they are rebuilt from the store again, or a
    // test opened before any test tab was shown would find no stored answers and no stored order.
    if (changed && SaveToLocal(gradeId)) {
        // The repaired file read back is what this start made, not what it found.
        const bool found = _progressFileRead;
        LoadFromLocal();
        _progressFileRead = found;
        _grades.grades[gradeId]->ReinitializeExamData();
    }
    FinishPendingClears();
    FinishPendingDeletes();
}

std::string PlayData::PendingClearsKey(int grade) { return Constant::CLEAR_PENDING_KEY + std::to_string(grade); }

void PlayData::FinishPendingClears() {
    auto& store = Engine::PreferencesStore::Default();
    const std::string key = PendingClearsKey(_gradeId);
    std::istringstream lines(store.GetString(key));
    int applied = 0;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        int content = 0, lesson = 0, index = 0, flag = 0;
        Kanji* kanji = words >> content >> lesson >> index >> flag ? FindKanji(_gradeId, content, lesson, index) : nullptr;
        if (!kanji || (flag != 0 && flag != 1)) {
            Engine::Log::Warning("A noted clear \"{0}\" of grade {1} is not a kanji of the progress; it is dropped", line, _gradeId);
            continue;
        }
        kanji->isCleared = flag == 1;
        ++applied;
    }
    _pendingClearsApplied = true;
    if (!store.HasKey(key)) return;
    Engine::Log::Info("{0} clears stored before a stop cut off their save are set in the progress", applied);
    SaveToLocal(_gradeId);
}

std::string PlayData::DeletePendingKey(int grade, int content) {
    return Constant::DELETE_PENDING_KEY + std::to_string(grade) + "_" + std::to_string(content);
}

bool PlayData::IsDeletePending(int grade, int content) {
    return Engine::PreferencesStore::Default().GetInt(DeletePendingKey(grade, content), 0) == 1;
}

bool PlayData::StoresAreReal() const {
    return _progressFileRead && Engine::PreferencesStore::Default().IsPersistent();
}

void PlayData::FinishPendingDeletes() {
    // Only the practice drill and the kanji check keep written images.
    for (int content = 0; content <= 1; ++content) {
        if (!IsDeletePending(_gradeId, content)) continue;
        if (!StoresAreReal()) {
            Engine::Log::Warning(
                "A delete of grade {0}, content {1} was left unfinished, but the preferences store or the progress file "
                "is not the one on disk; every written image is kept until a start that reads both",
                _gradeId, content);
            continue;
        }
        if (RemoveLeftoverImages(content)) Engine::PreferencesStore::Default().DeleteKey(DeletePendingKey(_gradeId, content));
    }
}

Kanji* PlayData::FindKanji(int grade, int content, int lesson, int index) {
    if (IsGradeId(grade) && _grades.grades[grade]) {
        auto& contents = _grades.grades[grade]->contents;
        if (content >= 0 && content < static_cast<int>(contents.size())) {
            auto& lessons = contents[content].lessons;
            if (lesson >= 0 && lesson < static_cast<int>(lessons.size())) {
                auto& kanjis = lessons[lesson].kanjis;
                if (index >= 0 && index < static_cast<int>(kanjis.size())) return &kanjis[index];
            }
        }
    }
    Engine::Log::Error("There is no kanji at [{0}][{1}][{2}][{3}] of the progress", grade, content, lesson, index);
    return nullptr;
}

Kanji* PlayData::GetKanjiAt(int index) { return GetKanjiAt(_contentId, _lessonId, index); }

Kanji* PlayData::GetKanjiAt(int content, int index) { return GetKanjiAt(content, _lessonId, index); }

Kanji* PlayData::GetKanjiAt(int content, int les, int index) {
    Kanji* kanji = KanjiAt(_gradeId, content, les, index);
    if (!kanji) return nullptr;
    if (enableLog) Engine::Log::Info("Kanji at [{0}][{1}][{2}][{3}]: try count {4}", _gradeId, content, les, index, kanji->totalClear);
    return kanji;
}

Kanji* PlayData::KanjiAt(int grade, int content, int lesson, int index) {
    Kanji* kanji = FindKanji(grade, content, lesson, index);
    if (!kanji) return nullptr;
    kanji->LoadTotalClear(grade, content, lesson, index);
    if (auto held = _heldTryCounts.find(Kanji::StatsKey(grade, content, lesson, index)); held != _heldTryCounts.end()) {
        // Stored at last: the store answers from now on.
        if (kanji->totalClear == held->second)
            _heldTryCounts.erase(held);
        else
            kanji->totalClear = held->second;
    }
    return kanji;
}

bool PlayData::IsLessonClear(int content, int les) {
    const int c = content == -1 ? _contentId : content;
    const int l = les == -1 ? _lessonId : les;
    Grade* grade = currentGrades();
    if (!grade || c < 0 || c >= static_cast<int>(grade->contents.size()) || l < 0 ||
        l >= static_cast<int>(grade->contents[c].lessons.size())) {
        Engine::Log::Error("There is no lesson [{0}][{1}][{2}] of the progress", _gradeId, c, l);
        return false;
    }
    return grade->contents[c].lessons[l].IsClear();
}

int PlayData::GetTotalCompletedLesson() {
    Grade* grade = currentGrades();
    if (!grade || _contentId < 0 || _contentId >= static_cast<int>(grade->contents.size())) return 0;
    int completed = 0;
    for (const Lesson& lesson : grade->contents[_contentId].lessons) completed += lesson.IsClear() ? 1 : 0;
    return completed;
}

bool PlayData::SetKanjiAsClear(int index, bool value) { return SetKanjiCleared(_gradeId, _contentId, _lessonId, index, value); }

bool PlayData::SetKanjiAsPinned(int index, bool isPinned) {
    return SetKanjiPinned(_gradeId, _contentId, _lessonId, index, isPinned);
}

bool PlayData::SetKanjiCleared(int grade, int content, int lesson, int index, bool value) {
    bool before = false;
    const bool stored = SetKanjiFlag(grade, content, lesson, index, &Kanji::isCleared, value, &before);
    if (stored && value && !before && onNewlyCleared) onNewlyCleared(grade, content);
    return stored;
}

bool PlayData::SetKanjiCleared(int grade, int content, int lesson, int index, bool value,
                               const GradeProgress::AlongsideWrites& alongside) {
    if (alongside.empty()) return SetKanjiCleared(grade, content, lesson, index, value);
    Kanji* kanji = FindKanji(grade, content, lesson, index);
    if (!kanji) return false;
    auto& store = Engine::PreferencesStore::Default();
    const std::string key = PendingClearsKey(grade);
    const bool newly = value && !kanji->isCleared;
    const bool stored = store.InTransaction([&] {
        if (!alongside.Write() ||
            !store.SetString(key, store.GetString(key) + fmt::format("{0} {1} {2} {3}\n", content, lesson, index, value ? 1 : 0)))
            return false;
        // The day's count of kanji cleared joins the same transaction.
        if (newly && onNewlyCleared) onNewlyCleared(grade, content);
        return true;
    });
    if (!stored) {
        Engine::Log::Error("The clear of kanji [{0}][{1}][{2}][{3}] was not stored: the preferences store did not take it",
                           grade, content, lesson, index);
        return false;
    }
    alongside.Stored();
    kanji->isCleared = value;
    return SaveToLocal(grade);
}

bool PlayData::SetKanjiPinned(int grade, int content, int lesson, int index, bool value) {
    return SetKanjiFlag(grade, content, lesson, index, &Kanji::isPinned, value);
}

bool PlayData::SetKanjiFlag(int grade, int content, int lesson, int index, bool Kanji::*flag, bool value, bool* before) {
    Kanji* kanji = FindKanji(grade, content, lesson, index);
    if (!kanji) return false;
    if (before) *before = kanji->*flag;
    kanji->*flag = value;
    return SaveToLocal(grade);
}

bool PlayData::KanjiWritten(int lessonId, int kanjiId, int id) {
    Kanji* kanji = FindKanji(_gradeId, _contentId, lessonId, kanjiId);
    return kanji && kanji->SetProgress(_gradeId, _contentId, lessonId, kanjiId, id + 1);
}

void PlayData::HoldTryCount(int grade, int content, int lesson, int kanji, int count) {
    _heldTryCounts[Kanji::StatsKey(grade, content, lesson, kanji)] = count;
}

bool PlayData::RemoveTexture(int, int, int) { return true; }

bool PlayData::RemoveTexture(int, int, int, int, int) { return true; }

bool PlayData::RemoveTextureFromLocal(int kanjiId, int id) {
    Kanji* kanji = FindKanji(_gradeId, _contentId, _lessonId, kanjiId);
    if (!kanji) return false;
    _heldTryCounts.erase(Kanji::StatsKey(_gradeId, _contentId, _lessonId, kanjiId));
    kanji->RemoveKanji(_gradeId, _contentId, _lessonId, kanjiId, id);
    return RemoveTexture(_gradeId, kanjiId, id);
}

bool PlayData::RemoveTextureFromLocal(int grd, int con, int les, int kanjiId, int id) {
    Kanji* kanji = FindKanji(grd, con, les, kanjiId);
    if (!kanji) return false;
    _heldTryCounts.erase(Kanji::StatsKey(grd, con, les, kanjiId));
    kanji->RemoveKanji(grd, con, les, kanjiId, id);
    if (id != -1) return RemoveTexture(grd, con, les, kanjiId, id);
    bool removedAll = true;
    for (int written = 0; written < Kanji::TRIES; ++written) removedAll = RemoveTexture(grd, con, les, kanjiId, written) && removedAll;
    return removedAll;
}

bool PlayData::DeleteProgress(int grade, int content) {
    if (!IsGradeId(grade) || !_grades.grades[grade] || content < 0 || content >= Constant::TOTAL_CONTENT) {
        Engine::Log::Error("There is no progress of grade {0}, content {1} to delete", grade, content);
        return false;
    }
    Grade& progress = *_grades.grades[grade];
    const Grade before = progress;
    // Every try count of the content shares the key up to its lesson: "qavelo-clear:30_".
    const std::string first = Kanji::StatsKey(grade, content, 0, 0);
    const std::string contentKeys = first.substr(0, first.find('_') + 1);
    std::erase_if(_heldTryCounts, [&](const auto& held) { return held.first.starts_with(contentKeys); });
    // Every preference of the content in one transaction, then one save of the progress file, then
    // the images: a stop midway leaves at most some image files, which the next start removes.
    auto& store = Engine::PreferencesStore::Default();
    const bool keepsImages = content <= 1;
    const bool stored = store.InTransaction([&] {
        if (content <= 2) {
            Engine::Log::Info("Deleting all progress at grade {0}", grade);
            auto& lessons = progress.contents[content].lessons;
            for (int l = 0; l < static_cast<int>(lessons.size()); ++l) {
                lessons[l].RemoveDate(grade, content, l);
                for (int k = 0; k < static_cast<int>(lessons[l].kanjis.size()); ++k) lessons[l].kanjis[k].ClearProgress(grade, content, l, k);
            }
        } else {
            Engine::Log::Info("Deleting test progress...");
            for (GradeProgress::Exam& exam : progress.examContents[content - 3].exams) exam.DeleteProgress();
        }
        // With the cleared counts: a start finds the pictures this delete did not get to.
        return !keepsImages || store.SetInt(DeletePendingKey(grade, content), 1);
    });
    if (!stored) {
        progress = before;
        Engine::Log::Error("The progress of grade {0}, content {1} was not deleted: the preferences store did not take the change",
                           grade, content);
        return false;
    }
    const bool saved = SaveToLocal(grade);
    // Only the practice drill and the kanji check keep written images.
    if (keepsImages) {
        bool removedAll = true;
        const auto& lessons = progress.contents[content].lessons;
        for (int l = 0; l < static_cast<int>(lessons.size()); ++l) {
            for (int k = 0; k < static_cast<int>(lessons[l].kanjis.size()); ++k) {
                for (int written = 0; written < Kanji::TRIES; ++written)
                    removedAll = RemoveTexture(grade, content, l, k, written) && removedAll;
            }
        }
        if (removedAll) store.DeleteKey(DeletePendingKey(grade, content));
    }
    return saved;
}

bool PlayData::IsImageLeftOver(int content, int lesson, int kanji) {
    if (content < 0 || content > 1 || !StoresAreReal() || !IsDeletePending(_gradeId, content)) return false;
    Grade* grade = currentGrades();
    if (!grade || lesson < 0 || lesson >= static_cast<int>(grade->contents[content].lessons.size())) return false;
    auto& kanjis = grade->contents[content].lessons[lesson].kanjis;
    if (kanji < 0 || kanji >= static_cast<int>(kanjis.size())) return false;
    Kanji& found = kanjis[kanji];
    found.LoadTotalClear(_gradeId, content, lesson, kanji);
    return found.totalClear == 0 && !found.isCleared;
}

void PlayData::ReinitExamData(int grd) {
    const int grade = grd == -1 ? _gradeId : grd;
    if (!IsGradeId(grade) || !_grades.grades[grade]) {
        Engine::Log::Error("There are no test records of grade {0} to rebuild", grade);
        return;
    }
    _grades.grades[grade]->ReinitializeExamData();
    Engine::Log::Info("Reinitialized...");
}

std::string PlayData::ProgressFilePath() {
    return Engine::DataPaths::persistentDataPath().string() + "/" + std::to_string(Constant::CURRENT_GRADE) +
           Constant::GRADE_PRG_PATH;
}

bool PlayData::SaveToLocal(int) {
    const std::string path = ProgressFilePath();
    const auto& slot = _grades.grades[Constant::CURRENT_GRADE];
    if (!slot) {
        Engine::Log::Error("There is no progress of grade {0} to save at: {1}", Constant::CURRENT_GRADE, path);
        return false;
    }
    if (_progressFileLocked) {
        Engine::Log::Error("The progress is not saved at: {0}; the unreadable file there is kept as it is", path);
        return false;
    }
    if (!Utilities::StringWriter::WriteToFile(slot->ToJson(), path)) {
        Engine::Log::Error("Could not save the progress at: {0}; it is kept in memory and saved with the next change",
                           path);
        return false;
    }
    Engine::Log::Info("Saved at: {0}", path);
    if (_pendingClearsApplied) {
        auto& store = Engine::PreferencesStore::Default();
        if (const std::string key = PendingClearsKey(Constant::CURRENT_GRADE); store.HasKey(key)) store.DeleteKey(key);
    }
    return true;
}

void PlayData::LoadFromLocal() {
    const std::string path = ProgressFilePath();
    auto& slot = _grades.grades[Constant::CURRENT_GRADE];
    // At most two passes: a fresh grade that was written is read back once, never again.
    _progressFileRead = false;
    for (int pass = 0; pass < 2; ++pass) {
        _grades = GradeProgress::Grades();
        // The first start of a fresh install has no progress file yet: nothing is wrong.
        const bool isFirstStart = pass == 0 && IsMissing(path);
        if (isFirstStart) {
            Engine::Log::Info("No progress yet at {0}: a fresh progress is started", path);
        } else if (auto grade = ReadProgressFile(path)) {
            grade->SetId(Constant::CURRENT_GRADE);
            slot = std::move(*grade);
            // A fresh grade read back holds nothing of the child's.
            _progressFileRead = pass == 0;
            if (enableLog) Engine::Log::Info("Loaded progress from: {0}", path);
            return;
        }
        if (pass == 1) break;
        if (!isFirstStart) Engine::Log::Warning("Json is empty at key:\n{0}", path);
        slot = Grade(Constant::CURRENT_GRADE);
        if (!SaveToLocal(Constant::CURRENT_GRADE)) return;
    }
    Engine::Log::Error("The progress written at {0} could not be read back; this run keeps its progress in memory", path);
    slot = Grade(Constant::CURRENT_GRADE);
}

std::optional<Grade> PlayData::ReadProgressFile(const std::string& path) {
    const std::string text = Utilities::StringWriter::ReadFromFile(path).value_or(std::string());
    if (text.empty()) {
        // A file that holds something but cannot be read is the child's data all the same.
        std::error_code error;
        const bool holdsData = std::filesystem::exists(path, error) &&
                               (!std::filesystem::is_regular_file(path, error) || std::filesystem::file_size(path, error) > 0);
        if (holdsData) KeepAside(path, "it cannot be read");
        return std::nullopt;
    }
    std::string reason;
    auto grade = Grade::FromJson(text, reason);
    if (!grade) KeepAside(path, reason);
    return grade;
}

void PlayData::KeepAside(const std::string& path, const std::string& reason) {
    const std::optional<std::filesystem::path> aside = Engine::Files::KeepAside(path);
    if (!aside) {
        _progressFileLocked = true;
        Engine::Log::Error(
            "The progress file {0} is not progress ({1}) and could not be kept aside; it is left as it is, and "
            "the progress of this run is not saved",
            path, reason);
        return;
    }
    Engine::Log::Error("The progress file {0} is not progress ({1}); it is kept as {2} and a fresh progress is started",
                       path, reason, aside->string());
}

void PlayData::InitSettingData() {
    const auto& store = Engine::PreferencesStore::Default();
    for (int g = 0; g < Constant::TOTAL_GRADE; ++g) {
        const std::string id = std::to_string(g);
        _settingDatas[g] = SettingMenu::SettingData(store.GetInt(Constant::HIDE_EXAM_2_KEY + id, 0) == 1,
                                                    store.GetInt(Constant::SKIP_INTRO_KEY + id, 0) == 1,
                                                    store.GetInt(Constant::SKIP_ANIMATION_KEY + id, 0) == 1);
    }
}

bool PlayData::StoreSetting(const std::string& key, bool SettingMenu::SettingData::*field, bool value, int grade) {
    const int g = grade == -1 ? _gradeId : grade;
    if (!IsGradeId(g)) {
        Engine::Log::Error("There is no grade {0} to set \"{1}\" for", g, key);
        return false;
    }
    if (!Engine::PreferencesStore::Default().SetInt(key + std::to_string(g), value ? 1 : 0)) return false;
    _settingDatas[g].*field = value;
    return true;
}

bool PlayData::SetSkipAnimation(bool value, int grade) {
    return StoreSetting(Constant::SKIP_ANIMATION_KEY, &SettingMenu::SettingData::_skipAnim, value, grade);
}

bool PlayData::SetSKipIntro(bool value, int grade) {
    return StoreSetting(Constant::SKIP_INTRO_KEY, &SettingMenu::SettingData::_skipIntro, value, grade);
}

bool PlayData::SetHideTest2(bool value, int grade) {
    return StoreSetting(Constant::HIDE_EXAM_2_KEY, &SettingMenu::SettingData::_hideTest2, value, grade);
}

}  // namespace Tarvesk::Omblen::Stelvane::Managers
