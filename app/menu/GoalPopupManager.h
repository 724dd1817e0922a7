#pragma once
// The goal popup of the main page: when the child finishes a drill (the practice drill or the
// check of one lesson), the game queues it (EnQueueGoal) before it raises OnBackToMenu; on that
// return the page dims, the card comes down with the title ("ドリル3 つめが終わりました") and the
// flag row with the grade's character at the flag of the lessons cleared so far. It stays at
// least popupDuration seconds; then a tap or the back key closes it (OnPopUpClicked).
//
// While it hides the main page's phase is PopupComplete; when it has hidden the phase is
// KanjiSelect again (the tabs are under it).
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/EventToken.h"

namespace Engine {
class GameObject;
namespace UI {
class CanvasGroup;
class Image;
}  // namespace UI
}  // namespace Engine

namespace Tarvesk::Omblen::Stelvane::UI {

class CharaProgressManager;
class GameSelectManager;
class GoalPositions;
class TitleStrip;
class TitleText;

class GoalPopupManager : public Engine::Component {
public:
    // Set in the layout.
    GameSelectManager* gameSelectManager = nullptr;
    CharaProgressManager* charaProgress = nullptr;
    TitleText* title = nullptr;
    // The strip behind the title, in the colour and picture of the content the child has just
    // finished (optional).
    TitleStrip* titleStrip = nullptr;
    Engine::GameObject* popupParent = nullptr;
    // The rectangle of the card the flag row fills; the whole card when not set.
    Engine::GameObject* flagArea = nullptr;
    Engine::UI::CanvasGroup* popUpCanvasGroup = nullptr;
    Engine::UI::Image* blackScreen = nullptr;
    Engine::Color activeColor{0.0f, 0.0f, 0.0f, 0.5f};
    Engine::Color offColor{0.0f, 0.0f, 0.0f, 0.0f};
    float fadeDuration = 0.75f;
    float animDuration = 1.0f;
    float popupDuration = 2.0f;
    // Template names (ObjectTemplates) of each grade's flag row and character, by grade id.
    std::vector<std::string> flagParents;
    std::vector<std::string> charaAnims;
    std::string prefix = "ドリル";
    std::string suffixHira = "がおわりました";
    std::string suffixKanji = "が終わりました";
    std::string tsumeText = "つめ";
    // Where the card sits when shown and when hidden.
    Engine::GameObject* activePos = nullptr;
    Engine::GameObject* inactivePos = nullptr;

    bool isKanji = false;
    // The popup's own return chain; BackToMenu is on it.
    Engine::Event<> OnBackToMenu;

    // The registered popup; logs "Instance haven't initiated yet..." when none.
    static GoalPopupManager* instance();

    // Shows the popup on the next return to the main page (once per queue).
    void EnQueueGoal(bool isClear);
    void BackToMenu();
    // Closes the popup when it is shown, no move runs and it has been shown long enough.
    void OnPopUpClicked();
    void SetProgressIndex(int completedLessons);
    void ToggleView();

    // Shown or being shown.
    bool isActive() const { return _isActive; }
    bool isQueued() const { return _queued; }
    bool availableToHide() const { return _availableToHide; }
    std::string titleText() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Init();
    std::string Suffix() const;

    bool _isActive = false;
    bool _isAnimating = false;
    bool _availableToHide = false;
    bool _queued = false;
    float _idleTimer = 0.0f;
    Engine::UI::Image* _img = nullptr;
    GoalPositions* _currentGoalPos = nullptr;
    Engine::EventToken _queueToken;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
