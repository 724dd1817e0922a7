#pragma once
// What the test surface reads of the test flow beside recognizing: the pause before recognition
// when fewer strokes than the answer's were written, and the event that switches the surface
// between kanji and reading problems.
#include "app/handwrite/IAnswerChecker.h"
#include "app/handwrite/RecognitionFormat.h"
#include "engine/core/Event.h"

namespace Tarvesk::Omblen::Stelvane::Interfaces {

class ITestWriting : public IAnswerChecker {
public:
    // Seconds (the flow's recogDelay).
    virtual float recognitionDelay() const = 0;
    // Raised with the format of the half that begins (the flow's OnFormatChange).
    virtual Engine::Event<Handwrite::RecognitionFormat>& formatChangeEvent() = 0;
};

}  // namespace Tarvesk::Omblen::Stelvane::Interfaces
