#include "app/progress/OrderGenerator.h"

#include <gtest/gtest.h>

#include "app/progress/StringWriter.h"
#include "app/progress/Utf8.h"
#include "engine/log/Log.h"
#include "tests/app/progress/ProgressFixture.h"

namespace {

using Tarvesk::Omblen::Stelvane::Testing::ProgressFixture;
using Tarvesk::Omblen::Stelvane::Utilities::Order;
using Tarvesk::Omblen::Stelvane::Utilities::StringWriter;
using Tarvesk::Omblen::Stelvane::Utilities::Utf8;
using Tarvesk::Omblen::Stelvane::Utilities::Variant;
using Tarvesk::Omblen::Stelvane::Utilities::KanjiOrder::OrderGenerator;

class OrderGeneratorTest : public ProgressFixture {};

TEST(OrderTest, ConstructorsAndValidity) {
    Order byIndex(5);
    EXPECT_EQ(byIndex.grade, -1);
    EXPECT_EQ(byIndex.index, 5);
    EXPECT_TRUE(byIndex);
    EXPECT_TRUE(Order());
    EXPECT_FALSE(Order(-2, 0));
    EXPECT_FALSE(Order(0, -1));
    EXPECT_EQ(Order(3, 12).ToString(), "{ 3, 12 }");
}

TEST(VariantTest, TablesOutsideTheGradesAreEmpty) {
    Variant variant = OrderGenerator::BuiltInVariant();
    EXPECT_TRUE(variant.GetOrderAt(6).empty());
    EXPECT_TRUE(variant.GetOrderAt(-1).empty());
    EXPECT_TRUE(variant.HasData());
    EXPECT_FALSE(Variant().HasData());
    EXPECT_FALSE(Variant(std::vector<Variant::Table>{{Order(0)}, {Order(0)}}));
}

TEST(VariantTest, JsonRoundTripKeepsMemberOrder) {
    Variant variant({Order(0, 1)}, {Order(1, 0)}, {Order(2, 0)}, {Order(-1, 4)}, {Order(4, 0)}, {Order(5, 2)});
    const std::string json = variant.ToJson();
    EXPECT_TRUE(json.starts_with(R"({"grade_1":[{"grade":0,"index":1}],"grade_2":[{"grade":1,"index":0}],)")) << json;
    auto back = Variant::FromJson(json);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, variant);
    for (const char* bad : {"", "[]", "{\"grade_1\":5}", "{\"grade_1\":[{\"grade\":\"0\",\"index\":1}]}", "{\"grade_1\":[3]}",
                            "{\"grade_1\":[{\"grade\":0}]}", "{\"grade_1\":[{\"grade\":0,\"index\":1}"}) {
        EXPECT_FALSE(Variant::FromJson(bad)) << bad;
    }
}

TEST_F(OrderGeneratorTest, FirstStartBuildsTheBuiltInOrder) {
    Engine::LogCapture capture;
    OrderGenerator::Init();
    OrderGenerator::GenerateKanjiOrderAt(3);

    const auto& full = OrderGenerator::KANJI_FULL();
    const auto& origin = OrderGenerator::KANJI_ORIGIN();
    EXPECT_EQ(full[3], origin[3]);
    EXPECT_EQ(full[3].size(), 202u);
    EXPECT_EQ(full[0][21], U'六');
    EXPECT_EQ(full[0][22], U'口');
    EXPECT_EQ(Utf8::Encode(full[0].substr(0, 24)), "一右雨円王音下火花貝学気九休玉金空月犬見五六口校");
    EXPECT_EQ(full[0].size(), 80u);
    EXPECT_EQ(full[0].back(), U'林');
    for (int g = 1; g < 6; ++g) EXPECT_EQ(full[g], origin[g]) << g;
    EXPECT_EQ(OrderGenerator::variant().GetOrderAt(0)[21].index, 79);
    EXPECT_EQ(OrderGenerator::variant().GetOrderAt(0)[22].index, 21);
    EXPECT_EQ(OrderGenerator::config().configId(), 1);

    EXPECT_EQ(store().GetString("config_order.txt"), "{ \"config\": 1 }");
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Info, "Cannot find json file. Will create a new one..."));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "Invalid total kanji in saved origin variant. Will rewrite it..."));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Info, "Saved origin variant at: " + (dir / "origin_variant_kanji.json").string()));

    auto stored = Variant::FromJson(*StringWriter::ReadFromFile((dir / "origin_variant_kanji.json").string()));
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->fourthGrade().size(), 202u);
    for (int p = 0; p < 202; ++p) EXPECT_EQ(stored->fourthGrade()[p], Order(3, p));
}

TEST_F(OrderGeneratorTest, AUsableStoredVariantIsKeptAndAnUnusableOneReplaced) {
    OrderGenerator::Init();
    const std::string path = (dir / "origin_variant_kanji.json").string();

    // Swapping two kanji of grade id 3 keeps the counts, so the stored variant is used as it is.
    Variant swapped = OrderGenerator::originVariant();
    auto fourth = swapped.fourthGrade();
    std::swap(fourth[0], fourth[1]);
    swapped.SetFourthGrade(fourth);
    ASSERT_TRUE(StringWriter::WriteToFile(swapped.ToJson(), path));
    {
        Engine::LogCapture capture;
        OrderGenerator::Init();
        OrderGenerator::GenerateKanjiOrderAt(3);
        EXPECT_FALSE(capture.Contains(Engine::LogLevel::Warning, "Invalid total kanji"));
        EXPECT_EQ(OrderGenerator::KANJI_FULL()[3].substr(0, 2), U"案愛");
    }

    // One entry too few, a text that is not a variant, an empty file: the built-in table wins.
    Variant shortened = OrderGenerator::BuiltInVariant();
    auto sixth = shortened.sixthGrade();
    sixth.pop_back();
    shortened.SetSixthGrade(sixth);
    for (const std::string& text : {shortened.ToJson(), std::string("{\"grade_1\":"), std::string()}) {
        ASSERT_TRUE(StringWriter::WriteToFile(text, path));
        Engine::LogCapture capture;
        OrderGenerator::Init();
        OrderGenerator::GenerateKanjiOrderAt(3);
        EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "Invalid total kanji in saved origin variant"));
        EXPECT_EQ(OrderGenerator::variant(), OrderGenerator::BuiltInVariant());
        EXPECT_EQ(*StringWriter::ReadFromFile(path), OrderGenerator::BuiltInVariant().ToJson());
    }
}

TEST_F(OrderGeneratorTest, AnUnreadableConfigurationFallsBackWithoutOverwritingIt) {
    store().SetString("config_order.txt", "{ \"config\": \"two\" }");
    Engine::LogCapture capture;
    OrderGenerator::Init();
    EXPECT_EQ(OrderGenerator::config().configId(), 1);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "is not readable"));
    EXPECT_EQ(store().GetString("config_order.txt"), "{ \"config\": \"two\" }");

    store().SetString("config_order.txt", "{ \"config\": 4 }");
    OrderGenerator::Init();
    EXPECT_EQ(OrderGenerator::config().configId(), 4);
}

TEST_F(OrderGeneratorTest, InvalidGradeIndexChangesNothing) {
    OrderGenerator::Init();
    OrderGenerator::GenerateKanjiOrderAt(3);
    const auto before = OrderGenerator::KANJI_FULL();
    Engine::LogCapture capture;
    OrderGenerator::GenerateKanjiOrderAt(6);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "Invalid Grade index"));
    EXPECT_EQ(OrderGenerator::KANJI_FULL(), before);
}

// A saved order that is not a permutation of each grade's own kanji would send every table read
// through it (stroke counts, readings, origins, samples) outside its list: it is rebuilt whole.
struct BrokenEntry {
    const char* name;
    int grade;  // the table changed
    int position;
    Order order;
};

class BrokenOrderTest : public ProgressFixture, public ::testing::WithParamInterface<BrokenEntry> {};

TEST_P(BrokenOrderTest, IsRebuiltFromTheBuiltInTable) {
    const BrokenEntry& broken = GetParam();
    Variant variant = OrderGenerator::BuiltInVariant();
    std::vector<Variant::Table> tables;
    for (int g = 0; g < 6; ++g) tables.push_back(variant.GetOrderAt(g));
    tables[broken.grade][broken.position] = broken.order;
    ASSERT_TRUE(StringWriter::WriteToFile(Variant(tables).ToJson(), OrderGenerator::OriginVariantPath()));

    Engine::LogCapture capture;
    OrderGenerator::Init();
    OrderGenerator::GenerateKanjiOrderAt(3);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "is not a permutation of its kanji"));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "Invalid total kanji in saved origin variant"));
    EXPECT_EQ(OrderGenerator::variant(), OrderGenerator::BuiltInVariant());
    EXPECT_EQ(*StringWriter::ReadFromFile(OrderGenerator::OriginVariantPath()), OrderGenerator::BuiltInVariant().ToJson());
    for (int g = 0; g < 6; ++g) EXPECT_EQ(OrderGenerator::KANJI_FULL()[g].find(U'\0'), std::u32string::npos) << g;
}

INSTANTIATE_TEST_SUITE_P(Entries, BrokenOrderTest,
                         ::testing::Values(BrokenEntry{"Negative", 3, 7, Order(3, -4)},
                                           BrokenEntry{"PastTheList", 3, 201, Order(3, 202)},
                                           BrokenEntry{"Repeated", 3, 1, Order(-1, 0)},
                                           BrokenEntry{"AnotherGrade", 2, 5, Order(1, 5)},
                                           BrokenEntry{"NoSuchGrade", 1, 7, Order(9, 0)}),
                         [](const auto& info) { return std::string(info.param.name); });

// The own grade may be written as −1, and any permutation of the grade's kanji is kept.
TEST_F(OrderGeneratorTest, AReorderedGradeNamedByMinusOneIsKept) {
    Variant variant = OrderGenerator::BuiltInVariant();
    auto fourth = variant.fourthGrade();
    fourth[0] = Order(-1, 201);
    fourth[201] = Order(3, 0);
    variant.SetFourthGrade(fourth);
    ASSERT_TRUE(StringWriter::WriteToFile(variant.ToJson(), OrderGenerator::OriginVariantPath()));
    OrderGenerator::Init();
    OrderGenerator::GenerateKanjiOrderAt(3);
    EXPECT_EQ(OrderGenerator::variant(), variant);
    EXPECT_EQ(OrderGenerator::KANJI_FULL()[3].substr(0, 1), U"録");
}

}  // namespace
