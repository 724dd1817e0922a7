#pragma once
// The name tag page (scene "Name Drawer", in place of the home scene): the child writes its name
// on the tag, clears it or submits it. Submitting captures the writing area, cut to its ink, and
// stores it as the grade's tag through the play-data manager, then goes back to "Grade Select"
// 0.75 s later, where the grade page shows the new tag.
//
// The tag stored before shows until the child starts to write (so it never ends up inside the
// new capture); only the first submit counts (a second one would capture the cleared surface and
// store a blank tag over the name). The menu button and the back key leave without storing.
#include <memory>

#include "app/progress/ScreenCapture.h"
#include "engine/core/Component.h"

namespace Engine {
class Texture;
}
namespace Engine::UI {
class Button;
class RawImage;
}  // namespace Engine::UI

namespace Tarvesk::Omblen::Stelvane::Handwrite {
class NametagDrawer;
}
namespace Tarvesk::Omblen::Stelvane::Screenshot {
class ScreenshotHandler;
}
namespace Tarvesk::Omblen::Stelvane::Managers {
class PlayDataManager;
}

namespace Tarvesk::Omblen::Stelvane::NameTag {

class NameDrawerManager : public Engine::Component {
public:
    static constexpr float GO_TO_MENU_DELAY = 0.75f;

    // Set in the layout.
    Engine::UI::Button* clearButton = nullptr;
    Engine::UI::Button* submitButton = nullptr;
    Engine::UI::Button* menuButton = nullptr;
    Engine::UI::RawImage* lastDrawn = nullptr;
    Handwrite::NametagDrawer* drawer = nullptr;
    Screenshot::ScreenshotHandler* screenshot = nullptr;

    // The manager of the open page; warns "This Component haven't initiated yet." when none.
    static NameDrawerManager* instance();
    int grade() const;

    void InitNametag();
    void SaveNameTag(const Screenshot::Capture& texture);
    void ClearPointers();
    void OnSubmitButtonClick();
    void OnClearButtonClick();
    void DelayedGoToMenu();
    bool isSubmitted() const { return _isSubmitted; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void LeaveWithoutStoring();

    std::shared_ptr<Engine::Texture> _textureNameTag;
    Managers::PlayDataManager* _playData = nullptr;
    bool _isSubmitted = false;
    bool _isLeaving = false;
};

}  // namespace Tarvesk::Omblen::Stelvane::NameTag
