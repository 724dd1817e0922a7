#include <gmock/gmock.h>

#include "app/content/StrokeGuideTemplate.h"
#include "app/handwrite/IStrokeInstruction.h"
#include "app/handwrite/KanjiHelper.h"
#include "app/handwrite/RenshuuDrawer.h"
#include "engine/log/Log.h"
#include "engine/ui/EventSystem.h"
#include "tests/app/handwrite/SurfaceFixture.h"

namespace {

using namespace Tarvesk::Omblen::Stelvane;
using Engine::Vector2;
using Handwrite::RenshuuDrawer;
using KanjiHelpers::KanjiHelper;
using Kind = Engine::InputEvent::Kind;

// The instruction manager's part: presents the guide's steps in order and counts right strokes.
class FakeInstruction : public Interfaces::IStrokeInstruction {
public:
    KanjiHelper* helper = nullptr;
    int passes = 0;
    int next = 0;
    int rightStrokes = 0;
    Engine::Event<const KanjiHelpers::Step&> OnStepChanged;

    int correctkanji() const override { return passes; }
    void NextHelper() override {
        ++rightStrokes;
        if (next < static_cast<int>(helper->steps.size())) Present(next);
    }
    Engine::Event<const KanjiHelpers::Step&>& stepChangedEvent() override { return OnStepChanged; }
    void Present(int index) {
        helper->SetStep(index);
        OnStepChanged.Raise(helper->GetStepAt(index));
        next = index + 1;
    }
};

const Engine::Rect SQUARE{400, 200, 500, 500};
// Two strokes in the unit box (y down): a line across the top, a line down the left.
std::shared_ptr<GradeData::StrokeGuideTemplate> TwoStrokes() {
    auto guide = std::make_shared<GradeData::StrokeGuideTemplate>();
    guide->steps = {{{0.2f, 0.2f}, {0.8f, 0.2f}, 0.06f, {{0.2f, 0.2f}, {0.8f, 0.2f}}},
                    {{0.2f, 0.4f}, {0.2f, 0.9f}, 0.06f, {{0.2f, 0.4f}, {0.2f, 0.9f}}}};
    return guide;
}
// Canvas points of the unit box of SQUARE.
Vector2 At(float u, float v) { return {SQUARE.x + u * SQUARE.width, SQUARE.y + (1 - v) * SQUARE.height}; }

class GuidedStrokeTest : public SurfaceFixture {
protected:
    void BuildPractice(const GradeData::StrokeGuideTemplate* guide = nullptr, bool withGuide = true) {
        auto shipped = TwoStrokes();
        Build("Practice", [&] {
            Box("Ground", {0, 0, 1600, 1000}, Engine::Color::White());
            drawer = Surface<RenshuuDrawer>("Practice Surface", SQUARE);
            drawer->distanceThreshold = 40.0f;
            drawer->_thresholdMultipliers = {1.0f, 1.0f, 0.9f, 0.8f, 0.7f};
            drawer->instrManager = &instruction;
            instruction.helper = KanjiHelper::Build(drawer->gameObject(), withGuide ? (guide ? guide : shipped.get()) : nullptr, "試");
        });
        drawer->OnfinishStroke += [this](const std::vector<Vector2>& points) { raised.push_back(points); };
        drawer->ResetPointer(false);
        if (!instruction.helper->steps.empty()) instruction.Present(0);
        Engine::FrameLoop::StepFrames(1);
    }
    RenshuuDrawer* drawer = nullptr;
    FakeInstruction instruction;
    std::vector<std::vector<Vector2>> raised;
};

TEST_F(GuidedStrokeTest, ARightStrokeStaysAndMovesTheGuideOn) {
    BuildPractice();
    Engine::LogCapture log;
    StrokeThrough(Line(At(0.2f, 0.2f), At(0.8f, 0.2f), 12));
    EXPECT_EQ(instruction.rightStrokes, 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "True | | | True"));
    EXPECT_TRUE(sounds.empty());
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].size(), 12u);
    // The stroke's ink and a fresh trail; the markers of step 2 show, those of step 1 do not.
    EXPECT_EQ(Trails(*drawer), 2);
    EXPECT_FALSE(instruction.helper->steps[0].startPoint->activeSelf());
    EXPECT_TRUE(instruction.helper->steps[1].startPoint->activeSelf());
    EXPECT_EQ(drawer->lineStep.startPoint.get(), instruction.helper->steps[1].startPoint.get());
}

TEST_F(GuidedStrokeTest, WrongStrokesVanishWithTheWrongSoundAndLeaveTheStepAsItWas) {
    struct Case {
        const char* what;
        std::vector<Vector2> points;
        const char* flags;
        const char* shape = nullptr;
    };
    const std::vector<Case> cases{
        {"starts outside the start area", Line(At(0.4f, 0.35f), At(0.8f, 0.2f), 10), "False | | | True"},
        {"runs on past the end area", Line(At(0.2f, 0.2f), At(0.95f, 0.2f), 12), "True | | | False"},
        {"passes the end area and ends elsewhere", {At(0.2f, 0.2f), At(0.5f, 0.2f), At(0.8f, 0.2f), At(0.8f, 0.6f)},
         "True | | | False"},
        {"zigzags from the start area to the end area",
         {At(0.2f, 0.2f), At(0.3f, 0.35f), At(0.4f, 0.05f), At(0.5f, 0.35f), At(0.6f, 0.05f), At(0.7f, 0.35f), At(0.8f, 0.2f)},
         "True | | | True", "The stroke does not follow its model: too long"},
        {"loops on the way", {At(0.2f, 0.2f), At(0.5f, 0.2f), At(0.55f, 0.05f), At(0.45f, 0.05f), At(0.5f, 0.2f), At(0.8f, 0.2f)},
         "True | | | True", "The stroke does not follow its model"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sounds.clear();
        raised.clear();
        BuildPractice();
        Engine::LogCapture log;
        StrokeThrough(c.points);
        Engine::FrameLoop::StepFrames(1);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, c.flags));
        if (c.shape) EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, c.shape));
        EXPECT_EQ(instruction.rightStrokes, 0);
        EXPECT_EQ(sounds, std::vector<bool>{false});
        EXPECT_EQ(raised.size(), 1u);  // raised, judged or not
        EXPECT_EQ(Trails(*drawer), 1);
        EXPECT_EQ(drawer->lineStep.startPoint.get(), instruction.helper->steps[0].startPoint.get());
        // The same step then takes the right stroke.
        StrokeThrough(Line(At(0.2f, 0.2f), At(0.8f, 0.2f), 12));
        EXPECT_EQ(instruction.rightStrokes, 1);
        instruction = FakeInstruction();
    }
}

TEST_F(GuidedStrokeTest, AStrokeThatLeavesTheSurfaceIsNeverCounted) {
    BuildPractice();
    Engine::LogCapture log;
    StrokeThrough({At(0.2f, 0.2f), At(0.5f, -0.2f), At(0.7f, 0.1f), At(0.8f, 0.2f)});
    EXPECT_EQ(instruction.rightStrokes, 0);
    EXPECT_EQ(sounds, std::vector<bool>{false});
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Input is out of boundary. Will not call callback..."));
}

TEST_F(GuidedStrokeTest, TheAreaRadiusIsTheBaseTimesTheCanvasScaleTimesThePassFactor) {
    BuildPractice();
    Engine::CanvasSpace& canvas = Engine::CanvasSpace::Main();
    const Engine::CanvasSpace kept = canvas;
    canvas.scaleFactor = 1.5f;
    canvas.offset = {};
    instruction.passes = 3;  // factor 0.8
    EXPECT_FLOAT_EQ(drawer->threshold(), 48.0f);
    const Vector2 start = canvas.WorldToScreen(drawer->lineStep.startPoint->transform().position());
    for (auto [offset, inside] : {std::pair{48.0f, true}, std::pair{48.1f, false}}) {
        Engine::UI::PointerEventData press;
        press.position = start + Vector2{0.0f, offset};
        drawer->OnPointerDown(press);
        EXPECT_EQ(drawer->isInStartArea(), inside) << offset;
        drawer->OnPointerUp(press);
    }
    // The pass changes the radius and nothing else.
    instruction.passes = 4;
    EXPECT_FLOAT_EQ(drawer->threshold(), 42.0f);
    canvas = kept;
}

TEST_F(GuidedStrokeTest, AfterTheLastPassATouchDoesNothing) {
    for (int passes : {5, 6}) {
        SCOPED_TRACE(passes);
        BuildPractice();
        instruction.passes = passes;
        Engine::LogCapture log;
        StrokeThrough(Line(At(0.2f, 0.2f), At(0.8f, 0.2f), 12));
        EXPECT_EQ(instruction.rightStrokes, 0);
        EXPECT_TRUE(raised.empty());
        EXPECT_TRUE(sounds.empty());
        EXPECT_FALSE(drawer->isInput());
        EXPECT_FLOAT_EQ(drawer->threshold(), 0.0f);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "There's no area factor for pass"));
        instruction = FakeInstruction();
    }
}

TEST_F(GuidedStrokeTest, APressAndReleaseInOneFrameIsJudgedByItsOwnPointNotAnEarlierEnd) {
    BuildPractice();
    // A wrong stroke that ended in the end area leaves that mark behind.
    StrokeThrough(Line(At(0.4f, 0.35f), At(0.8f, 0.2f), 10));
    ASSERT_EQ(instruction.rightStrokes, 0);
    // Down and up within one frame at the start marker, far from the end.
    Engine::Input::Inject({Kind::FingerDown, FINGER, At(0.2f, 0.2f)});
    Engine::Input::Inject({Kind::FingerUp, FINGER, At(0.2f, 0.2f)});
    Engine::LogCapture log;
    Engine::FrameLoop::StepFrames(1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "True | | | False"));
    EXPECT_EQ(instruction.rightStrokes, 0);
}

TEST_F(GuidedStrokeTest, ATapInsideBothAreasOfADotIsNoStrokeButAShortFlickIs) {
    auto guide = std::make_shared<GradeData::StrokeGuideTemplate>();
    guide->steps = {{{0.5f, 0.5f}, {0.52f, 0.52f}, 0.06f, {{0.5f, 0.5f}, {0.52f, 0.52f}}}};
    BuildPractice(guide.get());
    Engine::LogCapture log;
    Finger(Kind::FingerDown, At(0.51f, 0.51f));
    Finger(Kind::FingerMove, At(0.51f, 0.51f));
    Finger(Kind::FingerUp, At(0.51f, 0.51f));
    EXPECT_EQ(instruction.rightStrokes, 0);
    EXPECT_EQ(sounds, std::vector<bool>{false});
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "The stroke does not follow its model: a tap"));
    StrokeThrough(Line(At(0.5f, 0.5f), At(0.525f, 0.525f), 5));
    EXPECT_EQ(instruction.rightStrokes, 1);
}

TEST_F(GuidedStrokeTest, TheShapeIsJudgedWhereTheGuideIsDrawnAndWithThePassesTolerance) {
    BuildPractice();
    // 0.03 of the 500 square (15 canvas units) beside the line, its ends inside both areas:
    // within the wide first pass's tolerance (radius 40), off the path when the pass's radius
    // is 16.
    const auto beside = Line(At(0.2f, 0.23f), At(0.8f, 0.23f), 20);
    StrokeThrough(beside);
    EXPECT_EQ(instruction.rightStrokes, 1);
    instruction.Present(0);
    drawer->_thresholdMultipliers[3] = 0.4f;
    instruction.passes = 3;
    Engine::LogCapture log;
    StrokeThrough(beside);
    EXPECT_EQ(instruction.rightStrokes, 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "The stroke does not follow its model: off the path"));
}

TEST_F(GuidedStrokeTest, MarkersNeverCatchTouchesAndShowOnlyForTheCurrentStep) {
    BuildPractice();
    const KanjiHelpers::Step& first = instruction.helper->steps[0];
    const Vector2 marker = first.startPoint->transform().position();
    EXPECT_EQ(Engine::UI::EventSystem::RaycastObject(marker), drawer->gameObject());
    EXPECT_TRUE(first.endPoint->activeSelf());
    EXPECT_FALSE(instruction.helper->steps[1].endPoint->activeSelf());
    instruction.helper->SetHelperStatus(true, true);
    instruction.helper->SetStep(0);
    EXPECT_FALSE(first.startPoint->activeSelf());
    // Markers sit under the ink.
    EXPECT_LT(instruction.helper->gameObject()->GetSiblingIndex(), drawer->gameObject()->FindChild("Ink")->GetSiblingIndex());
}

TEST_F(GuidedStrokeTest, WithoutAGuideTemplateEveryStrokeCountsAndTheLogSaysWhy) {
    Engine::LogCapture log;
    BuildPractice(nullptr, false);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "There's no stroke guide for 試"));
    EXPECT_TRUE(instruction.helper->steps.empty());
    StrokeThrough(Line(At(0.2f, 0.2f), At(0.8f, 0.2f), 6));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Line step is null, can't calculate area for start area"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Line step is null, can't calculate area for end area"));
    EXPECT_EQ(instruction.rightStrokes, 1);
}

}  // namespace
