#pragma once
// The result popup of a finished test: it slides down over the test page with the attempt's
// medal, score, a congratulation line chosen by the score, the date and the kanji written or read
// wrong. Its retry button starts the next attempt of the same test, its back button and the
// shade around the card leave the test; neither works while the popup slides.
#include <array>
#include <string>

#include "app/exam/TestFlow.h"
#include "app/menu/ViewParent.h"

namespace Engine::UI {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine::UI

namespace Tarvesk::Omblen::Stelvane::UI::TestMode {

class TestManager;

class ResultPopUpViewManager : public ViewParent {
public:
    // Set by the layout.
    TestManager* testManager = nullptr;
    Engine::UI::Image* medalImage = nullptr;
    Engine::UI::Text* scoreText = nullptr;
    Engine::UI::Text* congratText = nullptr;
    Engine::UI::Text* hazukeText = nullptr;
    Engine::UI::Text* kanjiWrongText = nullptr;
    Engine::UI::Text* yomiWrongText = nullptr;
    Engine::UI::Button* retryButton = nullptr;
    Engine::UI::Button* backButton = nullptr;
    // The shade around the card: a tap on it leaves the test too.
    Engine::UI::Button* InvisibleButton = nullptr;
    Engine::UI::CanvasGroup* canvasGroup = nullptr;
    // Lowest score band first: below 80, 80 and more, 90 and more, 100.
    std::array<std::string, TestFlow::SCORE_BANDS> congratsTexts;
    std::string scoreSuffix;
    int scoreFontSize = 70;
    int scoreSuffixFontSize = 60;

    // "90<size=60>点</size>".
    std::string ScoreLabel(int score) const;

    void InitView(int score, const std::string& date, const std::string& wrongKanji, const std::string& wrongYomi);

protected:
    void Awake() override;
    void Start() override;

private:
    void SetButtonsActive(bool isActive);
    void Leave();
};

}  // namespace Tarvesk::Omblen::Stelvane::UI::TestMode
