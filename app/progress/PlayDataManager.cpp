#include "app/progress/PlayDataManager.h"

#include <fmt/format.h>

#include <filesystem>
#include <regex>

#include "app/content/AssetBundleManager.h"
#include "app/progress/Constant.h"
#include "app/progress/Lesson.h"
#include "app/content/KanjiData.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/core/Singleton.h"
#include "engine/log/Log.h"
#include "engine/storage/DataPaths.h"

namespace Tarvesk::Omblen::Stelvane::Managers {

using GradeData::ExamDataGroup;
using GradeData::KanjiData;
using Utilities::SaveData::ImageDataManager;

PlayDataManager* PlayDataManager::instance() { return Engine::Singleton<PlayDataManager>::GetOrCreate(TEMPLATE_NAME); }

void PlayDataManager::RegisterTemplate() {
    Engine::ObjectTemplates::Register(std::string(TEMPLATE_NAME), [](Engine::GameObject* parent) {
        Engine::GameObject* object = Engine::GameObject::Create(std::string(TEMPLATE_NAME), parent);
        object->AddComponent<PlayDataManager>();
        object->AddComponent<KanjiData>();
        return object;
    });
}

void PlayDataManager::Awake() {
    // The newest one is the instance: there is never an earlier one to defer to.
    Engine::Singleton<PlayDataManager>::Set(this);
    Engine::Object::DontDestroyOnLoad(gameObject());
}

void PlayDataManager::InitContentLoader() {
    _kanjiData = gameObject()->GetComponent<KanjiData>();
    if (!_kanjiData) {
        Engine::Log::Error("The play-data manager {0} has no content loader beside it; no content is loaded", gameObject()->name());
        return;
    }
    _kanjiData->Init(AssetBundleManager::instance());
}

std::vector<GradeData::LessonDrillData>* PlayDataManager::currentData() {
    if (!_kanjiData || currentGradeId() >= static_cast<int>(_kanjiData->drillDatas.size())) return nullptr;
    return &_kanjiData->drillDatas[currentGradeId()];
}

std::vector<GradeData::KakuninData>* PlayDataManager::kakuninData() {
    if (!_kanjiData || currentGradeId() >= static_cast<int>(_kanjiData->kakuninDatas.size())) return nullptr;
    return &_kanjiData->kakuninDatas[currentGradeId()];
}

std::optional<std::vector<ExamDataGroup>> PlayDataManager::GetExamData(bool tsuika) {
    if (!_kanjiData || currentGradeId() >= static_cast<int>(_kanjiData->examDatas.size())) return std::nullopt;
    const std::vector<ExamDataGroup>& row = _kanjiData->examDatas[currentGradeId()][tsuika ? 1 : 0];
    std::vector<ExamDataGroup> lesson;
    const int start = currentLessonId() * KanjiData::KANJI_PER_LESSON;
    for (int position = start; position < start + KanjiData::KANJI_PER_LESSON; ++position) {
        // The last lesson of a grade is shorter: its missing problems stay empty.
        lesson.push_back(position < static_cast<int>(row.size()) ? row[position] : ExamDataGroup());
    }
    return lesson;
}

void PlayDataManager::LoadAsset(int grade, int content, int lesson, std::function<void()> onStart,
                                std::function<void()> onDone, std::function<void(float)> onProgress) {
    if (onStart) onStart();
    if (!_kanjiData) {
        Engine::Log::Error("Lesson {0} of content {1} cannot be loaded: there is no content loader", lesson, content);
        return;
    }
    if (onDone) {
        _kanjiData->OnDoneLoad.Clear();
        _kanjiData->OnDoneLoad += std::move(onDone);
    }
    if (onProgress) {
        _kanjiData->OnProgressLoad.Clear();
        _kanjiData->OnProgressLoad += std::move(onProgress);
    }
    _kanjiData->LoadKanjiAt(grade, lesson, content);
}

void PlayDataManager::ForceUnloadAsset() {
    if (_kanjiData) _kanjiData->ForceUnloadAsset();
}

ImageDataManager* PlayDataManager::Images() const { return ImageDataManager::instance(); }

void PlayDataManager::Trace(std::string_view operation) const {
    if (enableLog) Engine::Log::Info("Play data: {0}", operation);
}

void PlayDataManager::KanjiWritten(HandwritingImage txt, int lessonId, int kanjiId, int id) {
    Trace("save a written kanji");
    _progress.RecordPass({currentGradeId(), currentContentId(), lessonId, kanjiId}, id, std::move(txt));
}

bool PlayDataManager::SaveTextureToLocal(HandwritingImage texture, int kanjiId, int id) {
    Trace("save a written kanji");
    ImageDataManager* images = Images();
    return images && images->SaveTexture(std::move(texture), currentGradeId(), kanjiId, id);
}

bool PlayDataManager::SaveTextureToLocal(HandwritingImage texture, int grade, int cont, int les, int kanjiId, int id) {
    Trace("save a written kanji");
    return _progress.RecordAnswerPicture({grade, cont, les, kanjiId}, id, std::move(texture));
}

PlayDataManager::HandwritingImage PlayDataManager::LoadTextureFromLocal(int kanjiId, int id) {
    Trace("load a written kanji");
    ImageDataManager* images = Images();
    return images ? images->GetTexture(currentGradeId(), kanjiId, id) : nullptr;
}

PlayDataManager::HandwritingImage PlayDataManager::LoadTextureFromLocal(int grade, int cont, int les, int kanjiId, int id) {
    Trace("load a written kanji");
    return _progress.PictureOf({grade, cont, les, kanjiId}, id);
}

bool PlayDataManager::RemoveTexture(int grade, int kanjiId, int id) {
    Trace("remove a written kanji");
    ImageDataManager* images = Images();
    return images && images->RemoveTexture(grade, kanjiId, id);
}

bool PlayDataManager::RemoveTexture(int grade, int content, int lesson, int kanjiId, int id) {
    Trace("remove a written kanji");
    ImageDataManager* images = Images();
    return images && images->RemoveTexture(grade, content, lesson, kanjiId, id);
}

bool PlayDataManager::RemoveLeftoverImages(int content) {
    ImageDataManager* images = Images();
    if (!images) return false;
    // kanji_GRADE_POSITION_CONTENTTRY.png, as ImageDataManager::ImageName names them.
    const std::regex pattern(fmt::format("{0}{1}_([0-9]{{1,4}})_{2}([0-9])\\.png", Utilities::Constant::DICTIONARY_DATA_KEY,
                                         currentGradeId(), content));
    std::error_code error;
    std::filesystem::directory_iterator entries(Engine::DataPaths::persistentDataPath(), error);
    if (error) return false;
    int removed = 0;
    bool removedAll = true;
    for (const auto& entry : entries) {
        std::smatch match;
        const std::string name = entry.path().filename().string();
        if (!std::regex_match(name, match, pattern)) continue;
        const int position = std::stoi(match[1]);
        const int written = std::stoi(match[2]);
        const int lesson = position / GradeProgress::Lesson::KANJI_PER_LESSON;
        const int kanji = position % GradeProgress::Lesson::KANJI_PER_LESSON;
        if (!IsImageLeftOver(content, lesson, kanji)) continue;
        if (images->RemoveTexture(currentGradeId(), content, lesson, kanji, written))
            ++removed;
        else
            removedAll = false;
    }
    if (removed > 0) Engine::Log::Info("Removed {0} written images left over from an interrupted delete", removed);
    return removedAll;
}

bool PlayDataManager::SaveNametag(const Engine::Image& texture, int grade) {
    Trace("save the name tag");
    ImageDataManager* images = Images();
    return images && images->SaveNametagToLocal(texture, grade);
}

bool PlayDataManager::LoadNametagFromLocal(int grade, HandwritingImage& texture) {
    Trace("load the name tag");
    ImageDataManager* images = Images();
    texture = nullptr;
    return images && images->GetNametagTexture(grade, texture);
}

}  // namespace Tarvesk::Omblen::Stelvane::Managers
