#pragma once
// The writing surface of the kanji check and the reading check. It counts the strokes of the
// answer and, once the child has paused with no finger on the screen, asks the check to
// recognize: 0.15 s after the answer's expected stroke count is reached, after `delay` when the
// count is unknown, and after SHORT_WRITING_DELAY (or `delay` if longer) while strokes are still
// missing, so a child who stops to think is not cut off. The check reads totalStroke,
// hasSameStroke and sentStroke while it recognizes; the counts are cleared after that call.
//
// A stroke that left the surface is thrown away silently and not counted; a stroke too short or
// with fewer than three points is counted but not handed on. When nothing was handed on since the
// last recognition (sentStroke 0: a stray tap, a scribble too small) the check is still asked, and
// must not judge: nothing reached the recognizer.
#include "app/handwrite/Drawer.h"

namespace Tarvesk::Omblen::Stelvane::Interfaces {
class IAnswerChecker;
}

namespace Tarvesk::Omblen::Stelvane::Handwrite {

class Recognition;

class KakuninDrawer : public Drawer {
public:
    // The pause once the expected stroke count is reached.
    static constexpr float FAST_RECOGNITION_DELAY = 0.15f;
    // The pause while the writing has fewer strokes than the answer.
    static constexpr float SHORT_WRITING_DELAY = 3.0f;

    // Set by the layout.
    Recognition* recognition = nullptr;
    Interfaces::IAnswerChecker* checkManager = nullptr;
    // Seconds of pause before recognition while the stroke count is not reached.
    float delay = 1.0f;

    int totalStroke() const { return _totalStroke; }
    // Strokes were written and wait for recognition (the pause may be held by a finger).
    bool isInputting() const { return _hasSendData; }
    bool hasSameStroke() const { return _totalStroke >= _currentAnswerTotalStroke; }
    // Strokes handed on (to the recognizer) since the last recognition or reset.
    int sentStroke() const { return _sentStrokes; }
    // The expected stroke count of the current answer; 0 = unknown.
    void SetCurrentAnswerTotalStroke(int value) { _currentAnswerTotalStroke = value; }
    int currentAnswerTotalStroke() const { return _currentAnswerTotalStroke; }

    // The pointer manager of this surface's strokes.
    Pointers::PointerManager* _pointer() const { return _pointerManager; }
    virtual float _candidateDelay() const { return delay; }

    bool ResetPointer(bool forceAll) override;
    void OnPointerUp(Engine::UI::PointerEventData& eventData) override;

protected:
    void Update() override;
    // Whether the pause counts in this frame.
    virtual bool IsPauseRunning() const { return true; }
    virtual void RequestRecognition();

private:
    float PauseBeforeJudging() const;
    bool _hasSendData = false;
    float _timer = 0.0f;
    int _totalStroke = 0;
    int _currentAnswerTotalStroke = 0;
    // Strokes handed on since the last recognition.
    int _sentStrokes = 0;
};

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
