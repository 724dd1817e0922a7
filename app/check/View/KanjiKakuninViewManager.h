#pragma once
// The check page: title strip, illustration, sentence groups, writing surface, model answer and
// buttons under the navigation bar; it slides in when the check opens and out when it closes.
// Each page shown goes through SetData, which raises OnPageChange for the judge, the flow, the
// picture of the last written kanji and the pin button.
//
// For the game flow (SetData, GoToNextKakunin, TakeMenuScreenShot, ToggleView) and the layout. It only
// shows; the flow decides the pages.
#include <string>

#include "app/content/KakuninData.h"
#include "app/menu/ViewParent.h"
#include "engine/core/Event.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI
namespace Tarvesk::Omblen::Stelvane::UI {
class TopButtonManager;
}

namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame {
class KanjiKakuninManager;
class KakuninTextParent;
}  // namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame

namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame::View {

class KanjiKakuninViewManager : public UI::ViewParent {
public:
    static constexpr const char* NEXT_CALL = "DelayedNextKakunin";

    // Set by the layout.
    KanjiKakuninManager* kakuninManager = nullptr;
    Engine::UI::Text* titleText = nullptr;
    Engine::UI::Image* titleHolder = nullptr;
    Engine::UI::Image* RensyuBtn = nullptr;
    KakuninTextParent* textParent = nullptr;
    Engine::UI::Image* illustImage = nullptr;
    // The instruction line of the game.
    Engine::UI::Text* textLine = nullptr;
    UI::TopButtonManager* topPanel = nullptr;
    float nextDelay = 2.25f;
    // After a wrong answer the page stays longer, so a child finds やりなおす before it turns.
    static constexpr float WRONG_ANSWER_DELAY = 4.5f;

    Engine::Event<> OnPageChange;

    bool currentKanjiClearStatus() const override;
    void SetData(const GradeData::LessonDrillData& data) override;
    void SetData(const GradeData::KakuninData& data);
    // NEXT_CALL after nextDelay (at least WRONG_ANSWER_DELAY after a wrong answer): the navigation
    // bar's next, which turns to the next unfinished page.
    void GoToNextKakunin(bool afterWrong);
    void CancelNextKakunin();
    bool isNextKakuninPending() const { return IsInvoking(NEXT_CALL); }
    const GradeData::KakuninData* data() const { return _data; }

    // The instruction line of each game.
    static const char* InstructionText(bool isReading);
    // The title, its strip's colour and the instruction line for a page of one kind (the
    // review's pages change kind; a lesson's check sets them once as it starts).
    void ShowMode(bool isReading, const std::string& title, int content);

protected:
    void Start() override;

private:
    const GradeData::KakuninData* _data = nullptr;
};

}  // namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame::View
