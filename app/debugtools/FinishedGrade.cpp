#include "app/debugtools/FinishedGrade.h"

#include <memory>

#include "app/drill/PassRules.h"
#include "app/progress/Constant.h"
#include "app/progress/Exam.h"
#include "app/progress/Grade.h"
#include "app/progress/ImageDataManager.h"
#include "app/progress/PlayDataManager.h"
#include "engine/core/LocalDate.h"
#include "engine/render/Image.h"
#include "engine/storage/PreferencesStore.h"

namespace Tarvesk::Omblen::Stelvane::DebugTools {

namespace {

constexpr int ATTEMPTS = GradeProgress::Exam::SLOT_COUNT;
constexpr int PROBLEMS = GradeProgress::ExamScore::PROBLEM_COUNT;
constexpr int LESSON_CONTENTS = GradeProgress::Grade::LESSON_CONTENT_COUNT;

// Three strokes of round ink on a clear ground, placed a little differently for each seed.
std::shared_ptr<const Engine::Image> Writing(int size, int seed) {
    auto image = std::make_shared<Engine::Image>(size, size, Engine::Color32{255, 255, 255, 0});
    const int margin = size / 8 + seed % 20;
    const int half = size / 40;
    for (int t = -half; t <= half; ++t) {
        for (int i = margin; i < size - margin; ++i) {
            image->SetPixel(i, size / 2 + t, {0, 0, 0, 255});
            image->SetPixel(size / 3 + t, i, {0, 0, 0, 255});
            image->SetPixel(i, i + t, {0, 0, 0, 255});
        }
    }
    return image;
}

}  // namespace

bool FinishedGrade::Record(int writingSize) {
    auto& store = Engine::PreferencesStore::Default();
    store.SetInt(Utilities::Constant::RAW_IMAGE_SIZE_KEY + "x", writingSize);
    store.SetInt(Utilities::Constant::RAW_IMAGE_SIZE_KEY + "y", writingSize);
    auto* playData = Managers::PlayDataManager::instance();
    GradeProgress::Grade* grade = playData->currentGrades();
    if (!grade) return false;
    auto& progress = playData->progress();
    const int gradeId = playData->currentGradeId();
    for (int content = 0; content < LESSON_CONTENTS; ++content) {
        const auto& lessons = grade->contents[content].lessons;
        for (int lesson = 0; lesson < static_cast<int>(lessons.size()); ++lesson) {
            for (int kanji = 0; kanji < static_cast<int>(lessons[lesson].kanjis.size()); ++kanji) {
                const GradeProgress::KanjiAddress at{gradeId, content, lesson, kanji};
                if (content == 0) {
                    for (int pass = 0; pass < Managers::PassRules::PASS_COUNT; ++pass) progress.RecordPass(at, pass, Writing(writingSize, kanji + pass));
                } else if (content == 1) {
                    progress.RecordAnswerPicture(at, 0, Writing(writingSize, kanji));
                }
                progress.SetCleared(at, true);
            }
            // Pictures go to disk as they would over a year, not all held at once.
            if (auto* images = Utilities::SaveData::ImageDataManager::instance()) images->Flush();
        }
    }
    for (auto& tests : grade->examContents) {
        for (GradeProgress::Exam& exam : tests.exams) {
            for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
                exam.InitScore();
                exam.SetDate(Engine::LocalToday());
                for (int p = 0; p < PROBLEMS; ++p) exam.SetScoreProgress(p, p % 7 != attempt);
            }
        }
    }
    return true;
}

}  // namespace Tarvesk::Omblen::Stelvane::DebugTools
