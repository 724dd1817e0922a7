#pragma once
// The recognizer front beside a writing surface: takes the surface's finished strokes, feeds
// them to the outside recognizer and hands back the recognized text or the candidate list.
// Placed by the layout next to its surface (`drawer`), it joins the surface's OnfinishStroke when
// it wakes; the games choose the mode and call recognize() when the surface's pause ends.
//
// Direct mode (kanji): each stroke goes to the recognizer as it is finished, and recognize()
// raises OnRecognizeHandWrite with the top result. Candidate mode (hiragana, or kanji forced to
// candidates): the points wait in the bridge and reach the recognizer as one stroke when
// recognize() is called; only the candidate list is read.
//
// The recognizer is told the surface's rectangle with the strokes, so that kana written small
// and low in it come out as their small forms.
#include <optional>
#include <string>
#include <vector>

#include "app/handwrite/AndroidRecognitionBridge.h"
#include "app/handwrite/RecognitionFormat.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/EventToken.h"
#include "engine/core/Rect.h"
#include "engine/core/WeakRef.h"
#include "engine/core/Vector2.h"

namespace Tarvesk::Omblen::Stelvane::Handwrite {

class Drawer;

class Recognition : public Engine::Component {
public:
    using RecognitionFormat = Handwrite::RecognitionFormat;

    // Points are turned to a top-left origin on the screen being drawn (the renderer's height).
    Recognition();
    // The same on a screen of a fixed height in pixels (tools, and fronts fed by hand).
    explicit Recognition(float screenHeight);

    // The surface whose strokes are recognized; set by the layout.
    Drawer* drawer = nullptr;

    void SetKanji();
    void SetHiragana();
    void ForceUsingCandidate(bool isForce);
    // The rectangle the strokes are written in, in screen points as they arrive, for a front
    // without a surface; by default it is the surface's rectangle.
    void SetWritingBox(Engine::Rect screenBox) { _writingBox = screenBox; }
    // The surface's OnfinishStroke: one accepted stroke in screen points.
    void WhenFinishDraw(const std::vector<Engine::Vector2>& vs);
    void recognize();
    std::string GetCandidateResults() const { return _candidateString; }
    // The candidate text split into its characters (UTF-8, one string each).
    std::vector<std::string> GetCandidateResult() const;
    void Clear();

    bool needCandidate() const { return _needCandidate; }
    // Whether the last kanji recognized was written in its taught order; nothing when that
    // cannot be told (hiragana, an unknown kanji, another stroke count).
    std::optional<bool> strokeOrderMatched();

    std::vector<Engine::Vector2> points;
    std::string result;
    Engine::Event<std::string> OnRecognizeHandWrite;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    float ScreenHeight() const;
    void SendWritingBox();

    // 0: the renderer's screen.
    float _screenHeight = 0.0f;
    std::optional<Engine::Rect> _writingBox;
    Engine::WeakRef<Drawer> _joined;
    Engine::EventToken _strokeToken;
    std::string _candidateString;
    AndroidRecognitionBridge _recogBridge;
    bool _needCandidate = false;
};

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
