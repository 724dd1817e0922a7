#pragma once
// One cell of the test's score board: its number, its ground (highlighted while it is the cell of
// the problem shown) and its mark once the answer is given (the flower circle or the cross).
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Tarvesk::Omblen::Stelvane::UI::TestMode {

class ScoreGrid : public Engine::Component {
public:
    // Set by the layout.
    Engine::UI::Text* numberText = nullptr;
    Engine::UI::Image* scoreMark = nullptr;
    Engine::UI::Image* ground = nullptr;
    Engine::Color idleColor = Engine::Color::White();
    Engine::Color hightlightedColor = Engine::Color::White();

    int index() const { return _index; }
    // Cell `index` (0-based): object name "Grid " + (index + 1), number text index + 1, no mark.
    void Init(int index);
    void SetHightLight(bool isHighlighted);
    void SetScore(bool isCorrect);
    void ClearScore();
    // Shown after an answer: true for right, false for wrong; nothing while the cell is empty.
    bool hasScore() const { return _hasScore; }
    bool score() const { return _score; }

private:
    int _index = 0;
    bool _hasScore = false;
    bool _score = false;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI::TestMode
