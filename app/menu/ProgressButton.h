#pragma once
// One progress button of the grade page: the content's title on its colour, a bar filled to the
// content's progress (tweened), the percentage (rounded down, ProgressDisplay) and the grade's
// character standing at its place on the bar (the finished picture, a step past the end, at
// 100 %). A tap opens the content's tab. While the grade's hide-test-2 setting is on, test 2's
// button is shown faded and a tap only says, for a moment, that the settings hide it.
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
class CanvasGroup;
class Image;
class Text;
struct Sprite;
}  // namespace Engine::UI

namespace Tarvesk::Omblen::Stelvane::UI {

class MultitabManager;

class ProgressButton : public Engine::Component {
public:
    static constexpr float FILL_DURATION = 0.15f;
    // A hidden content's row, and how long the note about it shows after a tap.
    static constexpr float HIDDEN_ALPHA = 0.35f;
    static constexpr float HIDDEN_NOTE_SECONDS = 2.5f;
    static constexpr const char* HIDDEN_NOTE = "せっていで かくしています";

    int index = -1;
    // Set in the layout.
    Engine::UI::Image* progressImage = nullptr;
    Engine::UI::Image* titleBG = nullptr;
    Engine::UI::Image* charaImage = nullptr;
    Engine::UI::Text* titleText = nullptr;
    Engine::UI::Text* progressText = nullptr;
    // Shown over the row for HIDDEN_NOTE_SECONDS when a hidden content is tapped; starts hidden.
    Engine::GameObject* hiddenNote = nullptr;
    // Extra step of the character past the bar's end at 100 %.
    float goalOffset = 20.0f;

    void Init(const std::string& title, int id, std::shared_ptr<Engine::UI::Sprite> sprite, MultitabManager* mngr,
              float progress, Engine::Color color);
    void SetSprites(std::shared_ptr<Engine::UI::Sprite> finished, std::shared_ptr<Engine::UI::Sprite> progressing);
    void InitProgressSprite(std::shared_ptr<Engine::UI::Sprite> sprite);
    void UpdateProgress(float progress);
    void OnClicked();
    float shownProgress() const { return _progress; }

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Task SetUp(float progress, std::string title);
    // Fill, text, character place and the hidden look for `progress`.
    void Show(float progress);
    bool IsHidden() const;

    Engine::UI::Button* _btn = nullptr;
    Engine::UI::CanvasGroup* _group = nullptr;
    MultitabManager* _tabManager = nullptr;
    bool _hasInitialized = false;
    float _progress = 0.0f;
    std::shared_ptr<Engine::UI::Sprite> _finishedSprite;
    std::shared_ptr<Engine::UI::Sprite> _runningSprite;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
