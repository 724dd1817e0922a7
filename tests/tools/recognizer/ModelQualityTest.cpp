// The trained models of this build, through the recognizer as the games reach it.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>

#include "app/handwrite/BridgeVelmar.h"
#include "app/handwrite/CharacterClass.h"
#include "app/handwrite/KanaEnding.h"
#include "app/handwrite/StrokeNormalizer.h"
#include "app/handwrite/VoicedMark.h"
#include "app/progress/Constant.h"
#include "tools/recognizer/CharacterSource.h"
#include "tools/recognizer/Distortion.h"
#include "tools/recognizer/FingerAugmenter.h"
#include "tools/recognizer/KanaStrokes.h"
#include "tools/recognizer/ModelTrainer.h"
#include "tools/recognizer/OrderErrors.h"

namespace {

using Recognizer::FingerAugmenter;
using Tarvesk::Omblen::Stelvane::Handwrite::BridgeVelmar;
using Tarvesk::Omblen::Stelvane::Handwrite::InkStrokes;
using Tarvesk::Omblen::Stelvane::Handwrite::SplitCharacters;

class ModelQuality : public testing::Test {
protected:
    void SetUp() override {
        std::vector<Engine::BridgeArgument> init = {std::string(KD_RECOGNIZER_MODELS)};
        bridge.Call("Init", init);
    }
    std::vector<std::string> Recognize(const InkStrokes& ink, bool hiragana) {
        bridge.Call(hiragana ? "SetHiragana" : "SetKanji");
        bridge.Call("Clear");
        for (const auto& stroke : ink) {
            for (auto p : stroke) {
                std::vector<Engine::BridgeArgument> point = {p.x, p.y};
                bridge.Call("AddPoint", point);
            }
            bridge.Call("AddStrokes");
        }
        bridge.Call("Recognize");
        return SplitCharacters(bridge.Call("GetRecognitionCandidate"));
    }
    static int Rank(const std::vector<std::string>& candidates, const std::string& character) {
        auto it = std::find(candidates.begin(), candidates.end(), character);
        return it == candidates.end() ? 1000 : static_cast<int>(it - candidates.begin());
    }
    // The ink scaled so that its larger side spans `extent`, its top-left corner at (left, top).
    static InkStrokes Placed(InkStrokes ink, int left, int top, int extent) {
        int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
        for (const auto& stroke : ink)
            for (auto p : stroke) minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        const double scale = static_cast<double>(extent) / std::max({maxX - minX, maxY - minY, 1});
        for (auto& stroke : ink)
            for (auto& p : stroke)
                p = {left + static_cast<int>((p.x - minX) * scale), top + static_cast<int>((p.y - minY) * scale)};
        return ink;
    }
    BridgeVelmar bridge;
};

// The voiced-mark rule of the reading check counts a voiced kana only when the recognizer ranks
// it above its plain form: written with its mark it must be, and written without, it must not.
TEST_F(ModelQuality, VoicedKanaRankAboveTheirPlainFormsOnlyWithTheirMark) {
    auto kana = Recognizer::KanaStrokes::Load(Recognizer::CharacterSource::HiraganaFile(std::getenv("KD_SOURCE_DIR")));
    ASSERT_TRUE(kana.has_value());
    int voicedRight = 0, plainRight = 0, total = 0;
    for (const auto& [voiced, parts] : Recognizer::KanaStrokes::VoicedForms()) {
        for (int i = 0; i < 4; ++i, ++total) {
            // Candidate mode: the reading check sends all strokes as one.
            auto withMark = Recognize(FingerAugmenter::Joined(FingerAugmenter::Augment(
                                          *kana->Get(voiced), Recognizer::ModelTrainer::TestSeed(voiced, i))), true);
            voicedRight += Rank(withMark, voiced) < Rank(withMark, parts.first) && Rank(withMark, voiced) < 5;
            auto without = Recognize(FingerAugmenter::Joined(FingerAugmenter::Augment(
                                         *kana->Get(parts.first), Recognizer::ModelTrainer::TestSeed(parts.first, i))), true);
            plainRight += Rank(without, parts.first) < Rank(without, voiced);
        }
    }
    EXPECT_GE(voicedRight, total * 95 / 100) << voicedRight << " of " << total;
    EXPECT_GE(plainRight, total * 95 / 100) << plainRight << " of " << total;

    // With a steady hand, where the models alone take the circle of ぴ for ticks.
    for (const auto& [voiced, halfVoiced] : Tarvesk::Omblen::Stelvane::Handwrite::VoicedMark::Pairs()) {
        auto candidates = Recognize(FingerAugmenter::Joined(FingerAugmenter::Clean(*kana->Get(voiced))), true);
        EXPECT_LT(Rank(candidates, voiced), Rank(candidates, halfVoiced)) << voiced;
        candidates = Recognize(FingerAugmenter::Joined(FingerAugmenter::Clean(*kana->Get(halfVoiced))), true);
        EXPECT_LT(Rank(candidates, halfVoiced), Rank(candidates, voiced)) << halfVoiced;
    }
}

TEST_F(ModelQuality, SmallKanaStandRightBehindTheirFullSizeFormsOrBeforeThemWrittenSmall) {
    auto kana = Recognizer::KanaStrokes::Load(Recognizer::CharacterSource::HiraganaFile(std::getenv("KD_SOURCE_DIR")));
    ASSERT_TRUE(kana.has_value());
    for (const auto& [full, small] : std::vector<std::pair<std::string, std::string>>{
             {"つ", "っ"}, {"や", "ゃ"}, {"ゆ", "ゅ"}, {"よ", "ょ"}}) {
        const InkStrokes ink = FingerAugmenter::Augment(*kana->Get(full), 1);
        auto candidates = Recognize(ink, true);
        const int rank = Rank(candidates, full);
        ASSERT_LT(rank, 4) << full;
        EXPECT_EQ(candidates[rank + 1], small);

        // In a box it is written in, the same ink small and low: the small form first, then the
        // full one. Full size in the box: the full form first.
        std::vector<Engine::BridgeArgument> box = {0, 0, 4000, 4000};
        bridge.Call("SetWritingBox", box);
        candidates = Recognize(Placed(ink, 1300, 2500, 1200), true);
        EXPECT_EQ(Rank(candidates, small), rank) << small;
        EXPECT_EQ(Rank(candidates, full), rank + 1) << full;
        candidates = Recognize(Placed(ink, 600, 600, 2800), true);
        EXPECT_EQ(Rank(candidates, full), rank) << full;
        box = {0, 0, 0, 0};
        bridge.Call("SetWritingBox", box);
    }
}

// ね, わ and れ told by how the last stroke ends, on finger-like ink: the loop of ね and the turn of
// わ show on most of it, and neither ever shows on the others.
TEST(KanaEndingQuality, TheEndingShowsOnMostFingerInkAndNeverOnTheWrongKana) {
    using Tarvesk::Omblen::Stelvane::Handwrite::KanaEnding;
    using Tarvesk::Omblen::Stelvane::Handwrite::StrokeNormalizer;
    auto kana = Recognizer::KanaStrokes::Load(Recognizer::CharacterSource::HiraganaFile(std::getenv("KD_SOURCE_DIR")));
    ASSERT_TRUE(kana.has_value());
    constexpr int SAMPLES = 40;
    for (const auto& [character, shown] : std::vector<std::pair<std::string, KanaEnding::Ending>>{
             {"ね", KanaEnding::Ending::Loop}, {"わ", KanaEnding::Ending::TurnsBack}, {"れ", KanaEnding::Ending::Unknown}}) {
        std::map<KanaEnding::Ending, int> found;
        for (int i = 0; i < SAMPLES; ++i) {
            const auto ink = FingerAugmenter::Augment(*kana->Get(character), Recognizer::ModelTrainer::TestSeed(character, i));
            ++found[KanaEnding::Find(StrokeNormalizer::Prepare(ink))];
        }
        EXPECT_GE(found[shown] * 100, SAMPLES * 80) << character;
        const auto wrongLoop = character == "ね" ? 0 : found[KanaEnding::Ending::Loop];
        const auto wrongTurn = character == "ね" || character == "わ" ? 0 : found[KanaEnding::Ending::TurnsBack];
        EXPECT_EQ(wrongLoop + wrongTurn, 0) << character;
    }
}

// A child who writes a kanji of the grade cleanly is told so: the kanji heads the result text.
TEST_F(ModelQuality, CleanlyWrittenKanjiOfTheGradeAreRecognized) {
    auto kanji = Recognizer::CharacterSource::Kanji(std::getenv("KD_SOURCE_DIR"),
                                                    {Tarvesk::Omblen::Stelvane::Utilities::Constant::CURRENT_GRADE});
    ASSERT_TRUE(kanji.has_value());
    int first = 0, inResult = 0;
    for (const auto& [character, strokes] : *kanji) {
        InkStrokes ink;
        for (const auto& line : strokes) {
            ink.emplace_back();
            for (auto p : line) ink.back().push_back({static_cast<int>(p.x), static_cast<int>(p.y)});
        }
        const auto candidates = Recognize(ink, false);
        // One candidate per character, at least ten of them.
        EXPECT_GE(candidates.size(), 10u) << character;
        EXPECT_EQ(std::set<std::string>(candidates.begin(), candidates.end()).size(), candidates.size()) << character;
        first += Rank(candidates, character) == 0;
        inResult += Rank(SplitCharacters(bridge.Call("GetRecognitionResult")), character) < 3;
    }
    EXPECT_GE(first, static_cast<int>(kanji->size()) * 98 / 100) << first << " of " << kanji->size();
    EXPECT_GE(inResult, static_cast<int>(kanji->size()) * 99 / 100) << inResult << " of " << kanji->size();
}

// A child who knows the kanji but swaps two strokes or draws one backwards is still told it is
// right, and the bridge says the order was not the taught one; in order, it says it was. (Some
// swaps cannot be told: two strokes alike in place and shape. A component written first is
// forgiven less often.)
TEST_F(ModelQuality, KanjiWrittenOutOfOrderAreRecognizedAndTheOrderIsReported) {
    using Recognizer::OrderErrors;
    auto kanji = Recognizer::CharacterSource::Kanji(std::getenv("KD_SOURCE_DIR"),
                                                    {Tarvesk::Omblen::Stelvane::Utilities::Constant::CURRENT_GRADE});
    ASSERT_TRUE(kanji.has_value());
    struct Case {
        std::optional<OrderErrors::Kind> mistake;
        int firstPercent;
        const char* report;
        int reportPercent;
    };
    for (const auto& c : std::vector<Case>{{std::nullopt, 99, "true", 95},
                                           {OrderErrors::Kind::Swap, 95, "false", 75},
                                           {OrderErrors::Kind::ComponentFirst, 55, "false", 0},
                                           {OrderErrors::Kind::ReverseOne, 96, "false", 85}}) {
        int first = 0, reported = 0, total = 0;
        for (size_t k = 0; k < kanji->size(); k += 2, ++total) {
            const auto& [character, strokes] = (*kanji)[k];
            const uint64_t seed = Recognizer::ModelTrainer::TestSeed(character, 0);
            const auto written = c.mistake ? OrderErrors::Apply(strokes, *c.mistake, seed) : strokes;
            first += Rank(Recognize(FingerAugmenter::Augment(written, seed), false), character) == 0;
            reported += bridge.Call("GetStrokeOrderMatched") == c.report;
        }
        const std::string what = c.mistake ? std::string(OrderErrors::Name(*c.mistake)) : "in order";
        EXPECT_GE(first * 100, total * c.firstPercent) << what << ": " << first << " of " << total;
        EXPECT_GE(reported * 100, total * c.reportPercent) << what << ": " << reported << " of " << total;
    }
}

// A child with an uneven hand (strokes of uneven size, drifting, a shaky line) who writes a kanji
// in its order is told it is right: a hand that moves every stroke off its place must not let
// kanji of another stroke count, or far from the writing, pass the right one.
TEST_F(ModelQuality, KanjiWrittenInOrderByAnUnevenHandAreRecognized) {
    using Recognizer::Distortion;
    auto kanji = Recognizer::CharacterSource::Kanji(std::getenv("KD_SOURCE_DIR"),
                                                    {Tarvesk::Omblen::Stelvane::Utilities::Constant::CURRENT_GRADE});
    ASSERT_TRUE(kanji.has_value());
    for (auto level : {Distortion::Level::Medium, Distortion::Level::Heavy}) {
        int first = 0, five = 0, total = 0;
        for (size_t k = 0; k < kanji->size(); k += 2, ++total) {
            const auto& [character, strokes] = (*kanji)[k];
            const uint64_t seed = Recognizer::ModelTrainer::TestSeed(character, 1);
            const int rank = Rank(Recognize(FingerAugmenter::Augment(Distortion::Apply(strokes, level, seed), seed), false), character);
            first += rank == 0;
            five += rank < 5;
        }
        EXPECT_GE(first * 100, total * 95) << Distortion::Name(level) << ": " << first << " of " << total;
        EXPECT_GE(five * 100, total * 98) << Distortion::Name(level) << ": " << five << " of " << total;
    }
}

}  // namespace
