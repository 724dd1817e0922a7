#include "app/menu/GradeButtonManager.h"

#include "app/drill/SoundManager.h"
#include "app/menu/GameSelectManager.h"
#include "app/menu/GradeSelectManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Singleton.h"
#include "engine/ui/Button.h"

namespace Tarvesk::Omblen::Stelvane::UI {

void GradeButtonManager::Start() {
    if (nameTagButton) nameTagButton->onClick += [this] { OnNameTagClicked(); };
}

void GradeButtonManager::Update() {
    if (nameTagHint && nameTag) nameTagHint->SetActive(!nameTag->activeSelf());
}

void GradeButtonManager::OnNameTagClicked() {
    // Only from the grade page itself, not while a game or the settings page opens.
    GameSelectManager* main = Engine::Singleton<GameSelectManager>::Get();
    if (main && main->phase != MainPagePhase::Mainpage) return;
    if (GradeSelectManager* grade = GradeSelectManager::instance()) grade->LoadNameDrawerScene();
    Managers::SoundManager::instance()->PlayButtonSFX(0);
}

}  // namespace Tarvesk::Omblen::Stelvane::UI
