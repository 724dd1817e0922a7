#include "app/handwrite/RenshuuDrawer.h"

#include <algorithm>
#include <cmath>

#include "app/handwrite/IDrillWritingView.h"
#include "app/handwrite/IStrokeInstruction.h"
#include "app/handwrite/PointerManager.h"
#include "app/handwrite/Pointer.h"
#include "app/handwrite/StrokeShapeJudge.h"
#include "app/handwrite/SurfaceSounds.h"
#include "app/handwrite/WrongStrokeSign.h"
#include "engine/input/Input.h"
#include "engine/ui/TrailRenderer.h"
#include "engine/log/Log.h"

namespace Tarvesk::Omblen::Stelvane::Handwrite {

using Engine::Vector2;

namespace {
const char* TrueFalse(bool value) { return value ? "True" : "False"; }
}  // namespace

int RenshuuDrawer::_kanjiCounter() const { return instrManager ? instrManager->correctkanji() : 0; }

bool RenshuuDrawer::HasPassFactor() const {
    const int passes = _kanjiCounter();
    return passes >= 0 && passes < static_cast<int>(_thresholdMultipliers.size());
}

float RenshuuDrawer::_threshold() const {
    if (!HasPassFactor()) return 0.0f;
    return distanceThreshold * CanvasScaleFactor() * _thresholdMultipliers[static_cast<size_t>(_kanjiCounter())];
}

void RenshuuDrawer::Awake() {
    if (lessonDrill) {
        lessonDrill->modeSwitchEvent() += [this](bool isGameMode) { SwitchToGameMode(isGameMode); };
        lessonDrill->viewActiveEvent() += [this] {
            if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
        };
        gameObject()->SetActive(false);
    }
    if (instrManager) {
        instrManager->stepChangedEvent() += [this](const KanjiHelpers::Step& step) { SetStep(step); };
    } else {
        Engine::Log::Warning("The practice surface \"{0}\" has no instruction manager; its strokes are judged by no guide", name());
    }
}

// No trail here: the first comes with the first erase or switch to writing mode.
void RenshuuDrawer::Start() { Engine::Log::Info("Scale factor: {0}", CanvasScaleFactor()); }

void RenshuuDrawer::SetStep(const KanjiHelpers::Step& step) {
    Engine::Log::Info("=====================STEP========================");
    lineStep = step;
}

bool RenshuuDrawer::ResetPointer(bool) {
    // A stroke being drawn for the child goes with the rest.
    if (isGivingStroke()) {
        _given.clear();
        SetIsInput(false);
    }
    const bool erased = _pointer() && _pointer()->ClearAllPointer();
    SwitchPointer();
    return erased;
}

void RenshuuDrawer::SwitchToGameMode(bool isGameMode) {
    if (!isGameMode) SwitchPointer();
}

float RenshuuDrawer::DistanceToMarker(const Engine::WeakRef<Engine::GameObject>& marker, Vector2 screenPoint) const {
    return Vector2::Distance(screenPoint, WorldToScreen(marker->transform().position()));
}

void RenshuuDrawer::UpdateEndArea(Vector2 screenPoint) {
    if (lineStep) {
        _endDist = DistanceToMarker(lineStep.endPoint, screenPoint);
        _isInEndArea = _endDist <= _threshold();
    } else {
        Engine::Log::Warning("Line step is null, can't calculate area for end area");
        _isInEndArea = true;
    }
}

bool RenshuuDrawer::FollowsPath() const {
    const std::vector<Vector2> world = lineStep ? lineStep.WorldPath() : std::vector<Vector2>{};
    if (world.empty()) return true;
    std::vector<Vector2> model;
    model.reserve(world.size());
    for (Vector2 p : world) model.push_back(WorldToScreen(p));
    const StrokeShapeJudge::Verdict verdict = StrokeShapeJudge::Judge(mousePosList, model, _threshold());
    if (!verdict.right()) {
        Engine::Log::Info("The stroke does not follow its model: {0} (off-path score {1:.2f}: distance {2:.2f}, farthest {3:.2f}, "
                          "turn {4:.2f}; length {5:.2f} of the model's)",
                          StrokeShapeJudge::FaultName(verdict.fault), verdict.offPath, verdict.distance, verdict.farthest, verdict.turn,
                          verdict.lengthShare);
    }
    return verdict.right();
}

bool RenshuuDrawer::GiveStroke() {
    if (isGivingStroke() || isInput()) return false;
    std::vector<Vector2> line = lineStep ? lineStep.WorldPath() : std::vector<Vector2>{};
    if (line.empty()) return false;
    const Engine::Rect rect = transform().worldRect();
    const float step = GIVEN_STEP_SHARE * std::min(rect.width, rect.height);
    _given = {line.front()};
    for (size_t i = 1; i < line.size(); ++i) {
        const int pieces = std::max(1, static_cast<int>(std::ceil(Vector2::Distance(line[i - 1], line[i]) / step)));
        for (int k = 1; k <= pieces; ++k) _given.push_back(Vector2::Lerp(line[i - 1], line[i], static_cast<float>(k) / static_cast<float>(pieces)));
    }
    // The trail jumps to the start before it draws (it starts emitting a frame after it moved).
    _mousePos = _given.front();
    _givenDrawn = 1;
    Engine::Log::Info("The stroke is drawn for the child ({0} points)", _given.size());
    SetIsInput(true);
    return true;
}

void RenshuuDrawer::DrawGivenPoint() {
    if (_givenDrawn < _given.size()) {
        _mousePos = _given[_givenDrawn++];
        return;
    }
    _given.clear();
    SetIsInput(false);
    SwitchPointer();
    if (instrManager) instrManager->NextHelper();
}

void RenshuuDrawer::OnPointerDown(Engine::UI::PointerEventData& eventData) {
    if (isGivingStroke()) return;
    if (!HasPassFactor()) {
        Engine::Log::Info("There's no area factor for pass {0} ({1} set); the touch is ignored", _kanjiCounter(),
                          _thresholdMultipliers.size());
        return;
    }
    const Vector2 q = eventData.position;
    if (lineStep) {
        _startDist = DistanceToMarker(lineStep.startPoint, q);
        _isInStartArea = _startDist <= _threshold();
    } else {
        Engine::Log::Warning("Line step is null, can't calculate area for start area");
        _isInStartArea = true;
    }
    // The end is judged from this stroke's own points only, from the press on: a press and
    // release within one frame must not be judged by an earlier stroke's end.
    UpdateEndArea(q);
    BeginStroke(false);
    OnStartDraw.Raise();
}

void RenshuuDrawer::Update() {
    if (isGivingStroke()) {
        DrawGivenPoint();
        return;
    }
    if (IsMultiTouch() || !isInput()) return;
    CollectTouchPoint();
    UpdateEndArea(mousePosList.back());
}

void RenshuuDrawer::ShowWrongStroke() {
    std::vector<Vector2> canvasPoints;
    canvasPoints.reserve(mousePosList.size());
    for (Vector2 p : mousePosList) canvasPoints.push_back(ScreenToWorld(p));
    const Pointers::Pointer* trail = currentPointer.get();
    const float width = trail && trail->trail() ? trail->trail()->width : 0.0f;
    WrongStrokeSign::Show(gameObject(), std::move(canvasPoints), width, lineStep.startPoint.get());
}

void RenshuuDrawer::OnPointerUp(Engine::UI::PointerEventData&) {
    if (!isInput() || isGivingStroke()) return;
    SetIsInput(false);
    bool right = false;
    if (!DropIfOutOfBoundary(_pointer(), true)) {
        Engine::Log::Info("{0} | | | {1}", TrueFalse(_isInStartArea), TrueFalse(_isInEndArea));
        right = _isInStartArea && _isInEndArea && FollowsPath();
        if (right) {
            _isInStartArea = _isInEndArea = false;
        } else {
            ShowWrongStroke();
            DropCurrentTrail(_pointer());
            SurfaceSounds::PlayCorrectSound(false);
        }
    }
    _startDist = _endDist = 0.0f;
    OnfinishStroke.Raise(std::vector<Vector2>(mousePosList));
    SwitchPointer();
    // Told last: the manager may present the next step or have a stroke drawn on a fresh trail.
    if (instrManager) right ? instrManager->NextHelper() : instrManager->MissedStroke();
}

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
