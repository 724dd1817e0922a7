#include <gtest/gtest.h>

#include <cstdlib>

#include "tools/content/builder/StrokeStage.h"
#include "tools/content/strokes/StrokeCheck.h"

using namespace Content;

namespace {

// 十-like fixture: a horizontal, then a vertical, then a short dot.
KanjiStrokes Cross() {
    KanjiStrokes kanji{"十", {}};
    for (auto median : {std::vector<StrokePoint>{{0.1, 0.5}, {0.9, 0.5}}, std::vector<StrokePoint>{{0.5, 0.1}, {0.5, 0.9}},
                        std::vector<StrokePoint>{{0.7, 0.7}, {0.75, 0.75}}})
        kanji.strokes.push_back({median, {}});
    return kanji;
}

// The real build-time sources, loaded once.
struct RealSources {
    std::optional<StrokeDatabase> database;
    std::optional<KanjiDrawData> kanjidraw;
    std::optional<Tools::Kanjidic> kanjidic;

    static const RealSources& Get() {
        static const RealSources sources = [] {
            const char* source = std::getenv("KD_SOURCE_DIR");
            return RealSources{source ? StrokeDatabase::OpenInSourceTree(source) : std::nullopt,
                               KanjiDrawData::Load(KanjiDrawData::DEFAULT_FILE), Tools::Kanjidic::Load()};
        }();
        return sources;
    }
    bool complete() const { return database && kanjidraw && kanjidic; }
    StrokeSources sources() const { return {*database, *kanjidraw, *kanjidic}; }
};

std::vector<StrokeEnds> ReferenceOf(const KanjiStrokes& kanji) {
    std::vector<StrokeEnds> ends;
    // The reference font draws it a little smaller and lower; the fit must absorb that.
    for (const Stroke& s : kanji.strokes)
        ends.push_back({{s.median.front().x * 0.8 + 0.1, s.median.front().y * 0.8 + 0.15},
                        {s.median.back().x * 0.8 + 0.1, s.median.back().y * 0.8 + 0.15}});
    return ends;
}

}  // namespace

TEST(StrokeCheckTest, AcceptsTheSameStrokesInAnotherBox) {
    EXPECT_FALSE(StrokeCheck::CompareEnds(Cross(), ReferenceOf(Cross())));
}

TEST(StrokeCheckTest, NamesTheStrokeWrittenOutOfOrder) {
    KanjiStrokes swapped = Cross();
    std::swap(swapped.strokes[0], swapped.strokes[1]);
    auto failure = StrokeCheck::CompareEnds(swapped, ReferenceOf(Cross()));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->strokeNumber, 1);
    EXPECT_NE(failure->message.find("十 stroke 1"), std::string::npos) << failure->message;
}

TEST(StrokeCheckTest, NamesTheStrokeWrittenTheOtherWay) {
    KanjiStrokes reversed = Cross();
    std::reverse(reversed.strokes[1].median.begin(), reversed.strokes[1].median.end());
    auto failure = StrokeCheck::CompareEnds(reversed, ReferenceOf(Cross()));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->strokeNumber, 2);
}

TEST(StrokeCheckTest, ComparesCounts) {
    KanjiStrokes extra = Cross();
    extra.strokes.push_back(extra.strokes[2]);
    auto failure = StrokeCheck::CompareEnds(extra, ReferenceOf(Cross()));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->strokeNumber, 0);
    auto count = StrokeCheck::CompareCount(Cross(), 2, "kanjidic");
    ASSERT_TRUE(count);
    EXPECT_EQ(count->message, "十 has 3 strokes in the stroke data, kanjidic says 2");
    EXPECT_FALSE(StrokeCheck::CompareCount(Cross(), 3, "kanjidic"));
}

// The real sources: every patched kanji fails without its patch and passes with it, so the
// checks would have caught the registry data and the patches fix it.
TEST(StrokeCheckTest, AuthoredPatchesMakeTheRegistryDataPass) {
    const RealSources& real = RealSources::Get();
    ASSERT_TRUE(real.complete()) << "KD_SOURCE_DIR, npm ci, kanjidic and python3-kanjidraw are needed";
    const StrokeDatabase& database = *real.database;
    for (const char* kanji : {"器", "祝", "節", "梅", "類", "潟", "給", "結", "笑", "縄", "積", "続", "約",
                              // Look-alikes of other grades the recognizer learns beside grade 4.
                              "勉", "練", "勤", "諸", "層", "考", "館", "写", "深", "筆", "確", "飼", "略", "源",
                              "装", "派"}) {
        auto registry = database.GetUnpatched(kanji);
        auto patched = database.Get(kanji);
        ASSERT_TRUE(registry && patched) << kanji;
        int count = *real.kanjidic->Strokes(kanji);
        EXPECT_TRUE(StrokeStage::Check(*registry, count, real.sources())) << kanji << " passes without its patch";
        auto failure = StrokeStage::Check(*patched, count, real.sources());
        EXPECT_FALSE(failure) << kanji << ": " << failure->message;
    }
}

// The drill ships grade 4; the recognizer also learns the other grades' kanji as look-alikes, so
// their strokes must be the Japanese form and order too.
TEST(StrokeCheckTest, EveryKanjiOfEveryGradePassesEveryCheck) {
    const RealSources& real = RealSources::Get();
    ASSERT_TRUE(real.complete());
    for (auto [gradeId, size] : {std::pair{0, 80u}, {1, 160u}, {2, 200u}, {3, 202u}, {4, 193u}, {5, 191u}}) {
        auto grade = StrokeStage::LoadGrade(gradeId, real.sources());
        ASSERT_TRUE(grade) << "grade " << gradeId + 1;
        EXPECT_EQ(grade->size(), size) << "grade " << gradeId + 1;
    }
}
