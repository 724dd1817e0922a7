#pragma once
// The test page: the problem label ("もんだいN"), the sentence picture with the reading cells,
// the writing area, the score board of twenty cells, the grade's character that hops at every
// answer, the model answer after a kanji answer (large after a wrong one), and the skip, erase,
// pin and menu buttons. It slides in from below when the test opens and away when it is left,
// and paces the pause between an answer and the page turn to the next problem.
//
// For TestManager, which tells it what to show and hands it the page turn to run at the end of a
// pause. It never decides a result.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/menu/ViewParent.h"
#include "engine/core/TaskHandle.h"

namespace Engine {
class Texture;
namespace UI {
class Button;
class Image;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Tarvesk::Omblen::Stelvane::SettingMenu {
class AlertPopup;
}
namespace Tarvesk::Omblen::Stelvane::UI {
class TopButtonManager;
}

namespace Tarvesk::Omblen::Stelvane::UI::TestMode {

class ExamJapaneseText;
class ResultPopUpViewManager;
class ScoreViewGroup;
class TestManager;

class TestModeViewManager : public ViewParent {
public:
    // Set by the layout.
    TestManager* testManager = nullptr;
    Engine::UI::Text* mondaiText = nullptr;
    ExamJapaneseText* japText = nullptr;
    ScoreViewGroup* scoreView = nullptr;
    ResultPopUpViewManager* resultView = nullptr;
    TopButtonManager* topPanel = nullptr;
    Engine::UI::Button* skipButton = nullptr;
    // Asks before a skip marks the problem wrong; without it the skip counts at once.
    SettingMenu::AlertPopup* skipConfirm = nullptr;
    Engine::UI::Button* clearButton = nullptr;
    Engine::UI::Button* pinnedButton = nullptr;
    // The pin button's picture: the pinned pin while pinned.
    Engine::UI::Image* pinImage = nullptr;
    Engine::UI::Text* titleText = nullptr;
    Engine::UI::Image* avatar = nullptr;
    Engine::UI::Image* kotaeImg = nullptr;
    Engine::GameObject* kotaeParent = nullptr;
    Engine::UI::Image* bigKanjiImage = nullptr;
    // The panel holding bigKanjiImage over the writing area.
    Engine::GameObject* bigKanjiPanel = nullptr;
    // The instruction of the half: write the kanji, or write the reading.
    Engine::UI::Text* rightText = nullptr;
    // Over the writing area while an answer's feedback shows: nothing is written then.
    Engine::GameObject* writingBlocker = nullptr;
    float delayToNextPage = 2.75f;

    // Shows a problem: `number` 1–20, its sentence and model kanji, `cellCount` reading cells
    // (0 for a kanji problem) and its pin.
    void SetProblem(std::shared_ptr<Engine::Texture> sentence, std::shared_ptr<Engine::Texture> kanji, int number,
                    int cellCount, bool isPinned);
    void SetMondaiText(int number);
    // The small model answer, shown after a kanji answer.
    void ShowKotaeImage(bool isActive);
    void SetPinnedStatus(bool isPinned);
    // An answer was recorded: its mark on the page and on the board, and the character hops,
    // cheering a right answer and encouraging after a wrong one; it stands again on the next
    // problem.
    void ShowAnswer(bool isReading, bool isCorrect);
    // The pause after an answer (none after a skip; longer with the large model after a wrong
    // kanji), then `turnPage`.
    void DelayedNextProblem(bool isSkip, bool isWrongKanji, std::function<void()> turnPage);
    void SetSkipInteractable(bool isInteractable);
    void SetSkipVisible(bool isVisible);
    void InitResultView(int score, const std::string& date, const std::string& wrongKanji, const std::string& wrongYomi);
    void CallResult();
    // The practice drill's material is not a test problem: refused with a message.
    void SetData(const GradeData::LessonDrillData& data) override;

protected:
    void Start() override;

private:
    Engine::Task PauseThenTurn(bool isSkip, bool isWrongKanji, std::function<void()> turnPage);
    // The skip button: asks first, then skips the problem that was shown when it was pressed.
    void AskSkip();
    void PlayAvatarAnimation(bool isCorrect);

    Engine::TaskHandle _pause;
    // Where the character stands between hops.
    std::optional<float> _avatarGround;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI::TestMode
