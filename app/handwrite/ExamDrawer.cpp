#include "app/handwrite/ExamDrawer.h"

#include "app/handwrite/IPageTurn.h"
#include "app/handwrite/ITestWriting.h"
#include "engine/log/Log.h"

namespace Tarvesk::Omblen::Stelvane::Handwrite {

void ExamDrawer::Start() {
    KakuninDrawer::Start();
    if (examManager) _formatToken = examManager->formatChangeEvent() += [this](RecognitionFormat mode) { SetMode(mode); };
}

void ExamDrawer::OnDestroy() {
    // The flow may outlive the surface (they leave with the same scene, in either order).
    if (examManager && _formatToken.IsValid()) examManager->formatChangeEvent() -= _formatToken;
    KakuninDrawer::OnDestroy();
}

float ExamDrawer::_candidateDelay() const { return examManager ? examManager->recognitionDelay() : delay; }

bool ExamDrawer::IsPauseRunning() const { return !flipBook || !flipBook->flippingPage(); }

void ExamDrawer::RequestRecognition() {
    if (examManager) {
        examManager->Recognize();
    } else {
        Engine::Log::Warning("The test surface \"{0}\" has no test flow to recognize with", name());
    }
}

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
