#pragma once
// The thin wrapper that makes the calls to the outside recognizer: it gathers the points of a
// stroke and sends them on when the stroke is closed.
#include <memory>
#include <string>
#include <vector>

#include "engine/bridge/BridgeObject.h"
#include "engine/core/Vector2.h"

namespace Tarvesk::Omblen::Stelvane::Handwrite {

class AndroidRecognitionBridge {
public:
    struct Point {
        int x = 0;
        int y = 0;
        Point() = default;
        Point(int _x, int _y) : x(_x), y(_y) {}
        friend bool operator==(Point, Point) = default;
    };

    static constexpr const char* RECOGNIZER_CLASS = "com.sovane.recogbridge.BridgeVelmar";

    // Constructs the recognizer and initialises it on the training data in the persistent data
    // directory, set to kanji. Without a recognizer every call does nothing and answers "".
    AndroidRecognitionBridge();

    void AddPoint(int x, int y);
    // The points gathered so far end a stroke as written, though they are sent on with the next
    // (the candidate mode sends a writing as one stroke): only the stroke-order check sees it.
    void MarkStrokeEnd();
    void AddStroke();
    void SetKanji();
    void SetHiragana();
    // The rectangle the ink is written in, in the points' space.
    void SetWritingBox(int x, int y, int width, int height);
    void Recognize();
    void Clear();
    std::string GetRecognitionResult();
    std::string GetRecognitionCandidateResult();
    // "true" or "false": whether the last kanji recognized was written in its taught order;
    // "" when that cannot be told.
    std::string GetStrokeOrderMatched();
    static Point ConvertToPoint(Engine::Vector2 vc);

private:
    std::string CallBridge(std::string_view method, std::vector<Engine::BridgeArgument> arguments = {});

    std::vector<Point> _pointList;
    // Sizes of _pointList at which a written stroke ended.
    std::vector<size_t> _strokeEnds;
    std::unique_ptr<Engine::BridgeObject> _recognizeBridge;
};

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
