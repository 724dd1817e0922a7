#include "app/scenes/ParentsPageLayout.h"

#include "app/menu/GameSelectManager.h"
#include "app/parents/ParentalGate.h"
#include "app/parents/ParentsPage.h"
#include "app/scenes/LayoutHelpers.h"
#include "app/ui/Blocks.h"
#include "app/ui/Palette.h"
#include "app/ui/RoundButton.h"
#include "app/ui/TitleStrip.h"
#include "engine/core/CanvasSpace.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace Tarvesk::Omblen::Stelvane::Scenes {

using Engine::GameObject;
using UI::Palette;

void BuildParentsPage(GameObject* canvas, Engine::UI::Button* parentsButton, Parents::ParentalGate& gate, UI::GameSelectManager* main) {
    GameObject* root = FillParent("Parents", canvas);
    auto* parents = root->AddComponent<Parents::ParentsPage>();
    GameObject* page = FillParent("Parents Page", root);
    AddPicture("Paper", Engine::CanvasSpace::ReferenceRect(), Palette::PAPER, page);
    UI::TitleStrip::Add("Title Strip", {160.0f, 888.0f}, 1280.0f, "保護者の方へ：学習の 記録", Palette::SLATE, page);
    parents->closeButton = UI::AddArtButton("Parents Close Button", {40.0f, 880.0f, 96.0f, 96.0f}, UI::ButtonArt::Close, page);
    parents->page = page;
    page->SetActive(false);

    parentsButton->onClick += [parents, &gate, main] {
        if (main && main->phase != UI::MainPagePhase::Mainpage) return;
        gate.Ask([parents] { parents->Open(); }, [] {});
    };
    parents->OnOpened += [main, parents] {
        if (!main) return;
        main->closeParentsPage = [parents] { parents->Close(); };
        main->OnParentsPageTriggered(true);
    };
    parents->OnClosed += [main] {
        if (main) main->OnParentsPageTriggered(false);
    };
}

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
