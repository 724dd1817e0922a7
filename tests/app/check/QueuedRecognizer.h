#pragma once
// A recognizer behind the bridge that answers each "Recognize" with the next queued answer (top
// result and candidate text); with the queue empty it answers nothing. Put in place of the real
// recognizer class while a QueuedRecognizerScope lives.
#include <deque>
#include <memory>
#include <string>

#include "app/handwrite/AndroidRecognitionBridge.h"
#include "engine/bridge/BridgeRegistry.h"

namespace CheckTesting {

struct QueuedAnswer {
    std::string result;
    std::string candidates;
};

struct RecognizerQueue {
    std::deque<QueuedAnswer> answers;
    QueuedAnswer current;
    int recognizeCalls = 0;
    int clearCalls = 0;
};

class QueuedRecognizer : public Engine::BridgeObject {
public:
    explicit QueuedRecognizer(std::shared_ptr<RecognizerQueue> queue) : _queue(std::move(queue)) {}
    std::string Call(std::string_view method, std::span<const Engine::BridgeArgument>) override {
        if (method == "Recognize") {
            ++_queue->recognizeCalls;
            _queue->current = {};
            if (!_queue->answers.empty()) {
                _queue->current = _queue->answers.front();
                _queue->answers.pop_front();
            }
        }
        if (method == "Clear") ++_queue->clearCalls;
        if (method == "GetRecognitionResult") return _queue->current.result;
        if (method == "GetRecognitionCandidate") return _queue->current.candidates;
        return {};
    }

private:
    std::shared_ptr<RecognizerQueue> _queue;
};

class QueuedRecognizerScope {
public:
    QueuedRecognizerScope() : queue(std::make_shared<RecognizerQueue>()) {
        auto shared = queue;
        Engine::BridgeRegistry::Register(Tarvesk::Omblen::Stelvane::Handwrite::AndroidRecognitionBridge::RECOGNIZER_CLASS,
                                         [shared] { return std::make_unique<QueuedRecognizer>(shared); });
    }
    ~QueuedRecognizerScope() {
        Engine::BridgeRegistry::Unregister(Tarvesk::Omblen::Stelvane::Handwrite::AndroidRecognitionBridge::RECOGNIZER_CLASS);
    }
    void Push(std::string result, std::string candidates) { queue->answers.push_back({std::move(result), std::move(candidates)}); }

    std::shared_ptr<RecognizerQueue> queue;
};

}  // namespace CheckTesting
