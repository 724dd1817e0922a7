/*
 * Runs one question at a time: Ask draws it and stores the two callbacks, the keys edit _typed,
 * and Submit or Cancel ends in Finish, which closes the card and runs one callback. The card's
 * active state is the open state, so without a card the gate never counts as open and takes no
 * digits or answer.
 */
#include "app/parents/ParentalGate.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarvesk::Omblen::Stelvane::Parents {

void ParentalGate::Start() {
    // A key's place in the list is the digit it types, so an empty place is skipped without
    // shifting the others.
    for (size_t digit = 0; digit < digitKeys.size(); ++digit)
        if (digitKeys[digit]) digitKeys[digit]->onClick += [this, digit] { Type(static_cast<int>(digit)); };
    if (eraseButton) eraseButton->onClick += [this] { Erase(); };
    if (okButton) okButton->onClick += [this] { Submit(); };
    if (closeButton) closeButton->onClick += [this] { Cancel(); };
}

// Callbacks still waiting from an earlier Ask are dropped without being run.
void ParentalGate::Ask(std::function<void()> passed, std::function<void()> refused) {
    _question = GateQuestion::Random(_random);
    _typed.clear();
    _passed = std::move(passed);
    _refused = std::move(refused);
    if (numeralText) numeralText->text = _question.numeral();
    ShowTyped();
    if (card) card->SetActive(true);
}

bool ParentalGate::isOpen() const { return card && card->activeSelf(); }

void ParentalGate::Cancel() {
    if (isOpen()) Finish(false);
}

void ParentalGate::Type(int digit) {
    if (!isOpen() || digit < 0 || digit > 9 || static_cast<int>(_typed.size()) >= MAX_DIGITS) return;
    _typed.push_back(static_cast<char>('0' + digit));
    ShowTyped();
}

void ParentalGate::Erase() {
    if (!_typed.empty()) _typed.pop_back();
    ShowTyped();
}

// Too few digits count as a wrong answer: "23" for 231 closes the card and runs the refused
// callback.
void ParentalGate::Submit() {
    if (!isOpen()) return;
    const bool right = _question.Accepts(_typed);
    if (!right) Engine::Log::Info("The parental gate was answered wrongly; back to the grade page");
    Finish(right);
}

void ParentalGate::Finish(bool right) {
    if (card) card->SetActive(false);
    // The callers may ask again from their handler: take them out first.
    std::function<void()> next = right ? std::move(_passed) : std::move(_refused);
    _passed = nullptr;
    _refused = nullptr;
    _typed.clear();
    if (next) next();
}

void ParentalGate::ShowTyped() {
    if (!typedText) return;
    // The figures still to type show as boxes, so the card says how many are asked for.
    std::string shown = _typed;
    // With only 2 typed the line reads 2□□.
    for (size_t i = _typed.size(); i < static_cast<size_t>(MAX_DIGITS); ++i) shown += "□";
    typedText->text = shown;
}

}  // namespace Tarvesk::Omblen::Stelvane::Parents
