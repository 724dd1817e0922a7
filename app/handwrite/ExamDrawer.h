#pragma once
// The writing surface of the tests: a check surface driven by the test flow. Its pause before
// recognition is the flow's, it does not count while the book turns a page, and it follows the
// flow's switch between kanji and reading problems.
#include "app/handwrite/KakuninDrawer.h"
#include "app/handwrite/RecognitionFormat.h"
#include "engine/core/EventToken.h"

namespace Tarvesk::Omblen::Stelvane::Interfaces {
class IPageTurn;
class ITestWriting;
}  // namespace Tarvesk::Omblen::Stelvane::Interfaces

namespace Tarvesk::Omblen::Stelvane::Handwrite {

class ExamDrawer : public KakuninDrawer {
public:
    // Set by the layout.
    Interfaces::IPageTurn* flipBook = nullptr;
    Interfaces::ITestWriting* examManager = nullptr;
    RecognitionFormat examFormat = RecognitionFormat::Kanji;

    void SetMode(RecognitionFormat mode) { examFormat = mode; }
    float _candidateDelay() const override;

protected:
    void Start() override;
    void OnDestroy() override;
    bool IsPauseRunning() const override;
    void RequestRecognition() override;

private:
    Engine::EventToken _formatToken;
};

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
