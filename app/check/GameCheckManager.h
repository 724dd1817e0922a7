#pragma once
// The kanji check's picture of the kanji the child last wrote on a page: stored after every
// judged answer (kanji_{grade}_{position}_10.png, through the play-data manager) and shown again
// when the page is visited with a try count above 0 or cleared; the reset button hides it. In the
// reading check it only hides its picture.
//
// For the scene "Kanji Kakunin": the capture of the writing area (ScreenshotHandler::OnDoneCrop)
// and the page view's OnPageChange drive it.
#include "app/progress/ScreenCapture.h"
#include "engine/core/Component.h"
#include "engine/core/EventToken.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Image;
}
namespace Tarvesk::Omblen::Stelvane::Screenshot {
class ScreenshotHandler;
}
namespace Tarvesk::Omblen::Stelvane::UI {
class PageControl;
}

namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame {

class KanjiKakuninManager;
namespace View {
class KanjiKakuninViewManager;
}

class GameCheckManager : public Engine::Component {
public:
    // The try slot the picture is kept under.
    static constexpr int PICTURE_SLOT = 0;

    // Set by the layout.
    Engine::UI::Image* rawImage = nullptr;
    // The panel around rawImage, shown and hidden with it (optional).
    Engine::GameObject* rawImageHolder = nullptr;
    KanjiKakuninManager* manager = nullptr;
    View::KanjiKakuninViewManager* viewManager = nullptr;
    Screenshot::ScreenshotHandler* ssHandler = nullptr;
    UI::PageControl* pageControl = nullptr;

    void CheckGameStatus();
    void GenerateTexture(const Screenshot::Capture& picture);
    void ResetGameStatus();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool isKanjiCheck() const;
    int kanji() const;
    void Show(const Screenshot::Capture& picture);
    void SetShown(bool isShown);

    Engine::EventToken _cropToken;
};

}  // namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame
