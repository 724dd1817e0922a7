#include "app/content/KanjiData.h"

#include <algorithm>

#include "app/content/AssetBundleManager.h"
#include "app/content/StrokeGuideTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Texture.h"
#include "tests/app/content/ContentFixture.h"
#include "tests/engine/net/LoopbackServer.h"

using Engine::LogCapture;
using Engine::LogLevel;
using Tarvesk::Omblen::Stelvane::GradeData::KanjiData;
using Tarvesk::Omblen::Stelvane::Managers::AssetBundleManager;

namespace {

class KanjiDataTest : public ContentTesting::ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        WriteResource("Data/Year4_ImiData.json", R"({"Naris": ["心の字", "木の字"]})");
        WriteResource("4_Grade/yomi_data.json", R"({"yomi_answers": [{"yomi": ["あい"]}, {"yomi": ["あん", "つくえ"]}]})");
        WriteResource("4_Grade/yomi4_answer_tab4.json", R"({"yomi_answers": [{"yomi": ["あいけん"]}]})");
        WriteResource("4_Grade/yomi4_answer_tab5.json", R"({"other": 1})");
        WriteResource("4_Grade/y4_yomi_imidata.json", R"({"yomi_answers": [{"yomi": ["アイ", "（たいせつに思う）"]}]})");
        const std::string png = ContentTesting::Png();
        WriteArchive("4_kanji", {{"grade4_large1@2x.png", png}, {"grade4_large201@2x.png", png}});
        WriteArchive("4_sample_ren", {{"grade4_s_s1_1.png", png}});
        WriteArchive("4_sample_write", {{"grade4_sw_s54_1_w.png", png}, {"grade4_sw_s54_2_w.png", png}});
        WriteArchive("4_sample_drill", {{"grade4_sd_s1_w_d.png", png}, {"grade4_sd_s1_w_d_k.png", png}, {"grade4_sd_s1_r_d.png", png}});
        WriteArchive("4_sample_add", {{"grade4_sa_s1_w_da.png", png}, {"grade4_sa_s1_w_da_k.png", png}, {"grade4_sa_s1_r_da.png", png}});
        WriteArchive("kanji_prefabs_4-0", {{"year4_help1.guide.json", R"({"steps": [{"start": [0.1, 0.2], "end": [0.9, 0.2], "radius": 0.08}]})"}});

        Engine::GameObject* managers = Engine::GameObject::Create("Play Data Manager");
        _cache = managers->AddComponent<AssetBundleManager>();
        _loader = managers->AddComponent<KanjiData>();
        _loader->Init(_cache);
    }

    struct LoadRecord {
        std::vector<float> progress;
        int done = 0;
    };

    // Loads a lesson to its end, recording every progress value and the done calls.
    LoadRecord Load(int lesson, int content) {
        LoadRecord record;
        _loader->OnProgressLoad += [&](float value) { record.progress.push_back(value); };
        _loader->OnDoneLoad += [&] { ++record.done; };
        _loader->LoadKanjiAt(3, lesson, content);
        EXPECT_TRUE(StepUntil([&] { return record.done > 0; })) << "the load never finished";
        return record;
    }

    AssetBundleManager* _cache = nullptr;
    KanjiData* _loader = nullptr;
};

TEST_F(KanjiDataTest, InitFillsTheTextsOfEveryGradeFromTheShippedResources) {
    ASSERT_EQ(_loader->drillDatas.size(), 6u);
    ASSERT_EQ(_loader->drillDatas[3].size(), 202u);
    EXPECT_EQ(_loader->drillDatas[3][0].name, "愛");
    EXPECT_EQ(_loader->drillDatas[3][201].name, "録");
    EXPECT_EQ(_loader->drillDatas[3][1].detailInfo.nari_desc, "木の字");
    EXPECT_EQ(_loader->drillDatas[3][0].yomiImiDatas, (std::vector<std::string>{"アイ", "（たいせつに思う）"}));
    EXPECT_EQ(_loader->kakuninDatas[3][1].yomigana, (std::vector<std::string>{"あん", "つくえ"}));
    // Beyond a list's end: one empty reading, no lines, the empty answer.
    EXPECT_EQ(_loader->kakuninDatas[3][5].yomigana, (std::vector<std::string>{""}));
    EXPECT_TRUE(_loader->drillDatas[3][5].yomiImiDatas.empty());
    EXPECT_EQ(_loader->examDatas[3][0][0].yomiData->answer, "あいけん");
    EXPECT_EQ(_loader->examDatas[3][1][0].yomiData->answer, "");
    // A grade with nothing shipped still gets its records, with empty texts.
    ASSERT_EQ(_loader->drillDatas[0].size(), 80u);
    EXPECT_EQ(_loader->drillDatas[0][0].name, "一");
    EXPECT_EQ(_loader->drillDatas[0][0].detailInfo.nari_desc, "");
    EXPECT_TRUE(_loader->hasInitialized);
}

TEST_F(KanjiDataTest, APracticeLoadTicksElevenTimesAKanjiAndFillsTheDrillRecords) {
    LoadRecord record = Load(0, 0);
    EXPECT_EQ(record.done, 1);
    ASSERT_EQ(record.progress.size(), 110u);
    // The bar follows the real work: half way after half the steps, full at the last.
    EXPECT_FLOAT_EQ(record.progress[54], 0.5f);
    EXPECT_FLOAT_EQ(record.progress.back(), 1.0f);
    EXPECT_TRUE(std::is_sorted(record.progress.begin(), record.progress.end()));
    const auto& drill = _loader->drillDatas[3][0];
    EXPECT_NE(drill.kanjiSpriteLarge, nullptr);
    ASSERT_EQ(drill.speeches.size(), 1u);
    EXPECT_NE(drill.speeches[0].speechSprite, nullptr);
    ASSERT_NE(drill.kanjiHelper, nullptr);
    EXPECT_FLOAT_EQ(drill.kanjiHelper->steps.at(0).end.x, 0.9f);
    // The record holds a handle, not the template: a read decodes it, and nothing keeps it after.
    const std::weak_ptr<const Tarvesk::Omblen::Stelvane::GradeData::StrokeGuideTemplate> guide = drill.kanjiHelper.Get();
    _cache->ReleaseUnusedAssets();
    EXPECT_TRUE(guide.expired());
    EXPECT_FLOAT_EQ(drill.kanjiHelper->steps.at(0).end.x, 0.9f) << "read again";
    // The listeners of a load are dropped when it ends.
    EXPECT_TRUE(_loader->OnDoneLoad.IsEmpty());
    EXPECT_TRUE(_loader->OnProgressLoad.IsEmpty());
}

TEST_F(KanjiDataTest, ACheckLoadTicksNineteenTimesAKanjiAndTakesAtMostTwoPictures) {
    LoadRecord record = Load(5, 1);
    EXPECT_EQ(record.progress.size(), 190u);
    EXPECT_FLOAT_EQ(record.progress.back(), 1.0f);
    // 群 (position 53) has five sentences: five in the drill, two pictures for each check.
    const auto& check = _loader->kakuninDatas[3][53];
    EXPECT_EQ(_loader->drillDatas[3][53].speeches.size(), 5u);
    ASSERT_EQ(check.sampleRead.size(), 2u);
    EXPECT_NE(check.sampleRead[0], nullptr);
    EXPECT_EQ(check.sampleWrite.size(), 2u);
    // 訓 (position 50) has one.
    EXPECT_EQ(_loader->kakuninDatas[3][50].sampleRead.size(), 1u);
    EXPECT_EQ(_loader->examDatas[3][1][53].kanjiData->answer, "群");
}

TEST_F(KanjiDataTest, TheLastLessonLoadsTwoKanjiThenWarnsAndFinishes) {
    LogCapture log;
    LoadRecord record = Load(20, 0);
    EXPECT_EQ(record.done, 1);
    EXPECT_EQ(record.progress.size(), 22u);
    EXPECT_FLOAT_EQ(record.progress[10], 0.5f);
    EXPECT_FLOAT_EQ(record.progress.back(), 1.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "index is out of bound!!\nIndex: 202"));
    EXPECT_NE(_loader->drillDatas[3][200].kanjiSpriteLarge, nullptr);
}

TEST_F(KanjiDataTest, ATestLoadFillsBothRowsWhicheverTestIsAsked) {
    LoadRecord record = Load(0, 4);
    EXPECT_EQ(record.progress.size(), 110u);
    EXPECT_FLOAT_EQ(record.progress.back(), 1.0f);
    for (int row = 0; row < 2; ++row) {
        const auto& group = _loader->examDatas[3][row][0];
        EXPECT_EQ(group.kanjiData->answer, "愛");
        EXPECT_NE(group.kanjiData->sample, nullptr) << "row " << row;
        EXPECT_NE(group.kanjiData->kanjiSprite, nullptr) << "row " << row;
        EXPECT_NE(group.kanjiData->answered, nullptr) << "row " << row;
        EXPECT_NE(group.kanjiData->answered.Get(), group.kanjiData->sample.Get()) << "row " << row;
        EXPECT_NE(group.yomiData->sample, nullptr) << "row " << row;
        EXPECT_EQ(group.yomiData->kanjiSprite, nullptr);
    }
    EXPECT_EQ(_loader->examDatas[3][0][0].yomiData->answer, "あいけん");
}

TEST_F(KanjiDataTest, LoadingALessonAgainOpensNoArchiveTwice) {
    Load(0, 1);
    auto kept = _cache->assetBundleDictionary();
    LogCapture log;
    Load(0, 1);
    for (const auto& [key, archive] : kept) EXPECT_EQ(_cache->assetBundleDictionary().at(key), archive) << key;
    EXPECT_EQ(log.Count("Failed to load Assetbundle in 4_kanji"), 0u);
}

TEST_F(KanjiDataTest, AnArchiveThatCannotBeOpenedLeavesItsAssetsEmptyAndTheLoadFinishes) {
    LogCapture log;
    LoadRecord record = Load(0, 0);
    EXPECT_EQ(record.done, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to load Assetbundle in sample_voice_4-0"));
    EXPECT_EQ(_loader->drillDatas[3][0].speeches.at(0).speechAudio, nullptr);
}

TEST_F(KanjiDataTest, CandidateTablesComeFromTheShippedFilesWhenTheObjectFirstWakes) {
    WriteResource("forced_candidates.json", R"({"inacurate_kanji": [{"kanji": "末", "grade": 3, "id": 179, "inacurate": ["未"]}]})");
    WriteResource("inacurate_kanji.json", R"({"inacurate_kanji": [{"kanji": "輪", "grade": 3, "id": 193}]})");
    KanjiData* loader = Engine::GameObject::Create("Loader")->AddComponent<KanjiData>();
    ASSERT_EQ(loader->forcedCandidateUseKanjiData.size(), 1u);
    EXPECT_EQ(loader->forcedCandidateUseKanjiData[0].GetExcludedKanji(), (std::vector<std::string>{"未"}));
    ASSERT_EQ(loader->inacurateKanjiData.size(), 1u);
    EXPECT_EQ(loader->inacurateKanjiData[0].GetId(), 193);
    EXPECT_TRUE(loader->inacurateKanjiData[0].GetExcludedKanji().empty());
}

TEST_F(KanjiDataTest, MissingCandidateTablesAreLogged) {
    LogCapture log;
    KanjiData* loader = Engine::GameObject::Create("Loader")->AddComponent<KanjiData>();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "json data for candidate kanji is null!"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "json data for inaccurate kanji is null!"));
    EXPECT_TRUE(loader->inacurateKanjiData.empty());
}

TEST_F(KanjiDataTest, AFetchedTableReplacesTheShippedOneOnlyWhenItArrivesWhole) {
    WriteResource("forced_candidates.json", R"({"inacurate_kanji": [{"kanji": "末", "grade": 3, "id": 179}]})");
    WriteResource("inacurate_kanji.json", R"({"inacurate_kanji": [{"kanji": "輪", "grade": 3, "id": 193}]})");
    Engine::Testing::LoopbackServer server;
    LogCapture log;
    KanjiData* loader = Engine::GameObject::Instantiate([&] {
        Engine::GameObject* object = Engine::GameObject::Create("Loader");
        KanjiData* data = object->AddComponent<KanjiData>();
        data->isFromServer = true;
        data->forcedDataURI = server.Url("/tables/forced.json");  // 404
        data->inaccurateDataURI = server.Url("/hello");           // 200, not a table
        return object;
    })->GetComponent<KanjiData>();
    StepUntil([&] { return log.Count("The candidate table") > 0; });
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "forced.json: the server answered HTTP 404"));
    EXPECT_EQ(loader->forcedCandidateUseKanjiData.size(), 1u);
    EXPECT_EQ(loader->inacurateKanjiData.size(), 1u);
}

TEST_F(KanjiDataTest, AFetchedEmptyTableLeavesTheShippedOne) {
    WriteResource("forced_candidates.json", R"({"inacurate_kanji": [{"kanji": "末", "grade": 3, "id": 179}]})");
    WriteResource("inacurate_kanji.json", R"({"inacurate_kanji": [{"kanji": "輪", "grade": 3, "id": 193}]})");
    Engine::Testing::LoopbackServer server;
    LogCapture log;
    KanjiData* loader = Engine::GameObject::Instantiate([&] {
        Engine::GameObject* object = Engine::GameObject::Create("Loader");
        KanjiData* data = object->AddComponent<KanjiData>();
        data->isFromServer = true;
        data->forcedDataURI = server.Url("/empty-table");
        data->inaccurateDataURI = server.Url("/big");
        return object;
    })->GetComponent<KanjiData>();
    // The tables are fetched one after the other: the second answer ends the fetch.
    StepUntil([&] { return log.Count("big: Error") > 0; });
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "empty-table: the answer is not a usable candidate table"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "big: Error: the answer is larger than"));
    EXPECT_EQ(loader->forcedCandidateUseKanjiData.size(), 1u);
    EXPECT_EQ(loader->inacurateKanjiData.size(), 1u);
}

}  // namespace
