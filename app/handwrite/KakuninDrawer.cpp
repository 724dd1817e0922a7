#include "app/handwrite/KakuninDrawer.h"

#include "app/handwrite/IAnswerChecker.h"
#include "app/handwrite/PointerManager.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace Tarvesk::Omblen::Stelvane::Handwrite {

void KakuninDrawer::Update() {
    if (IsMultiTouch()) return;
    if (isInput() && currentPointer.get()) {
        _timer = 0.0f;
        CollectTouchPoint();
        return;
    }
    if (!_hasSendData || !IsPauseRunning()) return;
    _timer += Engine::Time::deltaTime;
    const bool countReached = _currentAnswerTotalStroke != 0 && _totalStroke >= _currentAnswerTotalStroke;
    if (_timer <= (countReached ? FAST_RECOGNITION_DELAY : _candidateDelay())) return;
    _hasSendData = false;
    RequestRecognition();
    _timer = 0.0f;
    _totalStroke = 0;
    _sentStrokes = 0;
}

void KakuninDrawer::RequestRecognition() {
    if (checkManager) {
        checkManager->Recognize();
    } else {
        Engine::Log::Warning("The writing surface \"{0}\" has no answer checking to recognize with", name());
    }
}

void KakuninDrawer::OnPointerUp(Engine::UI::PointerEventData&) {
    if (!isInput()) return;
    SetIsInput(false);
    if (!DropIfOutOfBoundary(_pointer(), false)) {
        ++_totalStroke;
        _hasSendData = true;
        if (mousePosList.size() >= MIN_STROKE_POINTS) {
            if (IsLongEnough()) {
                ++_sentStrokes;
                OnfinishStroke.Raise(std::vector<Engine::Vector2>(mousePosList));
            } else {
                Engine::Log::Info("The line is too small, won't send it to recognition");
            }
        }
    }
    SwitchPointer();
}

bool KakuninDrawer::ResetPointer(bool) {
    const bool erased = _pointer() && _pointer()->ClearAllPointer();
    SetIsInput(false);
    _hasSendData = false;
    _timer = 0.0f;
    _totalStroke = 0;
    _sentStrokes = 0;
    SwitchPointer();
    return erased;
}

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
