#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/handwrite/Recognition.h"
#include "engine/log/Log.h"
#include "engine/storage/DataPaths.h"
#include "tests/app/handwrite/FakeRecognizer.h"
#include "tests/engine/storage/TempDir.h"

namespace {

using Tarvesk::Omblen::Stelvane::Handwrite::AndroidRecognitionBridge;
using Tarvesk::Omblen::Stelvane::Handwrite::Recognition;
using testing::ElementsAre;

class RecognitionTest : public testing::Test {
protected:
    void SetUp() override { Engine::DataPaths::SetPersistentDataPath(dir.path()); }
    Engine::Testing::TempDir dir;
    HandwriteTesting::FakeRecognizerScope fake;
};

// Three 3-point strokes on a 1000-pixel-high screen, bottom-left points.
const std::vector<std::vector<Engine::Vector2>> STROKES = {
    {{1, 999}, {2, 998}, {3, 997}}, {{10, 900}, {11, 900}, {12, 900}}, {{20, 800}, {20, 799}, {20, 798}}};

int Count(const std::vector<std::string>& calls, const std::string& call) {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

TEST_F(RecognitionTest, CreationInitialisesTheRecognizerOnTheTrainingDataAndLogs) {
    Engine::LogCapture capture;
    Recognition front(1000);
    EXPECT_THAT(fake.log->calls, ElementsAre("GetExternalPath", "Init " + dir.path().string() + "/data_train/", "SetKanji"));
    ASSERT_GE(capture.entries().size(), 2u);
    EXPECT_EQ(capture.entries().front().message, "Initializing bridge...");
    EXPECT_EQ(capture.entries().back().message, "Done Initializing...");
    EXPECT_FALSE(front.needCandidate());
}

TEST_F(RecognitionTest, DirectModeSendsEachStrokeAsItIsFinished) {
    Recognition front(1000);
    for (const auto& stroke : STROKES) front.WhenFinishDraw(stroke);
    const auto calls = fake.CallsAfterStart();
    EXPECT_EQ(Count(calls, "AddStrokes"), 3);
    EXPECT_THAT(std::vector<std::string>(calls.begin(), calls.begin() + 4),
                ElementsAre("AddPoint 1 1", "AddPoint 2 2", "AddPoint 3 3", "AddStrokes"));
    EXPECT_EQ(front.points.size(), 3u);
    EXPECT_EQ(front.points[0].y, 800);
}

TEST_F(RecognitionTest, CandidateModeSendsAllStrokesAsOneWhenRecognizing) {
    Recognition front(1000);
    front.SetHiragana();
    for (const auto& stroke : STROKES) front.WhenFinishDraw(stroke);
    EXPECT_EQ(Count(fake.CallsAfterStart(), "AddStrokes"), 0);
    front.recognize();
    const auto calls = fake.CallsAfterStart();
    EXPECT_EQ(Count(calls, "AddStrokes"), 1);
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.starts_with("AddPoint"); }), 9);
    // The one stroke is closed before "Recognize".
    const auto strokes = std::find(calls.begin(), calls.end(), "AddStrokes");
    EXPECT_EQ(*(strokes + 1), "Recognize");
    // Where each written stroke ended is told for the order check, after its last point.
    EXPECT_EQ(Count(calls, "AddStrokeBreak"), 2);
    const auto firstBreak = std::find(calls.begin(), calls.end(), "AddStrokeBreak");
    EXPECT_EQ(std::count_if(calls.begin(), firstBreak, [](const std::string& c) { return c.starts_with("AddPoint"); }), 3);
}

TEST_F(RecognitionTest, ScreenPointsAreFlooredAndTurnedToATopLeftOrigin) {
    Recognition front(1920);
    front.WhenFinishDraw({{10.7f, 0.2f}});
    EXPECT_EQ(fake.CallsAfterStart().front(), "AddPoint 10 1919");
}

TEST_F(RecognitionTest, AWritingBoxGivenByHandReachesTheRecognizerBeforeEachRecognition) {
    const auto isBox = [](const std::string& call) { return call.starts_with("SetWritingBox"); };
    Recognition front(1000);
    front.SetHiragana();
    front.recognize();
    const auto unboxed = fake.CallsAfterStart();
    EXPECT_TRUE(std::none_of(unboxed.begin(), unboxed.end(), isBox)) << "without a surface or a box none is told";
    front.SetWritingBox({100.4f, 200.0f, 300.0f, 400.0f});
    for (const auto& stroke : STROKES) front.WhenFinishDraw(stroke);
    front.recognize();
    const auto calls = fake.CallsAfterStart();
    const auto box = std::find_if(calls.begin(), calls.end(), isBox);
    ASSERT_NE(box, calls.end());
    // Bottom-left screen points, turned to a top-left origin like the strokes.
    EXPECT_EQ(*box, "SetWritingBox 100 400 300 400");
    EXPECT_NE(std::find(box, calls.end(), "Recognize"), calls.end()) << "told before the recognition";
}

TEST_F(RecognitionTest, ForcingCandidatesKeepsTheRecognizerOnKanji) {
    Engine::LogCapture capture;
    Recognition front(1000);
    front.SetKanji();
    front.ForceUsingCandidate(true);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Info, "Set use candidate as: true"));
    EXPECT_TRUE(front.needCandidate());
    std::string raised = "none";
    front.OnRecognizeHandWrite += [&](std::string text) { raised = text; };
    front.WhenFinishDraw(STROKES[0]);
    front.recognize();
    const auto calls = fake.CallsAfterStart();
    EXPECT_EQ(Count(calls, "SetHiragana"), 0);
    EXPECT_EQ(Count(calls, "GetRecognitionResult"), 0);
    EXPECT_EQ(raised, "none");
    EXPECT_EQ(front.result, "");
    EXPECT_EQ(front.GetCandidateResults(), "愛案以");
    front.ForceUsingCandidate(false);
    EXPECT_FALSE(front.needCandidate());
}

TEST_F(RecognitionTest, DirectRecognitionRaisesTheTopResultAndKeepsTheCandidates) {
    Engine::LogCapture capture;
    Recognition front(1000);
    std::string raised;
    front.OnRecognizeHandWrite += [&](std::string text) { raised = text; };
    front.WhenFinishDraw(STROKES[0]);
    front.recognize();
    EXPECT_EQ(front.result, "愛");
    EXPECT_EQ(raised, "愛");
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Info, "------"));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Info, "answer: 愛"));
    EXPECT_THAT(front.GetCandidateResult(), ElementsAre("愛", "案", "以"));
}

TEST_F(RecognitionTest, AnEmptyCandidateListIsLogged) {
    fake.log->candidates = "";
    Engine::LogCapture capture;
    Recognition front(1000);
    front.recognize();
    EXPECT_GT(capture.Count("Recognize activated, but haven't got recognition result..."), 0u);
    EXPECT_TRUE(front.GetCandidateResult().empty());
}

TEST_F(RecognitionTest, ClearForgetsTheRecognizersStrokesButNotTheGatheredPoints) {
    Recognition front(1000);
    front.SetHiragana();
    front.WhenFinishDraw(STROKES[0]);
    front.Clear();
    front.recognize();
    const auto calls = fake.CallsAfterStart();
    const auto clear = std::find(calls.begin(), calls.end(), "Clear");
    ASSERT_NE(clear, calls.end());
    // The three points gathered before Clear still go out with the next recognition.
    EXPECT_EQ(std::count_if(clear, calls.end(), [](const std::string& c) { return c.starts_with("AddPoint"); }), 3);
}

TEST(RecognitionWithoutRecognizer, EveryCallDoesNothingWhenTheClassCannotBeMade) {
    Engine::Testing::TempDir dir;
    Engine::DataPaths::SetPersistentDataPath(dir.path());
    Engine::BridgeRegistry::Register(AndroidRecognitionBridge::RECOGNIZER_CLASS,
                                     [] { return std::unique_ptr<Engine::BridgeObject>(); });
    {
        Engine::LogCapture capture;
        Recognition front(1000);
        front.WhenFinishDraw(STROKES[0]);
        front.recognize();
        EXPECT_EQ(front.result, "");
        EXPECT_TRUE(front.GetCandidateResult().empty());
        EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "could not be constructed"));
    }
    Engine::BridgeRegistry::Unregister(AndroidRecognitionBridge::RECOGNIZER_CLASS);
}

TEST(AndroidRecognitionBridgeTest, ConvertToPointFloorsBothCoordinates) {
    EXPECT_EQ(AndroidRecognitionBridge::ConvertToPoint({10.7f, -0.5f}), AndroidRecognitionBridge::Point(10, -1));
}

}  // namespace
