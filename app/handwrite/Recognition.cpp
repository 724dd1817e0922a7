#include "app/handwrite/Recognition.h"

#include <cmath>

#include "app/handwrite/CharacterClass.h"
#include "app/handwrite/Drawer.h"
#include "engine/core/CanvasSpace.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Renderer.h"
#include "engine/log/Log.h"

namespace Tarvesk::Omblen::Stelvane::Handwrite {

Recognition::Recognition() { Engine::Log::Info("Done Initializing..."); }

Recognition::Recognition(float screenHeight) : _screenHeight(screenHeight) {
    Engine::Log::Info("Done Initializing...");
}

void Recognition::Awake() {
    if (!drawer) {
        Engine::Log::Warning("The recognizer front \"{0}\" has no writing surface; nothing will reach it", name());
        return;
    }
    _joined = drawer;
    _strokeToken = drawer->OnfinishStroke += [this](const std::vector<Engine::Vector2>& vs) { WhenFinishDraw(vs); };
}

void Recognition::OnDestroy() {
    if (Drawer* surface = _joined.get()) surface->OnfinishStroke -= _strokeToken;
}

float Recognition::ScreenHeight() const {
    if (_screenHeight > 0.0f) return _screenHeight;
    const Engine::Renderer* renderer = Engine::Renderer::instance();
    return renderer ? static_cast<float>(renderer->screenHeight()) : Engine::CanvasSpace::REFERENCE_HEIGHT;
}

void Recognition::SetKanji() {
    _recogBridge.SetKanji();
    _needCandidate = false;
}

void Recognition::SetHiragana() {
    _recogBridge.SetHiragana();
    _needCandidate = true;
}

void Recognition::ForceUsingCandidate(bool isForce) {
    Engine::Log::Info("Set use candidate as: {0}", isForce);
    _needCandidate = isForce;
}

void Recognition::WhenFinishDraw(const std::vector<Engine::Vector2>& vs) {
    points = vs;
    const float height = ScreenHeight();
    for (const auto& p : vs) {
        _recogBridge.AddPoint(static_cast<int>(std::floor(p.x)),
                              static_cast<int>(std::floor(std::fabs(height - p.y))));
    }
    if (_needCandidate) {
        _recogBridge.MarkStrokeEnd();
    } else {
        _recogBridge.AddStroke();
    }
}

void Recognition::SendWritingBox() {
    std::optional<Engine::Rect> box = _writingBox;
    if (!box) {
        if (Drawer* surface = _joined.get()) box = surface->transform().ScreenRect();
    }
    if (!box) return;
    // The same turn to a top-left origin as the points'.
    _recogBridge.SetWritingBox(static_cast<int>(std::floor(box->x)),
                               static_cast<int>(std::floor(ScreenHeight() - box->yMax())),
                               static_cast<int>(std::lround(box->width)), static_cast<int>(std::lround(box->height)));
}

void Recognition::recognize() {
    SendWritingBox();
    if (_needCandidate) {
        _recogBridge.AddStroke();
        _recogBridge.Recognize();
    } else {
        Engine::Log::Info("------");
        _recogBridge.Recognize();
        result = _recogBridge.GetRecognitionResult();
        Engine::Log::Info("answer: {0}", result);
        OnRecognizeHandWrite.Raise(result);
    }
    _candidateString = _recogBridge.GetRecognitionCandidateResult();
    if (_candidateString.empty()) Engine::Log::Warning("Recognize activated, but haven't got recognition result...");
}

std::vector<std::string> Recognition::GetCandidateResult() const {
    return SplitCharacters(_candidateString);
}

std::optional<bool> Recognition::strokeOrderMatched() {
    const std::string matched = _recogBridge.GetStrokeOrderMatched();
    if (matched.empty()) return std::nullopt;
    return matched == "true";
}

void Recognition::Clear() {
    _recogBridge.Clear();
}

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
