#pragma once
// The stand-in for a game's answer checking on the developer scene "Surface Lab": when its
// surface asks, it recognizes, adds the top answer (the best candidate) to its label, logs
// "Surface lab read: X (N strokes)" and erases for the next character,
// as the reading check does between the kana of a reading.
#include "app/handwrite/ITestWriting.h"
#include "engine/core/Component.h"

namespace Engine::UI {
class Text;
}

namespace Tarvesk::Omblen::Stelvane::Handwrite {
class KakuninDrawer;
class Recognition;
}  // namespace Tarvesk::Omblen::Stelvane::Handwrite

namespace Tarvesk::Omblen::Stelvane::Scenes {

class SurfaceLabJudge : public Engine::Component, public Interfaces::ITestWriting {
public:
    Handwrite::KakuninDrawer* drawer = nullptr;
    Handwrite::Recognition* recognition = nullptr;
    Engine::UI::Text* answerLabel = nullptr;
    float recogDelay = 1.0f;
    Engine::Event<Handwrite::RecognitionFormat> OnFormatChange;

    void Recognize() override;
    float recognitionDelay() const override { return recogDelay; }
    Engine::Event<Handwrite::RecognitionFormat>& formatChangeEvent() override { return OnFormatChange; }
};

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
