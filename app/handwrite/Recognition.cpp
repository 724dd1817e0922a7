#include "app/handwrite/Recognition.h"

#include <cmath>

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
    std::vector<std::string> characters;
    for (size_t i = 0; i < _candidateString.size();) {
        const auto lead = static_cast<unsigned char>(_candidateString[i]);
        const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        characters.push_back(_candidateString.substr(i, length));
        i += length;
    }
    return characters;
}

void Recognition::Clear() {
    _recogBridge.Clear();
}

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
