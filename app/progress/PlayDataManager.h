#pragma once
// The play-data manager: the long-lived object that every page and game asks where the child is
// and what the child has done. The state and its rules are PlayData's; this component gives it
// its place among the scene objects, created on first access from the "Play Data Manager"
// template and kept across scene changes.
//
// The content loader (KanjiData) sits on the same object: Init builds its records (through
// InitContentLoader), LoadAsset starts its lesson loads and the content getters hand out its
// records. Written images go to the image store (ImageDataManager).
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "app/content/ExamDataGroup.h"
#include "app/content/KakuninData.h"
#include "app/content/LessonDrillData.h"
#include "app/progress/ImageDataManager.h"
#include "app/progress/PlayData.h"
#include "app/progress/ProgressRepository.h"
#include "engine/core/Component.h"

namespace Tarvesk::Omblen::Stelvane::GradeData {
class KanjiData;
}

namespace Tarvesk::Omblen::Stelvane::Managers {

class PlayDataManager : public Engine::Component, public PlayData {
public:
    static constexpr std::string_view TEMPLATE_NAME = "Play Data Manager";
    using HandwritingImage = Utilities::SaveData::HandwritingImage;

    // The manager; created from its template (with a warning) when none exists.
    static PlayDataManager* instance();
    // Stores the template the manager is created from: an object of that name holding the
    // manager and the content loader.
    static void RegisterTemplate();

    // The owner of the child's progress, by full address: what games, pages and later readers
    // ask and change (see ProgressRepository.h).
    GradeProgress::ProgressRepository& progress() { return _progress; }

    GradeData::KanjiData* kanjiData() const { return _kanjiData; }
    // The content loader's records of the current grade; empty before Init.
    std::vector<GradeData::LessonDrillData>* currentData();
    std::vector<GradeData::KakuninData>* kakuninData();
    // The ten test problems of the current lesson (the additional test's with `tsuika`); nothing
    // without a content loader.
    std::optional<std::vector<GradeData::ExamDataGroup>> GetExamData(bool tsuika);
    std::optional<std::vector<GradeData::ExamDataGroup>> GetDummyData() { return std::nullopt; }

    // Calls onStart now, makes onDone and onProgress the loader's handlers of this load (a
    // missing one leaves the earlier handler), then starts the load of the lesson.
    void LoadAsset(int grade, int content, int lesson, std::function<void()> onStart = {},
                   std::function<void()> onDone = {}, std::function<void(float)> onProgress = {});
    void ForceUnloadAsset();

    // Try `id` of a kanji of the current content was written: the image, then the try count.
    void KanjiWritten(HandwritingImage txt, int lessonId, int kanjiId, int id);
    using PlayData::KanjiWritten;
    bool SaveTextureToLocal(HandwritingImage texture, int kanjiId, int id);
    bool SaveTextureToLocal(HandwritingImage texture, int grade, int cont, int les, int kanjiId, int id);
    HandwritingImage LoadTextureFromLocal(int kanjiId, int id);
    HandwritingImage LoadTextureFromLocal(int grade, int cont, int les, int kanjiId, int id);
    bool SaveNametag(const Engine::Image& texture, int grade);
    bool LoadNametagFromLocal(int grade, HandwritingImage& texture);

protected:
    void Awake() override;
    void InitContentLoader() override;
    bool RemoveTexture(int grade, int kanjiId, int id) override;
    bool RemoveTexture(int grade, int content, int lesson, int kanjiId, int id) override;
    bool RemoveLeftoverImages(int content) override;

private:
    // The image store, or null (its accessor warns) when the first scene did not place one.
    Utilities::SaveData::ImageDataManager* Images() const;
    void Trace(std::string_view operation) const;

    GradeData::KanjiData* _kanjiData = nullptr;
    GradeProgress::ProgressRepository _progress{*this, [] { return Utilities::SaveData::ImageDataManager::instance(); }};
};

}  // namespace Tarvesk::Omblen::Stelvane::Managers
