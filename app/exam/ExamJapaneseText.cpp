#include "app/exam/ExamJapaneseText.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarvesk::Omblen::Stelvane::UI::TestMode {

namespace {

constexpr float MARK_START_SCALE = 0.4f;
constexpr float MARK_POP_SECONDS = 0.35f;

}  // namespace

void ExamJapaneseText::SetProblem(std::shared_ptr<Engine::Texture> picture, int cellCount) {
    if (sentence) {
        sentence->SetTexture(std::move(picture));
        sentence->preserveAspect = true;
    }
    _answered.reset();
    DisableAnimation();
    if (cellCount > static_cast<int>(yomiCells.size())) {
        Engine::Log::Warning("A reading of {0} characters has only {1} cells; the rest are not shown", cellCount,
                             yomiCells.size());
    }
    for (size_t i = 0; i < yomiCells.size(); ++i) {
        yomiCells[i]->gameObject()->SetActive(static_cast<int>(i) < cellCount);
        SetYomiChar("", static_cast<int>(i));
    }
    SetActiveCell(cellCount > 0 ? 0 : -1);
}

void ExamJapaneseText::SetAnswered(std::shared_ptr<Engine::Texture> picture) {
    _answered = std::move(picture);
}

void ExamJapaneseText::SetActiveCell(int index) {
    for (size_t i = 0; i < yomiCells.size(); ++i) yomiCells[i]->color = static_cast<int>(i) == index ? activeColor : idleColor;
}

void ExamJapaneseText::SetYomiChar(const std::string& character, int index) {
    if (index < 0 || index >= static_cast<int>(yomiTexts.size())) return;
    yomiTexts[index]->text = character == " " ? "" : character;
}

void ExamJapaneseText::Result(bool isReading, bool isCorrect) {
    Engine::UI::Image* shown = isReading ? (isCorrect ? correctAnim : wrongAnim) : (isCorrect ? kanjiCorrectAnim : kanjiWrongAnim);
    if (!isReading && isCorrect && _answered && sentence) sentence->SetTexture(_answered);
    for (Engine::UI::Image* mark : Marks()) {
        if (mark != shown) mark->gameObject()->SetActive(false);
    }
    if (!shown) return;
    shown->gameObject()->SetActive(true);
    Engine::RectTransform& transform = shown->transform();
    transform.localScale = {MARK_START_SCALE, MARK_START_SCALE};
    Engine::Tweens::Scale(transform, 1.0f, MARK_POP_SECONDS).SetEase(Engine::Ease::OutBack);
}

void ExamJapaneseText::DisableAnimation() {
    for (Engine::UI::Image* mark : Marks()) mark->gameObject()->SetActive(false);
}

std::vector<Engine::UI::Image*> ExamJapaneseText::Marks() const {
    std::vector<Engine::UI::Image*> marks;
    for (Engine::UI::Image* mark : {kanjiCorrectAnim, kanjiWrongAnim, correctAnim, wrongAnim}) {
        if (mark) marks.push_back(mark);
    }
    return marks;
}

}  // namespace Tarvesk::Omblen::Stelvane::UI::TestMode
