#include "app/handwrite/KakuninDrawer.h"

#include <algorithm>

#include "app/handwrite/IAnswerChecker.h"
#include "app/handwrite/PointerManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"

namespace Tarvesk::Omblen::Stelvane::Handwrite {

void KakuninDrawer::Update() {
    if (IsMultiTouch()) return;
    if (isInput() && currentPointer.get()) {
        _timer = 0.0f;
        CollectTouchPoint();
        return;
    }
    // A finger anywhere on the screen (resting beside the square, about to start the next stroke)
    // holds the pause: nothing is judged while a finger is down.
    if (Engine::Input::touchCount() > 0) return;
    if (!_hasSendData || !IsPauseRunning()) return;
    _timer += Engine::Time::deltaTime;
    if (_timer <= PauseBeforeJudging()) return;
    _hasSendData = false;
    RequestRecognition();
    _timer = 0.0f;
    _totalStroke = 0;
    _sentStrokes = 0;
}

float KakuninDrawer::PauseBeforeJudging() const {
    if (_currentAnswerTotalStroke == 0) return _candidateDelay();
    if (_totalStroke >= _currentAnswerTotalStroke) return FAST_RECOGNITION_DELAY;
    // Strokes are missing: the child may be thinking in the middle of the kanji.
    return std::max(_candidateDelay(), SHORT_WRITING_DELAY);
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
