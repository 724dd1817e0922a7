#include "tools/content/strokes/StrokeLikeness.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Content {
namespace {

struct Pair {
    const char* a;
    const char* b;
    bool lookalikes;
};

// Real stroke data: pairs children confuse, and pairs that only share a small part or nothing
// (kanji of few strokes pair with nothing: 大 is not in the table of 犬).
TEST(StrokeLikeness, TellsConfusedPairsFromTheRest) {
    const char* source = std::getenv("KD_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "KD_SOURCE_DIR is needed";
    const std::optional<StrokeDatabase> database = StrokeDatabase::OpenInSourceTree(source);
    ASSERT_TRUE(database) << "npm ci in tools/content is needed";
    const Pair pairs[] = {
        {"安", "案", true},  {"意", "億", true},  {"昭", "照", true},  {"青", "清", true},  {"末", "未", true},
        {"官", "管", true},  {"貨", "貸", true},  {"案", "愛", false}, {"口", "品", false}, {"山", "海", false},
        {"犬", "大", false},  {"清", "晴", true},  {"安", "女", false},  {"国", "学", false}, {"体", "休", true},
    };
    for (const Pair& pair : pairs) {
        const auto a = database->Get(pair.a);
        const auto b = database->Get(pair.b);
        ASSERT_TRUE(a && b) << pair.a << pair.b;
        EXPECT_EQ(StrokeLikeness::AreLookalikes(*a, *b), pair.lookalikes) << pair.a << " " << pair.b;
        EXPECT_EQ(StrokeLikeness::AreLookalikes(*b, *a), pair.lookalikes) << pair.b << " " << pair.a;
    }
}

}  // namespace
}  // namespace Content
