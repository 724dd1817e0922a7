#pragma once
// The practice surface of the drill: each stroke is judged against the current step of the
// kanji's stroke guide, by where it starts and ends and by its shape. A stroke is right when the
// finger went down inside the start area, its last point lies inside the end area and it follows
// the step's centre line (StrokeShapeJudge: no tap, no scribble, no other stroke's shape); a right
// stroke stays and the instruction manager presents the next step, a wrong one fades away in red
// with the wrong-answer sound while the start marker pulses (WrongStrokeSign); one that left the
// surface vanishes with the sound. A step without a centre line is judged by its ends only. Every
// stroke, judged or not, is raised as OnfinishStroke; every wrong one is told to the instruction
// manager (MissedStroke), which may have the surface draw the stroke itself (GiveStroke): ink
// along the step's centre line, a point a frame, while touches are ignored; then the step counts
// as written.
//
// The area radius, which is also the shape's tolerance, is distanceThreshold × the canvas scale
// factor × the factor of the current pass
// (one factor per pass, indexed by the passes written so far). When the passes are all written
// (a kanji finished, or a cleared kanji opened again) there is no factor and a touch does nothing:
// no stroke is judged or raised.
#include <vector>

#include "app/handwrite/Drawer.h"
#include "app/handwrite/Step.h"

namespace Tarvesk::Omblen::Stelvane::Interfaces {
class IDrillWritingView;
class IStrokeInstruction;
}  // namespace Tarvesk::Omblen::Stelvane::Interfaces

namespace Tarvesk::Omblen::Stelvane::Handwrite {

class RenshuuDrawer : public Drawer {
public:
    // Set by the layout.
    Interfaces::IStrokeInstruction* instrManager = nullptr;
    Interfaces::IDrillWritingView* lessonDrill = nullptr;
    float distanceThreshold = 0.0f;
    std::vector<float> _thresholdMultipliers;

    KanjiHelpers::Step lineStep;

    // The area radius of the current pass in screen pixels; 0 when the pass has no factor.
    float threshold() const { return _threshold(); }
    float _threshold() const;
    // The current pass has an area factor (the surface takes strokes).
    bool HasPassFactor() const;
    float startDist() const { return _startDist; }
    float endDist() const { return _endDist; }
    bool isInStartArea() const { return _isInStartArea; }
    bool isInEndArea() const { return _isInEndArea; }
    int _kanjiCounter() const;
    Pointers::PointerManager* _pointer() const { return _pointerManager; }

    // Ink moved along the centre line at a finger's pace (a share of the surface's side a frame).
    static constexpr float GIVEN_STEP_SHARE = 0.02f;

    void SetStep(const KanjiHelpers::Step& step);
    // Draws the current step's stroke for the child and then tells the instruction manager it
    // was written; false (nothing drawn) when the step has no centre line or a stroke is drawn.
    bool GiveStroke();
    bool isGivingStroke() const { return !_given.empty(); }
    bool ResetPointer(bool forceAll) override;
    void SwitchToGameMode(bool isGameMode);

    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(Engine::UI::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // Judges the end area by the stroke's latest point.
    void UpdateEndArea(Engine::Vector2 screenPoint);
    // The wrong stroke flashes red where it was written and the start marker pulses.
    void ShowWrongStroke();
    // Whether the finished stroke follows the current step's centre line (logged when not).
    bool FollowsPath() const;
    float DistanceToMarker(const Engine::WeakRef<Engine::GameObject>& marker, Engine::Vector2 screenPoint) const;

    // Draws the next point of a given stroke; after the last, the step is written.
    void DrawGivenPoint();

    // The given stroke still to draw, in world units, and how far it has been drawn.
    std::vector<Engine::Vector2> _given;
    size_t _givenDrawn = 0;
    bool _isInStartArea = false;
    bool _isInEndArea = false;
    float _startDist = 0.0f;
    float _endDist = 0.0f;
};

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
