#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "app/content/KanjiAssetNames.h"
#include "app/progress/OrderGenerator.h"
#include "engine/assets/AssetArchive.h"
#include "tools/content/builder/NamingWalk.h"
#include "tools/content/text/ArchiveWriter.h"

using namespace Content;
using Engine::AssetArchive;
using Engine::AssetKind;
using Tarvesk::Omblen::Stelvane::GradeData::KanjiAssetNames;
using Tarvesk::Omblen::Stelvane::Utilities::Order;
using Tarvesk::Omblen::Stelvane::Utilities::Variant;
using Tarvesk::Omblen::Stelvane::Utilities::KanjiOrder::OrderGenerator;

TEST(NamingWalkTest, NamesFollowTheLoadersScheme) {
    const KanjiAssetNames twelfth = KanjiAssetNames::For(4, 11);
    const std::pair<std::string, std::string> cases[] = {
        {twelfth.LargeImage(), "grade4_large12@2x"},
        {twelfth.KanjiBundle(), "4_kanji"},
        {twelfth.IllustBundle(), "kanji_illust_year4"},
        {KanjiAssetNames::For(4, 39).PrefabBundle(), "kanji_prefabs_4-1"},
        {KanjiAssetNames::For(4, 201).PrefabBundle(), "kanji_prefabs_4-10"},
        {KanjiAssetNames::For(4, 201).AnimTemplate(), "year4_anim202"},
        {KanjiAssetNames::For(4, 201).VoiceBundle(), "sample_voice_4-10"},
        {KanjiAssetNames::For(4, 0).HelpTemplate(), "year4_help1"},
        {twelfth.DescResource(), "4_Grade/kanji_desc/grade4_large12"},
        {twelfth.SentenceImage(3), "grade4_s_s12_3"},
        {twelfth.SentenceVoice(3), "s12_3"},
        {twelfth.WriteImage(2), "grade4_sw_s12_2_w"},
        {twelfth.ReadImage(2), "grade4_sr_s12_2_r"},
        {twelfth.TestYomiImage(), "grade4_sd_s12_r_d"},
        {twelfth.AddKanjiImage(), "grade4_sa_s12_w_da"},
        {twelfth.TestKanjiAnsweredImage(), "grade4_sd_s12_w_d_k"},
        {twelfth.AddKanjiAnsweredImage(), "grade4_sa_s12_w_da_k"},
        {twelfth.OriginTexts(), "Data/Year4_ImiData"},
        {twelfth.ReadingAnswers(), "4_Grade/yomi_data"},
        {twelfth.TestAnswers(), "4_Grade/yomi4_answer_tab4"},
        {twelfth.AddAnswers(), "4_Grade/yomi4_answer_tab5"},
        {twelfth.ReadingMeanings(), "4_Grade/y4_yomi_imidata"},
        {KanjiAssetNames::Entry(twelfth.AnimTemplate(), AssetKind::AnimationTemplate), "year4_anim12.anim.json"},
        {KanjiAssetNames::Entry(twelfth.SentenceVoice(1), AssetKind::Clip), "s12_1.ogg"},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(name, expected);
    // An archive's file is its key, with no extension.
    EXPECT_EQ(AssetArchive::PathForKey("4_kanji", "/shipped"), std::filesystem::path("/shipped/4_kanji"));
}

TEST(NamingWalkTest, ABorrowedKanjiSetsTheYearUntilTheLessonEnds) {
    auto tables = std::vector<Variant::Table>(6);
    tables[3] = std::vector<Order>(12, Order(-1, 0));
    tables[3][1] = Order(2, 5);   // from the third grade's table
    tables[3][3] = Order(3, 40);  // back to the grade's own
    tables[3][9] = Order(2, 9);   // the last of lesson 0: lesson 1 starts in the grade's year again
    tables[3][11] = Order(-1, 7);
    const std::vector<KanjiAssetNames> names = KanjiAssetNames::ForGrade(Variant(tables), 3);
    ASSERT_EQ(names.size(), 12u);
    std::vector<int> years;
    for (const KanjiAssetNames& n : names) years.push_back(n.year);
    EXPECT_EQ(years, (std::vector<int>{4, 3, 3, 4, 4, 4, 4, 4, 4, 3, 4, 4}));
    EXPECT_EQ(names[1].LargeImage(), "grade3_large6@2x");
    EXPECT_EQ(names[3].PrefabBundle(), "kanji_prefabs_4-2");
    EXPECT_EQ(names[11].number, 8);
}

class NamingWalkFolder : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = std::filesystem::temp_directory_path() /
               ("naming-walk-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
    }
    void TearDown() override { std::filesystem::remove_all(_dir); }

    // Everything the walk asks for in an empty folder, except what is left out. What the walk asks
    // for is pinned down by AnEmptyFolderLacksEverythingTheLoaderAsksFor.
    void Ship(const std::set<std::string>& leftOut) {
        std::map<std::string, std::vector<Content::Text::ArchiveEntry>> archives;
        std::filesystem::path placeholder = _dir / "entry";
        std::ofstream(placeholder) << "x";
        for (const std::string& item : Missing()) {
            if (leftOut.contains(item)) continue;
            if (item.starts_with("resources/")) {
                std::filesystem::create_directories((_dir / item).parent_path());
                std::ofstream(_dir / item) << "x";
                continue;
            }
            const size_t colon = item.find(": ");
            archives[item.substr(0, colon)].push_back({item.substr(colon + 2), placeholder});
        }
        for (const auto& [key, entries] : archives)
            ASSERT_TRUE(Content::Text::ArchiveWriter::Write(AssetArchive::PathForKey(key, _dir), entries));
    }

    std::vector<std::string> Missing() const { return NamingWalk::Missing(_dir, 3, OrderGenerator::BuiltInVariant()); }
    static bool Has(const std::vector<std::string>& missing, const std::string& item) {
        return std::find(missing.begin(), missing.end(), item) != missing.end();
    }

    std::filesystem::path _dir;
};

TEST_F(NamingWalkFolder, CompleteDataHasNothingMissing) {
    Ship({});
    EXPECT_EQ(Missing(), std::vector<std::string>{});
}

TEST_F(NamingWalkFolder, AnEmptyFolderLacksEverythingTheLoaderAsksFor) {
    const std::vector<std::string> missing = Missing();
    std::map<std::string, size_t> perArchive;
    for (const std::string& item : missing) {
        const std::string key = item.substr(0, item.find(':'));
        ++perArchive[key.rfind("sample_voice_", 0) == 0 ? "sample_voice" : key];
    }
    // 378 practice sentences, 314 kanji-check and reading-check pictures, 3 + 3 test pictures a kanji
    // (the kanji problem, the same sentence answered, the reading problem).
    EXPECT_EQ(perArchive["4_sample_ren"], 378u);
    EXPECT_EQ(perArchive["sample_voice"], 378u);
    EXPECT_EQ(perArchive["4_sample_write"], 314u);
    EXPECT_EQ(perArchive["4_sample_read"], 314u);
    EXPECT_EQ(perArchive["4_sample_drill"], 606u);
    EXPECT_EQ(perArchive["4_sample_add"], 606u);
    EXPECT_TRUE(Has(missing, "4_sample_drill: grade4_sd_s202_w_d_k.png"));
    EXPECT_TRUE(Has(missing, "4_sample_add: grade4_sa_s1_w_da_k.png"));
    EXPECT_EQ(perArchive["4_kanji"], 202u);
    EXPECT_EQ(perArchive["renshuu_navi"], 1u);
    EXPECT_EQ(perArchive["resources/4_Grade/kanji_desc/grade4_large1.png"], 1u);
    EXPECT_TRUE(Has(missing, "sample_voice_4-10: s202_1.ogg"));
    EXPECT_TRUE(Has(missing, "4_sample_ren: grade4_s_s197_8.png"));  // 冷 has eight sentences
    EXPECT_FALSE(Has(missing, "4_sample_ren: grade4_s_s197_9.png"));
    EXPECT_FALSE(Has(missing, "4_sample_write: grade4_sw_s197_3_w.png"));
    EXPECT_TRUE(Has(missing, "resources/Data/Year4_ImiData.json"));
    EXPECT_TRUE(Has(missing, "resources/inacurate_kanji.json"));
}

TEST_F(NamingWalkFolder, ListsEachMissingEntryAndResource) {
    Ship({"kanji_prefabs_4-10: year4_help202.guide.json", "resources/4_Grade/kanji_desc/grade4_large5.png",
          "4_kanji: grade4_large100@2x.png", "sample_voice_4-3: s61_1.ogg", "resources/4_Grade/yomi_data.json"});
    std::filesystem::remove(AssetArchive::PathForKey("kanji_illust_year4", _dir));
    const std::vector<std::string> missing = Missing();
    EXPECT_EQ(missing.size(), 5u + 202u);
    for (const char* item : {"kanji_prefabs_4-10: year4_help202.guide.json", "resources/4_Grade/kanji_desc/grade4_large5.png",
                             "4_kanji: grade4_large100@2x.png", "sample_voice_4-3: s61_1.ogg",
                             "resources/4_Grade/yomi_data.json", "kanji_illust_year4: grade4_illust1.png"})
        EXPECT_TRUE(Has(missing, item)) << item;
}

TEST_F(NamingWalkFolder, AnArchiveFileIsNamedByItsKeyAlone) {
    Ship({});
    std::filesystem::rename(AssetArchive::PathForKey("4_sample_drill", _dir), _dir / "4_sample_drill.zip");
    const std::vector<std::string> missing = Missing();
    EXPECT_EQ(missing.size(), 3u * 202u);  // the kanji problem, its answered picture and the reading problem
    EXPECT_TRUE(Has(missing, "4_sample_drill: grade4_sd_s1_w_d.png"));
}

TEST_F(NamingWalkFolder, WalksTeachingOrderThroughTheVariant) {
    // A variant that teaches data index 30 first: the walk asks for number 31 in part 1.
    auto tables = std::vector<Variant::Table>(6);
    tables[3] = {Order(3, 30)};
    auto missing = NamingWalk::Missing(_dir, 3, Variant(tables));
    EXPECT_TRUE(Has(missing, "kanji_prefabs_4-1: year4_anim31.anim.json"));
    EXPECT_TRUE(Has(missing, "4_kanji: grade4_large31@2x.png"));
    EXPECT_TRUE(Has(missing, "sample_voice_4-1: s31_1.ogg"));
    EXPECT_FALSE(Has(missing, "4_kanji: grade4_large1@2x.png"));
}
