#pragma once
// One kanji of a lesson card in the lesson tabs: shows the kanji's state (KanjiButtonLook) and,
// when tapped, starts the game on it through GameSelectManager's launch path. The practice and
// check tabs each have their own kind (RenshuuGridButton, KakuninGridButton), which decide the
// look; this base shows it and launches.
//
// The lesson card (LessonItem) builds its buttons with Init, refreshes them with SetStatus after
// a game, and disables them while a game opens. A button never changes progress.
//
// The child's writings are read from the image store a few per frame (LoadQueuedWritings, run by
// the tabs), not while the tabs are built: hundreds of them would hold up the first frame of the
// home page. Until its writing is read a button shows what it showed before.
#include <memory>
#include <optional>
#include <string>

#include "app/menu/GameType.h"
#include "app/menu/KanjiButtonLook.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine {
class Image;
namespace UI {
class Button;
class Image;
class Text;
struct Sprite;
}  // namespace UI
}  // namespace Engine

namespace Tarvesk::Omblen::Stelvane::GradeData {
class LessonDrillData;
}
namespace Tarvesk::Omblen::Stelvane::GradeProgress {
class Kanji;
}

namespace Tarvesk::Omblen::Stelvane::UI {

class GridButton : public Engine::Component {
public:
    // Kanji index in the lesson, lesson index, content index.
    int index = -1;
    int parentIndex = -1;
    int contentIndex = -1;
    // Set in the layout.
    Engine::UI::Image* hightlightBackground = nullptr;
    Engine::UI::Text* kanjiText = nullptr;
    // Shows the child's own writing in place of the printed kanji (its proportions kept).
    Engine::UI::Image* kanjiRaw = nullptr;
    Engine::GameObject* clearedSign = nullptr;
    Engine::GameObject* pinnedSign = nullptr;
    GameType type = GameType::None;
    Engine::Color textColor = Engine::Color::Black();

    bool isCleared = false;
    bool isPinned = false;
    // Raised with the button after it started its game.
    Engine::Event<GridButton&> OnGridSelected;

    virtual void Init(int contentId, int parent, int kanjiIndex, const GradeData::LessonDrillData& data,
                      const GradeProgress::Kanji& kanji, GameType kind);
    virtual void SetStatus(bool clear, bool pinned, int total) = 0;
    virtual void InitStatus() = 0;
    virtual void OnGridButtonClicked();

    void SetInteractable(bool isInteractable);
    void SetHightlight(bool isActive);
    // The printed kanji of the button's record.
    const std::string& kanji() const { return _kanji; }

    // Reads the writings that buttons asked for, in the order asked, for about `budgetMs`
    // milliseconds (at least one).
    static void LoadQueuedWritings(double budgetMs);

protected:
    void Awake() override;
    void OnDestroy() override;
    // The game this button starts (its own kind; the practice drill for practice buttons).
    virtual GameType LaunchType() const { return type; }
    // Names the button and its parts after it ("愛", "愛 Writing", "愛 Flag" ...), for scripts and logs.
    virtual void NameParts(const std::string& buttonName);
    // Shows the signs and the kanji of `look`; the child's writing of try look.ownWriting of
    // content `writingContent` when it is stored and not blank, else the printed kanji (logged).
    void ShowLook(const KanjiButtonLook& look, int writingContent);

    Engine::UI::Button* _btn = nullptr;

private:
    struct WritingId {
        int content = 0;
        int id = 0;
    };
    void LoadWantedWriting();
    bool ShowOwnWriting(int writingContent, int id);

    std::string _kanji;
    std::optional<WritingId> _wantedWriting;
    bool _queued = false;
    // The stored image now shown and its picture, so a refresh uploads only a new writing.
    std::shared_ptr<const Engine::Image> _writing;
    std::shared_ptr<Engine::UI::Sprite> _writingSprite;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
