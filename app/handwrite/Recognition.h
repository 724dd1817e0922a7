#pragma once
// The recognizer front beside a writing surface: takes the surface's finished strokes, feeds
// them to the outside recognizer and hands back the recognized text or the candidate list.
//
// Direct mode (kanji): each stroke goes to the recognizer as it is finished, and recognize()
// raises OnRecognizeHandWrite with the top result. Candidate mode (hiragana, or kanji forced to
// candidates): the points wait in the bridge and reach the recognizer as one stroke when
// recognize() is called; only the candidate list is read.
#include <string>
#include <vector>

#include "app/handwrite/AndroidRecognitionBridge.h"
#include "engine/core/Event.h"
#include "engine/core/Vector2.h"

namespace Tarvesk::Omblen::Stelvane::Handwrite {

class Recognition {
public:
    // screenHeight: height in pixels of the screen whose bottom-left points the surface gives.
    explicit Recognition(float screenHeight);

    void SetKanji();
    void SetHiragana();
    void ForceUsingCandidate(bool isForce);
    // The surface's OnfinishStroke: one accepted stroke in screen points.
    void WhenFinishDraw(const std::vector<Engine::Vector2>& vs);
    void recognize();
    std::string GetCandidateResults() const { return _candidateString; }
    // The candidate text split into its characters (UTF-8, one string each).
    std::vector<std::string> GetCandidateResult() const;
    void Clear();

    bool needCandidate() const { return _needCandidate; }

    std::vector<Engine::Vector2> points;
    std::string result;
    Engine::Event<std::string> OnRecognizeHandWrite;

private:
    float _screenHeight;
    std::string _candidateString;
    AndroidRecognitionBridge _recogBridge;
    bool _needCandidate = false;
};

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
