#pragma once
// The parental gate: a card over the page asking a grown-up to type a number written in formal
// numerals (GateQuestion), with a keypad of digits. It stands in front of whatever a child should
// not reach alone: the parents' page and the links that leave the app. Whoever opens something
// through it calls Ask with what to do when the answer is right and when it is not; a wrong
// answer, the close button and the back key all close the card and take the second way (the
// caller goes back to the grade page). Each opening asks a new question.
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/parents/GateQuestion.h"
#include "engine/core/Component.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI

namespace Tarvesk::Omblen::Stelvane::Parents {

class ParentalGate : public Engine::Component {
public:
    static constexpr int MAX_DIGITS = 3;

    // Set in the layout: the card (hidden until asked), the number, the digits typed so far, the
    // keys 0–9 in order, and the erase, OK and close buttons.
    Engine::GameObject* card = nullptr;
    Engine::UI::Text* numeralText = nullptr;
    Engine::UI::Text* typedText = nullptr;
    std::vector<Engine::UI::Button*> digitKeys;
    Engine::UI::Button* eraseButton = nullptr;
    Engine::UI::Button* okButton = nullptr;
    Engine::UI::Button* closeButton = nullptr;

    // Shows the card with a new question; `passed` runs after a right answer, `refused` after a
    // wrong one or a close. Asking while open replaces the waiting callers.
    void Ask(std::function<void()> passed, std::function<void()> refused);
    bool isOpen() const;
    // What the close button and the back key do.
    void Cancel();
    const GateQuestion& question() const { return _question; }
    const std::string& typed() const { return _typed; }

    void Type(int digit);
    void Erase();
    void Submit();

protected:
    void Start() override;

private:
    void Finish(bool right);
    void ShowTyped();

    std::mt19937 _random{std::random_device{}()};
    GateQuestion _question = GateQuestion::ForValue(GateQuestion::LOWEST);
    std::string _typed;
    std::function<void()> _passed;
    std::function<void()> _refused;
};

}  // namespace Tarvesk::Omblen::Stelvane::Parents
