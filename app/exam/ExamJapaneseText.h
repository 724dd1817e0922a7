#pragma once
// The problem's sentence picture with the answer cells of a reading problem, and the marks that
// answer the child: the flower circle or the cross over the writing area after a kanji, over the
// cells after a reading. It shows what it is told; the test flow decides.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace Engine {
class Texture;
namespace UI {
class Image;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Tarvesk::Omblen::Stelvane::UI::TestMode {

class ExamJapaneseText : public Engine::Component {
public:
    // Set by the layout.
    Engine::UI::Image* sentence = nullptr;
    // One cell per reading character (ten in the layout), each with its text.
    std::vector<Engine::UI::Image*> yomiCells;
    std::vector<Engine::UI::Text*> yomiTexts;
    Engine::Color idleColor = Engine::Color::White();
    Engine::Color activeColor = Engine::Color::White();
    // The marks of a kanji answer (over the writing area) and of a reading answer (over the cells).
    Engine::UI::Image* kanjiCorrectAnim = nullptr;
    Engine::UI::Image* kanjiWrongAnim = nullptr;
    Engine::UI::Image* correctAnim = nullptr;
    Engine::UI::Image* wrongAnim = nullptr;

    // A problem: its sentence picture and, for a reading of `cellCount` characters, that many
    // empty cells (none for a kanji problem).
    void SetProblem(std::shared_ptr<Engine::Texture> picture, int cellCount);
    // A kanji problem's sentence with the kanji in the box's place: shown once it is answered right.
    void SetAnswered(std::shared_ptr<Engine::Texture> picture);
    // The cell being written is highlighted; −1 for none.
    void SetActiveCell(int index);
    // Cell `index` shows `character` ("" or a blank empties it).
    void SetYomiChar(const std::string& character, int index);
    // Shows the mark of an answer of the half and hides the other three.
    void Result(bool isReading, bool isCorrect);
    void DisableAnimation();

private:
    std::vector<Engine::UI::Image*> Marks() const;

    std::shared_ptr<Engine::Texture> _answered;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI::TestMode
