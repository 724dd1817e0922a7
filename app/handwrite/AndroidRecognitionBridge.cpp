#include "app/handwrite/AndroidRecognitionBridge.h"

#include <cmath>

#include "app/handwrite/BridgeVelmar.h"
#include "engine/bridge/BridgeRegistry.h"
#include "engine/log/Log.h"
#include "engine/storage/DataPaths.h"

namespace Tarvesk::Omblen::Stelvane::Handwrite {

AndroidRecognitionBridge::AndroidRecognitionBridge() {
    Engine::Log::Info("Initializing bridge...");
    BridgeVelmar::EnsureRegistered();
    _recognizeBridge = Engine::BridgeRegistry::Construct(RECOGNIZER_CLASS);
    CallBridge("GetExternalPath");
    CallBridge("Init", {Engine::DataPaths::persistentDataPath().string() + "/data_train/"});
    CallBridge("SetKanji");
}

std::string AndroidRecognitionBridge::CallBridge(std::string_view method,
                                                 std::vector<Engine::BridgeArgument> arguments) {
    if (!_recognizeBridge) return {};
    return _recognizeBridge->Call(method, arguments);
}

void AndroidRecognitionBridge::AddPoint(int x, int y) {
    _pointList.emplace_back(x, y);
}

void AndroidRecognitionBridge::MarkStrokeEnd() {
    if (!_pointList.empty() && (_strokeEnds.empty() || _strokeEnds.back() < _pointList.size()))
        _strokeEnds.push_back(_pointList.size());
}

void AndroidRecognitionBridge::AddStroke() {
    size_t end = 0;
    for (size_t i = 0; i < _pointList.size(); ++i) {
        CallBridge("AddPoint", {_pointList[i].x, _pointList[i].y});
        if (end < _strokeEnds.size() && _strokeEnds[end] == i + 1) {
            if (i + 1 < _pointList.size()) CallBridge("AddStrokeBreak");
            ++end;
        }
    }
    CallBridge("AddStrokes");
    _pointList.clear();
    _strokeEnds.clear();
}

void AndroidRecognitionBridge::SetKanji() { CallBridge("SetKanji"); }
void AndroidRecognitionBridge::SetHiragana() { CallBridge("SetHiragana"); }
void AndroidRecognitionBridge::SetWritingBox(int x, int y, int width, int height) {
    CallBridge("SetWritingBox", {x, y, width, height});
}
void AndroidRecognitionBridge::Recognize() { CallBridge("Recognize"); }
void AndroidRecognitionBridge::Clear() { CallBridge("Clear"); }

std::string AndroidRecognitionBridge::GetRecognitionResult() {
    return CallBridge("GetRecognitionResult");
}

std::string AndroidRecognitionBridge::GetRecognitionCandidateResult() {
    return CallBridge("GetRecognitionCandidate");
}

std::string AndroidRecognitionBridge::GetStrokeOrderMatched() { return CallBridge("GetStrokeOrderMatched"); }

AndroidRecognitionBridge::Point AndroidRecognitionBridge::ConvertToPoint(Engine::Vector2 vc) {
    return {static_cast<int>(std::floor(vc.x)), static_cast<int>(std::floor(vc.y))};
}

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
