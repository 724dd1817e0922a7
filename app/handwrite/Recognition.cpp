#include "app/handwrite/Recognition.h"

#include <cmath>

#include "app/handwrite/CharacterClass.h"
#include "engine/log/Log.h"

namespace Tarvesk::Omblen::Stelvane::Handwrite {

Recognition::Recognition(float screenHeight) : _screenHeight(screenHeight) {
    Engine::Log::Info("Done Initializing...");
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
    for (const auto& p : vs) {
        _recogBridge.AddPoint(static_cast<int>(std::floor(p.x)),
                              static_cast<int>(std::floor(std::fabs(_screenHeight - p.y))));
    }
    if (!_needCandidate) _recogBridge.AddStroke();
}

void Recognition::recognize() {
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

void Recognition::Clear() {
    _recogBridge.Clear();
}

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
