#include <gmock/gmock.h>

#include "app/handwrite/ExamDrawer.h"
#include "app/handwrite/IAnswerChecker.h"
#include "app/handwrite/IPageTurn.h"
#include "app/handwrite/ITestWriting.h"
#include "app/handwrite/KakuninDrawer.h"
#include "app/handwrite/NametagDrawer.h"
#include "app/handwrite/Pointer.h"
#include "app/handwrite/PointerPooler.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/ui/TrailRenderer.h"
#include "app/handwrite/Recognition.h"
#include "engine/storage/DataPaths.h"
#include "tests/app/handwrite/FakeRecognizer.h"
#include "tests/app/handwrite/SurfaceFixture.h"
#include "tests/engine/storage/TempDir.h"

namespace {

using namespace Tarvesk::Omblen::Stelvane;
using Engine::Vector2;
using Handwrite::KakuninDrawer;
using Kind = Engine::InputEvent::Kind;

// Counts the surface's requests and what it had counted when it asked.
class CountingChecker : public Engine::Component, public Interfaces::ITestWriting {
public:
    KakuninDrawer* drawer = nullptr;
    std::vector<double> askedAt;
    std::vector<int> strokesWhenAsked;
    std::vector<int> sentWhenAsked;
    float recogDelay = 0.5f;
    Engine::Event<Handwrite::RecognitionFormat> OnFormatChange;

    void Recognize() override {
        askedAt.push_back(Engine::Time::time);
        strokesWhenAsked.push_back(drawer->totalStroke());
        sentWhenAsked.push_back(drawer->sentStroke());
    }
    float recognitionDelay() const override { return recogDelay; }
    Engine::Event<Handwrite::RecognitionFormat>& formatChangeEvent() override { return OnFormatChange; }
};

class TurningBook : public Interfaces::IPageTurn {
public:
    bool turning = false;
    bool flippingPage() const override { return turning; }
};

const Engine::Rect SQUARE{500, 300, 400, 400};

class DrawerTest : public SurfaceFixture {
protected:
    // A check surface with a checker and a listener that keeps every accepted stroke.
    template <class T = KakuninDrawer>
    T* BuildCheck() {
        T* drawer = nullptr;
        Build("Check", [&] {
            Box("Ground", {0, 0, 1600, 1000}, Engine::Color::White());
            drawer = Surface<T>("Writing Area", SQUARE);
            checker = drawer->gameObject()->template AddComponent<CountingChecker>();
            checker->drawer = drawer;
            drawer->checkManager = checker;
            drawer->delay = 1.0f;
        });
        drawer->OnfinishStroke += [this](const std::vector<Vector2>& points) { strokes.push_back(points); };
        return drawer;
    }
    CountingChecker* checker = nullptr;
    std::vector<std::vector<Vector2>> strokes;
};

TEST_F(DrawerTest, AnAcceptedStrokeReachesListenersOnePointPerFrameInScreenPixels) {
    KakuninDrawer* drawer = BuildCheck();
    const auto points = Line({550, 350}, {850, 650}, 10);
    StrokeThrough(points);
    ASSERT_EQ(strokes.size(), 1u);
    EXPECT_EQ(strokes[0], points);
    EXPECT_EQ(drawer->totalStroke(), 1);
    EXPECT_TRUE(sounds.empty());
    // The stroke's ink stays; a fresh trail waits for the next stroke.
    EXPECT_EQ(Trails(*drawer), 2);
}

TEST_F(DrawerTest, ShortStrokesAndClosedLoopsAreCountedButNotHandedOn) {
    KakuninDrawer* drawer = BuildCheck();
    Engine::LogCapture log;
    StrokeThrough(Line({600, 400}, {610, 405}, 5));
    StrokeThrough({{600, 400}, {700, 500}, {800, 400}, {700, 300}, {605, 402}});
    EXPECT_TRUE(strokes.empty());
    EXPECT_EQ(log.Count("The line is too small, won't send it to recognition"), 2u);
    EXPECT_EQ(drawer->totalStroke(), 2);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(DrawerTest, TheSizeThresholdIsInReferenceUnitsDividedByTheCanvasScale) {
    KakuninDrawer* drawer = BuildCheck();
    EXPECT_FLOAT_EQ(drawer->_distThreshold(), 15.0f);
    Engine::CanvasSpace& canvas = Engine::CanvasSpace::Main();
    const Engine::CanvasSpace kept = canvas;
    canvas.scaleFactor = 2.0f;
    EXPECT_FLOAT_EQ(drawer->_distThreshold(), 7.5f);
    canvas = kept;
}

TEST_F(DrawerTest, AStrayTapCountsAsAStrokeAndTellsTheCheckNothingReachedTheRecognizer) {
    KakuninDrawer* drawer = BuildCheck();
    Finger(Kind::FingerDown, {700, 500});
    Finger(Kind::FingerUp, {700, 500});
    EXPECT_EQ(drawer->totalStroke(), 1);
    Engine::FrameLoop::StepFrames(1);
    EXPECT_TRUE(drawer->isInputting());
    Engine::FrameLoop::AdvanceSeconds(1.1);
    ASSERT_EQ(checker->askedAt.size(), 1u);
    EXPECT_EQ(checker->strokesWhenAsked[0], 1);
    EXPECT_EQ(checker->sentWhenAsked[0], 0);
    EXPECT_FALSE(drawer->isInputting());
    EXPECT_EQ(drawer->totalStroke(), 0);
    EXPECT_EQ(drawer->sentStroke(), 0);
}

// The fast pause once the count is reached, the surface's delay when the count is unknown, and
// the longer pause while strokes are missing.
TEST_F(DrawerTest, RecognitionWaitsTheFastPauseOnceTheStrokeCountIsReachedAndLongerBefore) {
    struct Case {
        int expected;
        int written;
        double pause;
    };
    for (const Case& c : {Case{3, 3, 0.15}, Case{0, 3, 1.0}, Case{3, 2, KakuninDrawer::SHORT_WRITING_DELAY}}) {
        SCOPED_TRACE(testing::Message() << c.expected << " expected, " << c.written << " written");
        KakuninDrawer* drawer = BuildCheck();
        drawer->SetCurrentAnswerTotalStroke(c.expected);
        for (int i = 0; i < c.written; ++i) StrokeThrough(Line({550.0f, 350.0f + 60 * i}, {850.0f, 350.0f + 60 * i}, 6));
        const double lifted = Engine::Time::time;
        Engine::FrameLoop::AdvanceSeconds(c.pause - 0.05);
        EXPECT_TRUE(checker->askedAt.empty());
        Engine::FrameLoop::AdvanceSeconds(0.1);
        ASSERT_EQ(checker->askedAt.size(), 1u);
        EXPECT_NEAR(checker->askedAt[0] - lifted, c.pause, 0.04);
        // The checker still saw the answer's strokes; they are cleared after.
        EXPECT_EQ(checker->strokesWhenAsked[0], c.written);
        EXPECT_EQ(checker->sentWhenAsked[0], c.written);
        EXPECT_EQ(drawer->totalStroke(), 0);
    }
}

TEST_F(DrawerTest, AStrokeThatLeavesTheSurfaceIsThrownAwayEvenWhenItComesBack) {
    KakuninDrawer* drawer = BuildCheck();
    Engine::LogCapture log;
    StrokeThrough({{600, 500}, {700, 500}, {950, 500}, {1000, 500}, {800, 500}, {700, 550}});
    EXPECT_TRUE(strokes.empty());
    EXPECT_EQ(drawer->totalStroke(), 0);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Input is out of boundary. Will not call callback..."));
    // Its ink went with it: only the fresh trail is left.
    Engine::FrameLoop::StepFrames(1);
    EXPECT_EQ(Trails(*drawer), 1);
    EXPECT_TRUE(sounds.empty());
    // The next stroke is judged on its own.
    StrokeThrough(Line({550, 350}, {850, 650}, 6));
    EXPECT_EQ(strokes.size(), 1u);
}

TEST_F(DrawerTest, TouchesOutsideTheSurfaceDoNothing) {
    KakuninDrawer* drawer = BuildCheck();
    StrokeThrough(Line({100, 100}, {400, 200}, 8));
    StrokeThrough(Line({100, 500}, {700, 500}, 8));
    EXPECT_TRUE(strokes.empty());
    EXPECT_EQ(drawer->totalStroke(), 0);
    EXPECT_FALSE(drawer->isInput());
}

TEST_F(DrawerTest, ASecondFingerFreezesCollectionAndBlocksANewStroke) {
    KakuninDrawer* drawer = BuildCheck();
    Finger(Kind::FingerDown, {600, 500});
    Finger(Kind::FingerMove, {620, 500});
    Finger(Kind::FingerDown, {100, 100}, SECOND_FINGER);  // frozen from here
    Finger(Kind::FingerMove, {640, 500});
    Finger(Kind::FingerMove, {660, 500});
    Finger(Kind::FingerUp, {100, 100}, SECOND_FINGER);    // still two touches this frame
    Finger(Kind::FingerMove, {680, 500});
    Finger(Kind::FingerUp, {680, 500});
    ASSERT_EQ(strokes.size(), 1u);
    EXPECT_EQ(strokes[0], (std::vector<Vector2>{{600, 500}, {620, 500}, {680, 500}}));

    // A finger already down elsewhere: a touch on the surface starts no stroke.
    Finger(Kind::FingerDown, {100, 100}, SECOND_FINGER);
    Finger(Kind::FingerDown, {600, 500});
    for (int i = 1; i <= 5; ++i) Finger(Kind::FingerMove, {600.0f + 40 * i, 500});
    Finger(Kind::FingerUp, {800, 500});
    Finger(Kind::FingerUp, {100, 100}, SECOND_FINGER);
    EXPECT_EQ(strokes.size(), 1u);
    EXPECT_EQ(drawer->totalStroke(), 1);
}

TEST_F(DrawerTest, AThousandPointStrokeIsHandedOnWhole) {
    BuildCheck();
    std::vector<Vector2> points;
    for (int i = 0; i < 1000; ++i) points.push_back({700.0f + 150.0f * std::cos(i * 0.02f), 500.0f + 150.0f * std::sin(i * 0.013f)});
    StrokeThrough(points);
    ASSERT_EQ(strokes.size(), 1u);
    EXPECT_EQ(strokes[0].size(), 1000u);
}

TEST_F(DrawerTest, TheInkIsDrawnInTheFrameOfTheTouchFromTheSecondFrameOn) {
    KakuninDrawer* drawer = BuildCheck();
    Finger(Kind::FingerDown, {600, 400});
    Pointers::Pointer* trail = drawer->currentPointer.get();
    ASSERT_NE(trail, nullptr);
    // The trail jumped to the finger and emits nothing yet.
    EXPECT_TRUE(trail->trail()->points.empty());
    EXPECT_EQ(trail->transform().position(), (Vector2{600, 400}));
    for (Vector2 p : {Vector2{640, 420}, Vector2{700, 460}, Vector2{760, 520}}) {
        Finger(Kind::FingerMove, p);
        ASSERT_FALSE(trail->trail()->points.empty());
        EXPECT_EQ(trail->trail()->points.back(), p);
    }
    // The ink begins where the finger came down.
    EXPECT_EQ(trail->trail()->points.front(), (Vector2{600, 400}));
    Finger(Kind::FingerUp, {760, 520});
    // Pure black ink, kept after the stroke.
    EXPECT_EQ(trail->trail()->color, (Engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(trail->trail()->points.size(), 4u);
    const Engine::Color32 ink = Frame().GetPixel(700, 460);
    EXPECT_EQ(ink, (Engine::Color32{0, 0, 0, 255}));
}

TEST_F(DrawerTest, ErasingReportsWhetherAnythingHadBeenDrawn) {
    KakuninDrawer* drawer = BuildCheck();
    EXPECT_FALSE(drawer->ResetPointer(false));
    StrokeThrough(Line({550, 350}, {850, 650}, 6));
    EXPECT_TRUE(drawer->ResetPointer(false));
    Engine::FrameLoop::StepFrames(1);
    // Only the fresh trail taken after erasing is on the surface.
    EXPECT_EQ(Trails(*drawer), 1);
    EXPECT_EQ(drawer->totalStroke(), 0);
    EXPECT_FALSE(drawer->isInputting());
    EXPECT_EQ(Frame().GetPixel(650, 450), UiColors::WHITE32);
}

TEST_F(DrawerTest, ThePoolerNamesItsTrailsInTheOrderMade) {
    KakuninDrawer* drawer = BuildCheck();
    StrokeThrough(Line({550, 350}, {850, 650}, 6));
    StrokeThrough(Line({550, 650}, {850, 350}, 6));
    const auto& made = drawer->_pooler->trailList();
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[2]->name(), "Pointer 2");
    EXPECT_EQ(made[0]->name(), "Pointer 0");
}

// Erasing destroys the trails on the surface; the pooler forgets them instead of keeping one dead
// entry per stroke, and hands out any idle trail it holds, not only its oldest.
TEST_F(DrawerTest, ThePoolerKeepsOnlyLiveTrailsAndReusesAnyIdleOne) {
    KakuninDrawer* drawer = BuildCheck();
    for (int round = 0; round < 12; ++round) {
        StrokeThrough(Line({550, 350}, {850, 650}, 6));
        drawer->ResetPointer(false);
        Engine::FrameLoop::StepFrames(1);
    }
    EXPECT_LE(drawer->_pooler->trailList().size(), 3u);

    Pointers::Pointer* busy = drawer->_pooler->GetPointer();
    busy->gameObject()->SetActive(true);
    Pointers::Pointer* idle = drawer->_pooler->GetPointer();
    ASSERT_NE(busy, idle);
    idle->gameObject()->SetActive(false);
    const size_t held = drawer->_pooler->trailList().size();
    EXPECT_EQ(drawer->_pooler->GetPointer(), idle);
    EXPECT_EQ(drawer->_pooler->trailList().size(), held);
}

TEST_F(DrawerTest, ATemplateWithoutATrailRendererGivesNoTrailAndTheSurfaceStillWorks) {
    KakuninDrawer* drawer = nullptr;
    Engine::LogCapture log;
    Build("No trail", [&] {
        drawer = Surface<KakuninDrawer>("Writing Area", SQUARE);
        drawer->_pooler->trailClone = [](Engine::GameObject* parent) { return Engine::GameObject::Create("Bare", parent); };
    });
    drawer->OnfinishStroke += [this](const std::vector<Vector2>& points) { strokes.push_back(points); };
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "There's no Trail Renderer component atPointer 0"));
    StrokeThrough(Line({550, 350}, {850, 650}, 6));
    // Without a trail no point is collected: nothing is handed on, nothing breaks.
    EXPECT_TRUE(strokes.empty());
}

TEST_F(DrawerTest, TheTestSurfaceDoesNotCountItsPauseWhileAPageTurnsAndFollowsTheFormat) {
    TurningBook book;
    auto* drawer = BuildCheck<Handwrite::ExamDrawer>();
    drawer->examManager = checker;
    drawer->flipBook = &book;
    // The flow's delay, not the surface's own.
    EXPECT_FLOAT_EQ(drawer->_candidateDelay(), 0.5f);
    StrokeThrough(Line({550, 350}, {850, 650}, 6));
    book.turning = true;
    Engine::FrameLoop::AdvanceSeconds(2.0);
    EXPECT_TRUE(checker->askedAt.empty());
    book.turning = false;
    Engine::FrameLoop::AdvanceSeconds(0.6);
    EXPECT_EQ(checker->askedAt.size(), 1u);
}

TEST_F(DrawerTest, TheTestSurfaceTakesTheFormatOfEachHalf) {
    Handwrite::ExamDrawer* drawer = nullptr;
    CountingChecker* flow = nullptr;
    Build("Test", [&] {
        drawer = Surface<Handwrite::ExamDrawer>("Writing Area", SQUARE);
        flow = drawer->gameObject()->AddComponent<CountingChecker>();
        drawer->examManager = flow;
    });
    EXPECT_EQ(drawer->examFormat, Handwrite::RecognitionFormat::Kanji);
    flow->OnFormatChange.Raise(Handwrite::RecognitionFormat::Hiragana);
    EXPECT_EQ(drawer->examFormat, Handwrite::RecognitionFormat::Hiragana);
}

TEST_F(DrawerTest, TheNameTagSurfaceHandsOnEveryStrokeOfThreePointsWhateverItsSize) {
    Handwrite::NametagDrawer* drawer = nullptr;
    Build("Name tag", [&] { drawer = Surface<Handwrite::NametagDrawer>("Name Tag", SQUARE); });
    drawer->OnfinishStroke += [this](const std::vector<Vector2>& points) { strokes.push_back(points); };
    StrokeThrough({{600, 400}, {601, 401}, {602, 400}});
    StrokeThrough({{600, 400}, {700, 400}});
    ASSERT_EQ(strokes.size(), 1u);
    EXPECT_EQ(strokes[0].size(), 3u);
    EXPECT_EQ(drawer->_pointerManager, drawer->_pooler->pointerManager);
    EXPECT_EQ(drawer->mousePos(), (Vector2{0, 0}));
}

TEST_F(DrawerTest, TheRecognizerFrontBesideASurfaceGetsEachAcceptedStrokeAsOneStroke) {
    Engine::Testing::TempDir dir;
    Engine::DataPaths::SetPersistentDataPath(dir.path());
    HandwriteTesting::FakeRecognizerScope fake;
    Handwrite::Recognition* front = nullptr;
    KakuninDrawer* drawer = nullptr;
    Build("Check with recognizer", [&] {
        drawer = Surface<KakuninDrawer>("Writing Area", SQUARE);
        front = drawer->gameObject()->AddComponent<Handwrite::Recognition>();
        front->drawer = drawer;
    });
    StrokeThrough(Line({550, 350}, {850, 650}, 4));
    StrokeThrough(Line({600, 400}, {605, 402}, 4));  // too small: never reaches it
    StrokeThrough(Line({550, 650}, {850, 350}, 3));
    const auto calls = fake.CallsAfterStart();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "AddStrokes"), 2);
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.starts_with("AddPoint"); }), 7);
    // Screen points, turned to a top-left origin on the 1000-pixel-high screen.
    EXPECT_EQ(calls.front(), "AddPoint 550 650");
    EXPECT_EQ(front->points.size(), 3u);
    // The recognizer is told where the ink was written: the surface's rectangle, turned alike.
    front->recognize();
    const auto recognized = fake.CallsAfterStart();
    const auto box = std::find(recognized.begin(), recognized.end(), "SetWritingBox 500 300 400 400");
    ASSERT_NE(box, recognized.end());
    EXPECT_EQ(*(box + 1), "Recognize");
}

}  // namespace
