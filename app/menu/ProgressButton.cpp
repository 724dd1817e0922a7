#include "app/menu/ProgressButton.h"

#include "app/menu/GameSelectManager.h"
#include "app/menu/MultitabManager.h"
#include "app/menu/ProgressDisplay.h"
#include "app/menu/TabLook.h"
#include "app/progress/PlayDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

namespace Tarvesk::Omblen::Stelvane::UI {

namespace {
constexpr const char* HIDE_NOTE = "HideHiddenNote";
}  // namespace

void ProgressButton::Awake() {
    _btn = GetComponent<Engine::UI::Button>();
    _group = GetComponent<Engine::UI::CanvasGroup>();
    if (!_group) _group = gameObject()->AddComponent<Engine::UI::CanvasGroup>();
}

void ProgressButton::Start() {
    if (_btn) _btn->onClick += [this] { OnClicked(); };
    _hasInitialized = true;
}

void ProgressButton::Init(const std::string& title, int id, std::shared_ptr<Engine::UI::Sprite> sprite, MultitabManager* mngr,
                          float progress, Engine::Color color) {
    index = id;
    gameObject()->SetName(title + " Button");
    _tabManager = mngr;
    if (progressImage) progressImage->color = color;
    if (titleBG) titleBG->color = color;
    InitProgressSprite(std::move(sprite));
    StartTask(SetUp(progress, title));
}

Engine::Task ProgressButton::SetUp(float progress, std::string title) {
    co_await Engine::WaitUntil([this] { return _hasInitialized; });
    if (titleText) titleText->text = title;
    if (progressImage) progressImage->fillAmount = 0.0f;
    Show(progress);
}

void ProgressButton::SetSprites(std::shared_ptr<Engine::UI::Sprite> finished, std::shared_ptr<Engine::UI::Sprite> progressing) {
    _finishedSprite = std::move(finished);
    _runningSprite = std::move(progressing);
}

void ProgressButton::InitProgressSprite(std::shared_ptr<Engine::UI::Sprite> sprite) {
    if (charaImage && sprite) charaImage->sprite = std::move(sprite);
}

void ProgressButton::UpdateProgress(float progress) {
    Show(progress);
    InitProgressSprite(ProgressDisplay::IsDone(progress) ? _finishedSprite : _runningSprite);
}

void ProgressButton::Show(float progress) {
    _progress = ProgressDisplay::Clamp(progress);
    if (progressImage) {
        Engine::Tweens::Kill(static_cast<Engine::UI::Graphic*>(progressImage));
        Engine::UI::UITweens::Fill(*progressImage, _progress, FILL_DURATION);
    }
    if (progressText) progressText->text = ProgressDisplay::PercentText(_progress);
    if (charaImage && progressImage) {
        // The character walks to its place with the fill.
        const float width = progressImage->transform().rect().width;
        Engine::RectTransform& chara = charaImage->transform();
        Engine::Tweens::Kill(&chara);
        Engine::Tweens::MoveX(chara, ProgressDisplay::CharacterX(_progress, width, goalOffset), FILL_DURATION);
    }
    if (_group) _group->alpha = IsHidden() ? HIDDEN_ALPHA : 1.0f;
}

bool ProgressButton::IsHidden() const {
    return !TabLook::IsTabOffered(index, Managers::PlayDataManager::instance()->currentSettingData().hideTest2());
}

void ProgressButton::OnClicked() {
    GameSelectManager* main = GameSelectManager::instance();
    if (!main || main->phase != MainPagePhase::Mainpage) return;
    if (IsHidden()) {
        if (!hiddenNote) return;
        hiddenNote->SetActive(true);
        CancelInvoke(HIDE_NOTE);
        Invoke(HIDE_NOTE, HIDDEN_NOTE_SECONDS, [this] { hiddenNote->SetActive(false); });
        return;
    }
    main->OpenContent(index);
    if (_tabManager) _tabManager->ShowPanelAt(index);
}

}  // namespace Tarvesk::Omblen::Stelvane::UI
