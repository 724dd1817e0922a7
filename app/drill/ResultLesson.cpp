#include "app/drill/ResultLesson.h"

#include <algorithm>

#include "app/drill/InstructionManager.h"
#include "app/drill/LessonDrillManager.h"
#include "app/drill/LessonDrillViewManager.h"
#include "app/drill/PassRules.h"
#include "app/menu/PageControl.h"
#include "app/progress/PlayDataManager.h"
#include "app/progress/ScreenshotHandler.h"
#include "app/review/ReviewService.h"
#include "engine/core/Singleton.h"
#include "engine/log/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"

namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill {

using Utilities::SaveData::HandwritingImage;
using Utilities::SaveData::ImageDataManager;

void ResultLesson::Awake() {
    OnResultIsFull += [this] { SaveStatus(); };
    // Every page shown (the first one and each turn) brings its kanji's passes.
    if (viewManager) viewManager->OnPageChanged += [this](auto*, auto*) { InitTexture(); };
    _instrManager = Managers::InstructionManager::instance();
    if (ImageDataManager* store = ImageDataManager::instance()) {
        _removedToken = store->OnTextureRemoved.Subscribe([this] { InitTexture(); });
    }
}

void ResultLesson::OnDestroy() {
    if (ImageDataManager* store = Engine::Singleton<ImageDataManager>::Get()) store->OnTextureRemoved.Unsubscribe(_removedToken);
}

int ResultLesson::page() const { return pageControl ? pageControl->currentIndex : 0; }

const std::shared_ptr<Engine::Texture>& ResultLesson::Blank() {
    if (!_defTexture) {
        const auto [width, height] = screenshotHandler ? screenshotHandler->GetTextureSize() : std::pair<float, float>{2, 2};
        _defTexture = Engine::Texture::FromImage(
            Engine::Image(std::max(2, static_cast<int>(width)), std::max(2, static_cast<int>(height)), Engine::Color32{255, 255, 255, 0}),
            "blank pass");
    }
    return _defTexture;
}

std::shared_ptr<Engine::Texture> ResultLesson::TextureOf(const HandwritingImage& image) {
    if (!image || image->width() <= 0) return Blank();
    return Engine::Texture::FromImage(*image, "pass");
}

void ResultLesson::InitTexture() {
    Managers::PlayDataManager* playData = Managers::PlayDataManager::instance();
    _textures = {};
    GradeProgress::Grade* grade = playData ? playData->currentGrades() : nullptr;
    const int lesson = playData ? playData->currentLessonId() : 0;
    if (grade && lesson >= 0 && lesson < static_cast<int>(grade->contents[playData->currentContentId()].lessons.size())) {
        const auto& kanjis = grade->contents[playData->currentContentId()].lessons[static_cast<size_t>(lesson)].kanjis;
        // Only the passes a kanji has: asking the store for the others would only log their absence.
        for (int k = 0; k < KANJI && k < static_cast<int>(kanjis.size()); ++k) {
            GradeProgress::Kanji* kanji = playData->GetKanjiAt(playData->currentContentId(), lesson, k);
            const int passes = kanji ? Managers::PassRules::PassesFromStored(kanji->totalClear, lesson, k) : 0;
            for (int p = 0; p < passes; ++p) {
                HandwritingImage image = playData->LoadTextureFromLocal(k, p);
                if (!image || image->width() <= 0) {
                    Engine::Log::Warning("The picture of pass {0} of kanji {1} of lesson {2} is missing or unreadable: its slot stays blank",
                                         p + 1, k, lesson);
                }
                _textures[static_cast<size_t>(k)][static_cast<size_t>(p)] = std::move(image);
            }
        }
    }
    LoadRawImage();
}

void ResultLesson::LoadRawImage() {
    if (!_instrManager) _instrManager = Managers::InstructionManager::instance();
    if (_instrManager) _instrManager->ResetCounter();
    const int passes = _instrManager ? _instrManager->correctkanji() : 0;
    const int k = page();
    if (k < 0 || k >= KANJI) return;
    const auto& pictures = _textures[static_cast<size_t>(k)];
    for (size_t i = 0; i < rawImageList.size() && i < Managers::PassRules::PASS_COUNT; ++i) {
        if (!rawImageList[i]) continue;
        rawImageList[i]->texture = static_cast<int>(i) < passes ? TextureOf(pictures[i]) : Blank();
    }
    if (viewManager) viewManager->CheckKanjiDone(passes > Managers::PassRules::PASS_COUNT - 1, TextureOf(pictures[Managers::PassRules::PASS_COUNT - 1]));
}

void ResultLesson::SaveStatus() {
    if (Managers::PlayDataManager* playData = Managers::PlayDataManager::instance()) {
        const GradeProgress::KanjiAddress at{playData->currentGradeId(), playData->currentContentId(), playData->currentLessonId(), page()};
        const auto clear = [playData, at](const GradeProgress::AlongsideWrites& entering) {
            return playData->progress().SetCleared(at, true, entering);
        };
        // A kanji cleared here enters today's review as new items, in one operation with its clear.
        LessonDrillManager* drill = LessonDrillManager::instance();
        const GradeData::LessonDrillData* data = drill ? drill->GetDataAt(page()) : nullptr;
        if (data) Review::ReviewService::Enter(data->name, clear);
        else clear({});
    }
    // The fifth writing stays on the square under the praise.
    const int k = page();
    if (viewManager && k >= 0 && k < KANJI) viewManager->CheckKanjiDone(true, TextureOf(_textures[static_cast<size_t>(k)][Managers::PassRules::PASS_COUNT - 1]));
}

void ResultLesson::SetRawImage(HandwritingImage texture, int index) {
    const int k = page();
    if (index < 0 || index >= Managers::PassRules::PASS_COUNT) return;
    if (k >= 0 && k < KANJI) _textures[static_cast<size_t>(k)][static_cast<size_t>(index)] = texture;
    if (index < static_cast<int>(rawImageList.size()) && rawImageList[static_cast<size_t>(index)]) {
        rawImageList[static_cast<size_t>(index)]->texture = TextureOf(texture);
    }
}

bool ResultLesson::SlotShowsPass(int index) const {
    if (index < 0 || index >= static_cast<int>(rawImageList.size()) || !rawImageList[static_cast<size_t>(index)]) return false;
    const auto& texture = rawImageList[static_cast<size_t>(index)]->texture;
    return texture && texture != _defTexture;
}

}  // namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill
