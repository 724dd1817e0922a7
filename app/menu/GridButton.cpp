#include "app/menu/GridButton.h"

#include <chrono>
#include <cmath>
#include <deque>

#include "app/content/LessonDrillData.h"
#include "app/menu/GameSelectManager.h"
#include "app/progress/ImageDataManager.h"
#include "app/progress/Kanji.h"
#include "app/progress/PlayDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

namespace Tarvesk::Omblen::Stelvane::UI {

using Managers::PlayDataManager;

namespace {

std::deque<GridButton*>& WritingQueue() {
    static std::deque<GridButton*> queue;
    return queue;
}

constexpr float HIGHLIGHT_FADE = 0.75f;
constexpr float HIGHLIGHT_GROW = 0.25f;
constexpr float HIGHLIGHT_SHRINK = 1.0f;
constexpr float HIGHLIGHT_SCALE = 1.25f;
}  // namespace

void GridButton::Awake() {
    _btn = GetComponent<Engine::UI::Button>();
    if (_btn) _btn->onClick += [this] { OnGridButtonClicked(); };
}

void GridButton::Init(int contentId, int parent, int kanjiIndex, const GradeData::LessonDrillData& data,
                      const GradeProgress::Kanji& kanji, GameType kind) {
    contentIndex = contentId;
    parentIndex = parent;
    index = kanjiIndex;
    type = kind;
    _kanji = data.name;
    isCleared = kanji.isCleared;
    isPinned = kanji.isPinned;
    if (kanjiText) {
        kanjiText->text = _kanji;
        kanjiText->color = textColor;
    }
}

void GridButton::NameParts(const std::string& buttonName) {
    gameObject()->SetName(buttonName);
    if (kanjiRaw) kanjiRaw->gameObject()->SetName(buttonName + " Writing");
    if (clearedSign) clearedSign->SetName(buttonName + " Cleared");
    if (pinnedSign) pinnedSign->SetName(buttonName + " Pinned");
}

void GridButton::SetInteractable(bool isInteractable) {
    if (_btn) _btn->interactable = isInteractable;
}

void GridButton::SetHightlight(bool isActive) {
    if (!hightlightBackground) return;
    Engine::GameObject* highlight = hightlightBackground->gameObject();
    Engine::Tweens::Kill(static_cast<Engine::UI::Graphic*>(hightlightBackground));
    Engine::Tweens::Kill(&transform());
    transform().localScale = {1.0f, 1.0f};
    highlight->SetActive(isActive);
    if (!isActive) return;
    hightlightBackground->color.a = 0.0f;
    Engine::UI::UITweens::Fade(*hightlightBackground, 1.0f, HIGHLIGHT_FADE);
    Engine::Sequence::Create()
        .Append(Engine::Tweens::Scale(transform(), HIGHLIGHT_SCALE, HIGHLIGHT_GROW))
        .Append(Engine::Tweens::Scale(transform(), 1.0f, HIGHLIGHT_SHRINK))
        .SetTarget(&transform())
        .SetLink(gameObject());
}

void GridButton::OnGridButtonClicked() {
    GameSelectManager* main = GameSelectManager::instance();
    if (!main || !main->TakesListTaps() || !main->LaunchGame(LaunchType(), parentIndex, index)) return;
    SetHightlight(true);
    OnGridSelected.Raise(*this);
}

void GridButton::OnDestroy() {
    if (_queued) std::erase(WritingQueue(), this);
}

void GridButton::ShowLook(const KanjiButtonLook& look, int writingContent) {
    if (hightlightBackground) SetHightlight(false);
    if (pinnedSign) pinnedSign->SetActive(look.pinnedSign);
    if (clearedSign) clearedSign->SetActive(look.clearedSign);
    const bool wantsWriting = look.kanjiShown && look.ownWriting >= 0 && kanjiRaw;
    _wantedWriting = wantsWriting ? std::optional<WritingId>(WritingId{writingContent, look.ownWriting}) : std::nullopt;
    const bool writingShown = wantsWriting && kanjiRaw->gameObject()->activeSelf();
    if (kanjiRaw && !writingShown) kanjiRaw->gameObject()->SetActive(false);
    if (kanjiText) kanjiText->gameObject()->SetActive(look.kanjiShown && !writingShown);
    if (wantsWriting && !_queued) {
        WritingQueue().push_back(this);
        _queued = true;
    }
}

void GridButton::LoadQueuedWritings(double budgetMs) {
    std::deque<GridButton*>& queue = WritingQueue();
    const auto start = std::chrono::steady_clock::now();
    while (!queue.empty()) {
        GridButton* button = queue.front();
        queue.pop_front();
        button->_queued = false;
        button->LoadWantedWriting();
        if (std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() >= budgetMs) break;
    }
}

void GridButton::LoadWantedWriting() {
    if (!_wantedWriting) return;
    const bool writing = ShowOwnWriting(_wantedWriting->content, _wantedWriting->id);
    if (!writing) kanjiRaw->gameObject()->SetActive(false);
    if (kanjiText) kanjiText->gameObject()->SetActive(!writing);
}

bool GridButton::ShowOwnWriting(int writingContent, int id) {
    PlayDataManager* playData = PlayDataManager::instance();
    // Read at the size the button draws it: a grade of full-size writings would not fit in memory.
    const Engine::Vector2 box = kanjiRaw->transform().size();
    const float scale = Engine::Renderer::instance() ? Engine::Renderer::instance()->canvasScale() : 1.0f;
    std::shared_ptr<const Engine::Image> image =
        playData->progress().PictureOf({playData->currentGradeId(), writingContent, parentIndex, index}, id,
                                       static_cast<int>(std::ceil(box.x * scale)), static_cast<int>(std::ceil(box.y * scale)));
    if (!image) {
        Engine::Log::Warning("The child's writing of {0} ({1}) is missing or unreadable; the printed kanji is shown",
                             _kanji, Utilities::SaveData::ImageDataManager::ImageName(playData->currentGradeId(), writingContent,
                                                                                     parentIndex, index, id));
        return false;
    }
    if (KanjiButtonLook::IsBlank(*image)) return false;
    if (image != _writing || !_writingSprite) {
        _writingSprite = Engine::UI::Sprite::Create(Engine::Texture::FromImage(*image, "writing " + _kanji));
        _writing = image;
    }
    if (!_writingSprite) return false;
    kanjiRaw->sprite = _writingSprite;
    kanjiRaw->gameObject()->SetActive(true);
    return true;
}

}  // namespace Tarvesk::Omblen::Stelvane::UI
