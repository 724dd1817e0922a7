#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zinnia.h>

#include <climits>
#include <fstream>

#include "app/handwrite/BridgeVelmar.h"
#include "app/handwrite/StrokeNormalizer.h"
#include "app/handwrite/ZinniaModelFormat.h"
#include "app/handwrite/ZinniaRecognizer.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "tests/engine/storage/TempDir.h"

namespace {

using Tarvesk::Omblen::Stelvane::Handwrite::BridgeVelmar;
using Tarvesk::Omblen::Stelvane::Handwrite::InkStroke;
using Tarvesk::Omblen::Stelvane::Handwrite::InkStrokes;
using Tarvesk::Omblen::Stelvane::Handwrite::StrokeNormalizer;
using Tarvesk::Omblen::Stelvane::Handwrite::ZinniaModelFormat;
using Tarvesk::Omblen::Stelvane::Handwrite::ZinniaRecognizer;

InkStroke Line(int x1, int y1, int x2, int y2, int points = 12) {
    InkStroke stroke;
    for (int i = 0; i < points; ++i)
        stroke.push_back({x1 + (x2 - x1) * i / (points - 1), y1 + (y2 - y1) * i / (points - 1)});
    return stroke;
}

// Simple shapes that a tiny model tells apart: 一 (across), 丨 (down), く (an angle), つ (a hook),
// し (down and round), 十 (across, then down: the one with a taught order).
const std::vector<std::pair<std::string, InkStrokes>>& Shapes() {
    static const std::vector<std::pair<std::string, InkStrokes>> shapes = {
        {"一", {Line(100, 500, 900, 500)}},
        {"丨", {Line(500, 100, 500, 900)}},
        {"く", {[] { auto s = Line(700, 100, 300, 500, 8); auto t = Line(300, 500, 700, 900, 8); s.insert(s.end(), t.begin() + 1, t.end()); return s; }()}},
        {"つ", {[] { auto s = Line(100, 400, 800, 400, 8); auto t = Line(800, 400, 400, 800, 8); s.insert(s.end(), t.begin() + 1, t.end()); return s; }()}},
        {"し", {[] { auto s = Line(300, 100, 300, 800, 8); auto t = Line(300, 800, 800, 600, 8); s.insert(s.end(), t.begin() + 1, t.end()); return s; }()}},
        {"十", {Line(100, 450, 900, 450), Line(500, 100, 500, 900)}},
    };
    return shapes;
}

// Trains a model on the shapes, each a little jittered, into the folder as both model files.
void TrainTinyModel(const std::filesystem::path& folder) {
    std::unique_ptr<zinnia::Trainer> trainer(zinnia::Trainer::create());
    std::unique_ptr<zinnia::Character> character(zinnia::Character::create());
    for (int k = 0; k < 6; ++k) {
        for (const auto& [value, strokes] : Shapes()) {
            InkStrokes moved = strokes;
            for (auto& stroke : moved)
                for (auto& p : stroke) p = {p.x + (k * 7) % 23, p.y + (k * 11) % 19};
            character->clear();
            character->set_value(value.c_str());
            ZinniaRecognizer::FillCharacter(*character, StrokeNormalizer::Prepare(moved));
            trainer->add(*character);
        }
        // 十 is also taught in the mistakes the real models forgive, so that it is still the
        // answer when the order is wrong.
        const auto& cross = Shapes().back().second;
        for (const InkStrokes& mistaken : {InkStrokes{cross[1], cross[0]}, InkStrokes{Line(900, 450, 100, 450), cross[1]}}) {
            character->clear();
            character->set_value("十");
            ZinniaRecognizer::FillCharacter(*character, StrokeNormalizer::Prepare(mistaken));
            trainer->add(*character);
        }
    }
    ASSERT_TRUE(trainer->train((folder / "kanji.model").c_str()));
    std::filesystem::copy_file(folder / "kanji.model", folder / "hiragana.model");
    std::ofstream(folder / BridgeVelmar::KANJI_ORDER) << "十 100 450 900 450 500 100 500 900\n";
}

class BridgeVelmarTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        _models = new Engine::Testing::TempDir();
        TrainTinyModel(_models->path());
    }
    static void TearDownTestSuite() { delete _models; }

    static std::string Call(BridgeVelmar& bridge, std::string_view method, std::vector<Engine::BridgeArgument> args = {}) {
        return bridge.Call(method, args);
    }
    static void Write(BridgeVelmar& bridge, const InkStrokes& strokes) {
        for (const auto& stroke : strokes) {
            for (auto p : stroke) Call(bridge, "AddPoint", {p.x, p.y});
            Call(bridge, "AddStrokes");
        }
    }
    static BridgeVelmar& Ready(BridgeVelmar& bridge) {
        Call(bridge, "Init", {_models->path().string() + "/"});
        return bridge;
    }

    static inline Engine::Testing::TempDir* _models = nullptr;
};

TEST_F(BridgeVelmarTest, RecognizesWithinTheClassInForce) {
    BridgeVelmar bridge;
    Ready(bridge);
    Write(bridge, Shapes()[1].second);
    Call(bridge, "Recognize");
    const std::string kanji = Call(bridge, "GetRecognitionCandidate");
    EXPECT_TRUE(kanji.starts_with("丨")) << kanji;
    EXPECT_EQ(kanji.find("く"), std::string::npos) << "no kana while set to kanji: " << kanji;
    EXPECT_LE(Call(bridge, "GetRecognitionResult").size(), 3 * BridgeVelmar::RESULT_LENGTH);

    Call(bridge, "SetHiragana");
    Call(bridge, "Recognize");
    const std::string kana = Call(bridge, "GetRecognitionCandidate");
    EXPECT_EQ(kana.find("丨"), std::string::npos) << kana;
    EXPECT_FALSE(kana.empty());
}

TEST_F(BridgeVelmarTest, SmallKanaFollowTheirFullSizeForms) {
    BridgeVelmar bridge;
    Ready(bridge);
    Call(bridge, "SetHiragana");
    Write(bridge, Shapes()[3].second);
    Call(bridge, "Recognize");
    EXPECT_TRUE(Call(bridge, "GetRecognitionCandidate").starts_with("つっ"));
}

TEST_F(BridgeVelmarTest, AKanaWrittenSmallAndLowInTheBoxComesOutAsItsSmallForm) {
    InkStrokes smallAndLow = Shapes()[3].second;
    for (auto& stroke : smallAndLow)
        for (auto& p : stroke) p = {300 + p.x * 2 / 5, 550 + p.y * 2 / 5};
    struct Case {
        const char* what;
        InkStrokes strokes;
        std::vector<Engine::BridgeArgument> box;
        const char* first;
    };
    const std::vector<Case> cases = {
        {"small and low", smallAndLow, {0, 0, 1000, 1000}, "っつ"},
        {"full size", Shapes()[3].second, {0, 0, 1000, 1000}, "つっ"},
        {"small and low in a box farther down the screen: high in it", smallAndLow, {0, 500, 1000, 1000}, "つっ"},
        {"small and low, the box not known", smallAndLow, {0, 0, 0, 0}, "つっ"},
    };
    BridgeVelmar bridge;
    Ready(bridge);
    Call(bridge, "SetHiragana");
    for (const auto& c : cases) {
        Call(bridge, "Clear");
        Call(bridge, "SetWritingBox", c.box);
        Write(bridge, c.strokes);
        Call(bridge, "Recognize");
        const std::string candidates = Call(bridge, "GetRecognitionCandidate");
        EXPECT_TRUE(candidates.starts_with(c.first)) << c.what << ": " << candidates;
    }
}

TEST_F(BridgeVelmarTest, ClearForgetsTheStrokes) {
    BridgeVelmar bridge;
    Ready(bridge);
    Write(bridge, Shapes()[0].second);
    Call(bridge, "Clear");
    Engine::LogCapture capture;
    Call(bridge, "Recognize");
    EXPECT_EQ(Call(bridge, "GetRecognitionCandidate"), "");
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "Recognize called with no stroke"));
}

TEST_F(BridgeVelmarTest, ReportsWhetherAKanjiFollowedItsTaughtOrder) {
    const InkStrokes inOrder = Shapes().back().second;
    struct Case {
        const char* what;
        InkStrokes strokes;
        bool hiragana;
        const char* report;
    };
    const std::vector<Case> cases = {
        {"in order", inOrder, false, "true"},
        {"down first", {inOrder[1], inOrder[0]}, false, "false"},
        {"across from the right", {Line(900, 450, 100, 450), inOrder[1]}, false, "false"},
        {"a kanji of another stroke count", Shapes()[1].second, false, ""},
        {"hiragana", inOrder, true, ""},
    };
    BridgeVelmar bridge;
    Ready(bridge);
    for (const auto& c : cases) {
        Call(bridge, c.hiragana ? "SetHiragana" : "SetKanji");
        Call(bridge, "Clear");
        Write(bridge, c.strokes);
        Call(bridge, "Recognize");
        if (!c.hiragana) {
            EXPECT_TRUE(Call(bridge, "GetRecognitionCandidate").starts_with(c.strokes.size() == 2 ? "十" : "丨")) << c.what;
        }
        EXPECT_EQ(Call(bridge, "GetStrokeOrderMatched"), c.report) << c.what;
    }
    // Sent as one stroke with its breaks marked (the candidate mode), the order is told the same.
    for (const auto& c : {cases[0], cases[1]}) {
        Call(bridge, "SetKanji");
        Call(bridge, "Clear");
        for (const auto& stroke : c.strokes) {
            for (auto p : stroke) Call(bridge, "AddPoint", {p.x, p.y});
            Call(bridge, "AddStrokeBreak");
        }
        Call(bridge, "AddStrokes");
        Call(bridge, "Recognize");
        EXPECT_EQ(Call(bridge, "GetStrokeOrderMatched"), c.report) << c.what << ", sent as one stroke";
    }
}

TEST_F(BridgeVelmarTest, WithoutTheOrderFileTheOrderIsNotToldAndTheLogSaysSo) {
    Engine::Testing::TempDir folder;
    for (const char* model : {BridgeVelmar::KANJI_MODEL, BridgeVelmar::HIRAGANA_MODEL})
        std::filesystem::copy_file(_models->path() / model, folder.path() / model);
    Engine::LogCapture capture;
    BridgeVelmar bridge;
    Call(bridge, "Init", {folder.path().string()});
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "whether a kanji follows the taught order is not told"));
    Write(bridge, Shapes().back().second);
    Call(bridge, "Recognize");
    EXPECT_TRUE(Call(bridge, "GetRecognitionCandidate").starts_with("十"));
    EXPECT_EQ(Call(bridge, "GetStrokeOrderMatched"), "");

    // A peer model given no order file is not warned about.
    Engine::LogCapture peerCapture;
    BridgeVelmar peer(BridgeVelmar::Models{BridgeVelmar::KANJI_MODEL, BridgeVelmar::HIRAGANA_MODEL, false, {}, {}});
    Call(peer, "Init", {folder.path().string()});
    EXPECT_FALSE(peerCapture.Contains(Engine::LogLevel::Warning, "taught order"));
}

// What a full disk made of the training: zinnia's text form cut off after a line, and a model
// converted from it that its format cannot tell from a whole one.
TEST_F(BridgeVelmarTest, AKanjiModelCutShortIsRefusedAndSaysSo) {
    Engine::Testing::TempDir folder;
    std::string text = *Engine::Files::ReadText(_models->path() / "kanji.model.txt");
    text.resize(text.rfind('\n', text.size() - 2) + 1);  // 十, the last, is lost
    ASSERT_TRUE(Engine::Files::WriteAtomic(folder / "cut.txt", text));
    ASSERT_TRUE(zinnia::Trainer::convert((folder / "cut.txt").c_str(), (folder / BridgeVelmar::KANJI_MODEL).c_str(), 0.0));
    EXPECT_EQ(ZinniaModelFormat::Fault(*Engine::Files::ReadBytes(folder / BridgeVelmar::KANJI_MODEL)), "");
    for (const char* file : {BridgeVelmar::HIRAGANA_MODEL, BridgeVelmar::KANJI_ORDER})
        std::filesystem::copy_file(_models->path() / file, folder / file);

    Engine::LogCapture capture;
    BridgeVelmar bridge;
    Call(bridge, "Init", {folder.path().string()});
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error,
                                 "Recognizer model for kanji is not whole: " + (folder / BridgeVelmar::KANJI_MODEL).string() +
                                     " knows 5 characters and lacks 1 of the 1 kanji of"));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "(the first: 十); no kanji is read"));
    EXPECT_FALSE(capture.Contains(Engine::LogLevel::Info, "Recognizer models loaded"));
    // The kanji it still knows are not read either; the kana are.
    Write(bridge, Shapes()[1].second);
    Call(bridge, "Recognize");
    EXPECT_EQ(Call(bridge, "GetRecognitionCandidate"), "");
    Call(bridge, "SetHiragana");
    Call(bridge, "Recognize");
    EXPECT_FALSE(Call(bridge, "GetRecognitionCandidate").empty());
}

struct BadInk {
    const char* name;
    InkStrokes strokes;
    const char* log;
};

class BridgeVelmarBadInk : public BridgeVelmarTest, public testing::WithParamInterface<BadInk> {};

TEST_P(BridgeVelmarBadInk, GivesNoCandidatesAndSaysWhy) {
    BridgeVelmar bridge;
    Ready(bridge);
    Write(bridge, GetParam().strokes);
    Engine::LogCapture capture;
    Call(bridge, "Recognize");
    EXPECT_EQ(Call(bridge, "GetRecognitionCandidate"), "");
    EXPECT_EQ(Call(bridge, "GetRecognitionResult"), "");
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, GetParam().log));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BridgeVelmarBadInk,
    testing::Values(BadInk{"NoStrokes", {}, "Recognize called with no stroke"},
                    BadInk{"OnePoint", {{{500, 500}}}, "no stroke has two points"},
                    BadInk{"HundredsOfStrokes", InkStrokes(300, Line(100, 100, 200, 200, 3)), "Too much ink"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BridgeVelmarTest, PointsFarOutsideTheBoxAreRecognizedWithoutOverflow) {
    BridgeVelmar bridge;
    Ready(bridge);
    Write(bridge, {{{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {0, 0}}, Line(-100000, 5, 100000, 5)});
    Call(bridge, "Recognize");
    EXPECT_FALSE(Call(bridge, "GetRecognitionCandidate").empty());
}

TEST_F(BridgeVelmarTest, WrongArgumentsAndUnknownMethodsAreLoggedAndIgnored) {
    BridgeVelmar bridge;
    Ready(bridge);
    Engine::LogCapture capture;
    Call(bridge, "AddPoint", {std::string("1"), 2});
    Call(bridge, "AddPoint", {1});
    Call(bridge, "Init", {5});
    Call(bridge, "SetWritingBox", {0, 0, 100});
    EXPECT_EQ(Call(bridge, "Fly"), "");
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error, "argument(s) of the wrong kind"), 4u);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "The recognizer has no method Fly"));
    Call(bridge, "AddStrokes");
    Call(bridge, "Recognize");
    EXPECT_EQ(Call(bridge, "GetRecognitionCandidate"), "");
}

TEST(BridgeVelmarModels, AMissingOrCorruptModelIsLoggedAndRecognizesNothing) {
    Engine::Testing::TempDir folder;
    {
        std::ofstream(folder / "kanji.model") << "not a zinnia model at all, just some text";
        std::ofstream(folder / "hiragana.model");  // empty
    }
    BridgeVelmar bridge;
    Engine::LogCapture capture;
    std::vector<Engine::BridgeArgument> init = {folder.path().string()};
    bridge.Call("Init", init);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Recognizer model for kanji cannot be read"));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Recognizer model for hiragana cannot be read"));

    BridgeVelmar missing;
    std::vector<Engine::BridgeArgument> nowhere = {(folder / "nowhere").string()};
    missing.Call("Init", nowhere);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Recognizer model for kanji not found"));
    for (int i = 0; i < 5; ++i) {
        std::vector<Engine::BridgeArgument> point = {i * 100, i * 50};
        missing.Call("AddPoint", point);
    }
    missing.Call("AddStrokes");
    missing.Call("Recognize");
    EXPECT_EQ(missing.Call("GetRecognitionCandidate"), "");
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "No recognizer model for kanji is loaded"));
}

}  // namespace
