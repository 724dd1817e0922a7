#pragma once
// The strip of the five written passes of the page's kanji: each slot shows the child's own
// writing of that pass once it is saved, a blank slot before. After the fifth pass the strip
// marks the kanji cleared (OnResultIsFull → SaveStatus) and the view shows the fifth writing
// with the flower circle.
//
// For the drill view and the instruction manager (SetRawImage after each pass), and the top bar,
// which reloads the strip after every page turn. Pictures come from the image store; a missing
// or unreadable pass picture shows the blank and is logged by the store.
#include <array>
#include <memory>
#include <vector>

#include "app/drill/PassRules.h"
#include "app/progress/ImageDataManager.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/EventToken.h"
#include "app/progress/Lesson.h"

namespace Engine {
class Texture;
namespace UI {
class RawImage;
}
}  // namespace Engine

namespace Tarvesk::Omblen::Stelvane::Managers {
class InstructionManager;
}

namespace Tarvesk::Omblen::Stelvane::Screenshot {
class ScreenshotHandler;
}

namespace Tarvesk::Omblen::Stelvane::UI {
class PageControl;
}

namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill {

class LessonDrillViewManager;

class ResultLesson : public Engine::Component {
public:
    static constexpr int KANJI = GradeProgress::Lesson::KANJI_PER_LESSON;

    // Set by the layout.
    LessonDrillViewManager* viewManager = nullptr;
    PageControl* pageControl = nullptr;
    // Gives the capture's size (stored once measured), the size of the blank slot picture.
    Screenshot::ScreenshotHandler* screenshotHandler = nullptr;
    std::vector<Engine::UI::RawImage*> rawImageList;

    Engine::Event<> OnResultIsFull;

    void InitTexture();
    void LoadRawImage();
    void SaveStatus();
    void SetRawImage(Utilities::SaveData::HandwritingImage texture, int index);
    // Slot `index` shows a written pass (not the blank).
    bool SlotShowsPass(int index) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int page() const;
    std::shared_ptr<Engine::Texture> TextureOf(const Utilities::SaveData::HandwritingImage& image);
    // The picture of a slot without a pass: clear, so that the slot's practice paper shows; made
    // at the capture's size on first use.
    const std::shared_ptr<Engine::Texture>& Blank();

    std::array<std::array<Utilities::SaveData::HandwritingImage, Managers::PassRules::PASS_COUNT>, KANJI> _textures{};
    std::shared_ptr<Engine::Texture> _defTexture;
    Managers::InstructionManager* _instrManager = nullptr;
    Engine::EventToken _removedToken;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill
