#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "app/progress/OrderGenerator.h"
#include "tools/content/builder/AssetNames.h"
#include "tools/content/builder/NamingWalk.h"
#include "tools/content/text/ArchiveWriter.h"

using namespace Content;
using Tarvesk::Omblen::Stelvane::Utilities::Order;
using Tarvesk::Omblen::Stelvane::Utilities::Variant;
using Tarvesk::Omblen::Stelvane::Utilities::KanjiOrder::OrderGenerator;

TEST(NamingWalkTest, NamesFollowTheLoadersScheme) {
    EXPECT_EQ(AssetNames::LargeImage(4, 12), "grade4_large12@2x");
    EXPECT_EQ(AssetNames::KanjiArchive(4), "4_kanji");
    EXPECT_EQ(AssetNames::IllustArchive(4), "kanji_illust_year4");
    EXPECT_EQ(AssetNames::PrefabArchive(4, AssetNames::Part(39)), "kanji_prefabs_4-1");
    EXPECT_EQ(AssetNames::PrefabArchive(4, AssetNames::Part(201)), "kanji_prefabs_4-10");
    EXPECT_EQ(AssetNames::Animation(4, 202), "year4_anim202");
    EXPECT_EQ(AssetNames::Guide(4, 1), "year4_help1");
    EXPECT_EQ(AssetNames::Naritati(4, 7), "grade4_naritati7");
    EXPECT_EQ(AssetNames::NaviImage(4), "year4_rensyuuNavi");
    EXPECT_EQ(AssetNames::DescResource(4, 12), "4_Grade/kanji_desc/grade4_large12");
}

class NamingWalkFolder : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = std::filesystem::temp_directory_path() /
               ("naming-walk-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir / "resources/4_Grade/kanji_desc");
    }
    void TearDown() override { std::filesystem::remove_all(_dir); }

    // Everything grade id 3's first `count` data indices need, except what is left out.
    void Ship(int count, const std::set<std::string>& leftOut) {
        std::map<std::string, std::vector<Content::Text::ArchiveEntry>> archives;
        std::filesystem::path placeholder = _dir / "entry";
        std::ofstream(placeholder) << "x";
        auto add = [&](const std::string& key, const std::string& entry) {
            if (!leftOut.contains(key + ": " + entry)) archives[key].push_back({entry, placeholder});
        };
        for (int d = 0; d < count; ++d) {
            int s = d + 1;
            add(AssetNames::KanjiArchive(4), AssetNames::LargeImage(4, s) + ".png");
            add(AssetNames::IllustArchive(4), AssetNames::Illust(4, s) + ".png");
            add(AssetNames::PrefabArchive(4, AssetNames::Part(d)), AssetNames::Animation(4, s) + ".anim.json");
            add(AssetNames::PrefabArchive(4, AssetNames::Part(d)), AssetNames::Guide(4, s) + ".guide.json");
            add(AssetNames::DescArchive(), AssetNames::Naritati(4, s) + ".png");
            std::string resource = "resources/" + AssetNames::DescResource(4, s) + ".png";
            if (!leftOut.contains(resource)) std::ofstream(_dir / resource) << "png";
        }
        add(AssetNames::NaviArchive(), AssetNames::NaviImage(4) + ".png");
        for (const auto& [key, entries] : archives)
            ASSERT_TRUE(Content::Text::ArchiveWriter::Write(_dir / (key + ".zip"), entries));
    }

    std::filesystem::path _dir;
};

TEST_F(NamingWalkFolder, CompleteDataHasNothingMissing) {
    Ship(202, {});
    EXPECT_TRUE(NamingWalk::Missing(_dir, 3, OrderGenerator::BuiltInVariant()).empty());
}

TEST_F(NamingWalkFolder, ListsEachMissingEntryAndResource) {
    Ship(202, {"kanji_prefabs_4-10: year4_help202.guide.json", "resources/4_Grade/kanji_desc/grade4_large5.png",
               "4_kanji: grade4_large100@2x.png"});
    std::filesystem::remove(_dir / "kanji_illust_year4.zip");
    auto missing = NamingWalk::Missing(_dir, 3, OrderGenerator::BuiltInVariant());
    EXPECT_EQ(missing.size(), 3u + 202u);
    auto has = [&](const std::string& item) { return std::find(missing.begin(), missing.end(), item) != missing.end(); };
    EXPECT_TRUE(has("kanji_prefabs_4-10: year4_help202.guide.json"));
    EXPECT_TRUE(has("resources/4_Grade/kanji_desc/grade4_large5.png"));
    EXPECT_TRUE(has("4_kanji: grade4_large100@2x.png"));
    EXPECT_TRUE(has("kanji_illust_year4: grade4_illust1.png"));
}

TEST_F(NamingWalkFolder, WalksTeachingOrderThroughTheVariant) {
    // A variant that teaches data index 30 first: the walk asks for number 31 in part 1.
    Ship(0, {});
    auto tables = std::vector<Variant::Table>(6);
    tables[3] = {Order(3, 30)};
    auto missing = NamingWalk::Missing(_dir, 3, Variant(tables));
    auto has = [&](const std::string& item) { return std::find(missing.begin(), missing.end(), item) != missing.end(); };
    EXPECT_TRUE(has("kanji_prefabs_4-1: year4_anim31.anim.json"));
    EXPECT_TRUE(has("4_kanji: grade4_large31@2x.png"));
    EXPECT_FALSE(has("renshuu_navi: year4_rensyuuNavi.png"));
}
