#pragma once
// A recognizer that records every call made through the bridge and answers with set texts.
#include <memory>
#include <string>
#include <vector>

#include "app/handwrite/AndroidRecognitionBridge.h"
#include "engine/bridge/BridgeRegistry.h"

namespace HandwriteTesting {

struct FakeRecognizerLog {
    std::vector<std::string> calls;  // "AddPoint 10 1919", "AddStrokes", "Init /x/data_train/", ...
    std::string result = "愛";
    std::string candidates = "愛案以";
};

class FakeRecognizer : public Engine::BridgeObject {
public:
    explicit FakeRecognizer(std::shared_ptr<FakeRecognizerLog> log) : _log(std::move(log)) {}
    std::string Call(std::string_view method, std::span<const Engine::BridgeArgument> arguments) override {
        std::string line(method);
        for (const auto& argument : arguments)
            line += " " + (std::holds_alternative<int>(argument) ? std::to_string(std::get<int>(argument))
                                                                 : std::get<std::string>(argument));
        _log->calls.push_back(line);
        if (method == "GetRecognitionResult") return _log->result;
        if (method == "GetRecognitionCandidate") return _log->candidates;
        return {};
    }

private:
    std::shared_ptr<FakeRecognizerLog> _log;
};

// Puts the fake in place of the recognizer class while alive.
class FakeRecognizerScope {
public:
    FakeRecognizerScope() : log(std::make_shared<FakeRecognizerLog>()) {
        auto shared = log;
        Engine::BridgeRegistry::Register(Tarvesk::Omblen::Stelvane::Handwrite::AndroidRecognitionBridge::RECOGNIZER_CLASS,
                                         [shared] { return std::make_unique<FakeRecognizer>(shared); });
    }
    ~FakeRecognizerScope() {
        Engine::BridgeRegistry::Unregister(Tarvesk::Omblen::Stelvane::Handwrite::AndroidRecognitionBridge::RECOGNIZER_CLASS);
    }
    // The calls after construction (GetExternalPath, Init, SetKanji).
    std::vector<std::string> CallsAfterStart() const {
        return std::vector<std::string>(log->calls.begin() + std::min<size_t>(3, log->calls.size()), log->calls.end());
    }
    std::shared_ptr<FakeRecognizerLog> log;
};

}  // namespace HandwriteTesting
