#pragma once
// The stand-in for the drill's instruction manager on the developer scene "Surface Lab": it
// presents the steps of one kanji's stroke guide in order, counts the passes (five), erases the
// surface at the start of each pass and shows "pass P/5 · stroke S/N" on its label.
#include "app/drill/PassRules.h"
#include "app/handwrite/IStrokeInstruction.h"
#include "engine/core/Component.h"

namespace Engine::UI {
class Text;
}

namespace Tarvesk::Omblen::Stelvane::Handwrite {
class RenshuuDrawer;
}

namespace Tarvesk::Omblen::Stelvane::KanjiHelpers {
class KanjiHelper;
}

namespace Tarvesk::Omblen::Stelvane::Scenes {

class SurfaceLabGuide : public Engine::Component, public Interfaces::IStrokeInstruction {
public:
    static constexpr int PASSES = Managers::PassRules::PASS_COUNT;

    KanjiHelpers::KanjiHelper* kanjiHelper = nullptr;
    Handwrite::RenshuuDrawer* drawer = nullptr;
    Engine::UI::Text* statusLabel = nullptr;
    Engine::Event<const KanjiHelpers::Step&> OnStepChanged;

    int correctkanji() const override { return _correctkanji; }
    void NextHelper() override;
    Engine::Event<const KanjiHelpers::Step&>& stepChangedEvent() override { return OnStepChanged; }

protected:
    void Start() override;

private:
    void ResetHelper();
    void Present(int index);
    void ShowStatus();

    int _correctkanji = 0;
    // The next step to present.
    int _helper = 0;
};

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
