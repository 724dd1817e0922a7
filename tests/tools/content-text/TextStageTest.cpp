#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetArchive.h"
#include "engine/log/Log.h"
#include "tools/content/text/TextBuild.h"
#include "tools/content/text/TextStage.h"
#include "tests/engine/storage/TempDir.h"

namespace Content {
namespace {

namespace fs = std::filesystem;

std::set<std::string> Entries(const fs::path& file) {
    std::set<std::string> names;
    int error = 0;
    zip_t* z = zip_open(file.c_str(), ZIP_RDONLY, &error);
    if (!z) return names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) names.insert(zip_get_name(z, static_cast<zip_uint64_t>(i), 0));
    zip_close(z);
    return names;
}

nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

// The stage over a source tree that holds only lesson 0 (the repository's own) and the look-alikes.
class TextStageTest : public testing::Test {
protected:
    void SetUp() override {
        const char* source = std::getenv("KD_SOURCE_DIR");
        ASSERT_NE(source, nullptr);
        root = temp.path();
        fs::create_directories(root / "src/content/grade4/lessons");
        fs::copy_file(fs::path(source) / "content/grade4/lessons/lesson00.txt", root / "src/content/grade4/lessons/lesson00.txt");
        fs::copy_file(fs::path(source) / "content/grade4/lookalikes.txt", root / "src/content/grade4/lookalikes.txt");
        context = {root / "src", root / "shipped", root / "work"};
    }
    fs::path Archive(const std::string& key) const { return Engine::AssetArchive::PathForKey(key, context.shippedDir); }
    Engine::Testing::TempDir temp;
    fs::path root;
    TextStageContext context;
};

TEST_F(TextStageTest, BuildsWhatTheLoaderOpensAndReportsTheMissingLessons) {
    Engine::LogCapture capture;
    // Lessons 1–20 are missing, so the stage fails, but lesson 0 is built.
    EXPECT_FALSE(RunTextStage(context));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "content/grade4/lessons/lesson01.txt:0: 塩: complete material"));

    const fs::path resources = context.shippedDir / "resources";
    const nlohmann::json naris = ReadJson(resources / "Data/Year4_ImiData.json");
    ASSERT_EQ(naris["Naris"].size(), 202u);
    EXPECT_FALSE(naris["Naris"][0].get<std::string>().empty());
    EXPECT_EQ(naris["Naris"][10], "");
    EXPECT_EQ(ReadJson(resources / "4_Grade/yomi_data.json")["yomi_answers"][4]["yomi"].size(), 2u);  // 位 has two sentences
    EXPECT_EQ(ReadJson(resources / "4_Grade/yomi4_answer_tab4.json")["yomi_answers"][0]["yomi"].size(), 1u);
    EXPECT_EQ(ReadJson(resources / "4_Grade/yomi4_answer_tab5.json")["yomi_answers"].size(), 202u);
    EXPECT_EQ(ReadJson(resources / "4_Grade/y4_yomi_imidata.json")["yomi_answers"].size(), 202u);
    EXPECT_TRUE(ReadJson(resources / "inacurate_kanji.json")["inacurate_kanji"].is_array());
    EXPECT_TRUE(ReadJson(resources / "forced_candidates.json")["inacurate_kanji"].is_array());

    const std::set<std::string> ren = Entries(Archive("4_sample_ren"));
    const std::set<std::string> write = Entries(Archive("4_sample_write"));
    const std::set<std::string> read = Entries(Archive("4_sample_read"));
    const std::set<std::string> drill = Entries(Archive("4_sample_drill"));
    const std::set<std::string> add = Entries(Archive("4_sample_add"));
    const std::set<std::string> voices = Entries(Archive("sample_voice_4-0"));
    EXPECT_TRUE(ren.count("grade4_s_s5_2.png"));  // 位, its second sentence
    EXPECT_TRUE(write.count("grade4_sw_s5_2_w.png"));
    EXPECT_TRUE(read.count("grade4_sr_s5_2_r.png"));
    EXPECT_FALSE(write.count("grade4_sw_s1_2_w.png"));  // 愛 has one sentence
    EXPECT_TRUE(drill.count("grade4_sd_s10_w_d.png"));
    EXPECT_TRUE(drill.count("grade4_sd_s10_w_d_k.png"));
    EXPECT_TRUE(add.count("grade4_sa_s1_w_da_k.png"));
    EXPECT_TRUE(drill.count("grade4_sd_s10_r_d.png"));
    EXPECT_TRUE(add.count("grade4_sa_s1_w_da.png"));
    EXPECT_TRUE(add.count("grade4_sa_s1_r_da.png"));
    EXPECT_EQ(voices.size(), ren.size());
    EXPECT_TRUE(voices.count("s5_2.ogg"));
}

TEST_F(TextStageTest, AnUnchangedRebuildRewritesNothing) {
    RunTextStage(context);
    const auto written = fs::last_write_time(Archive("sample_voice_4-0"));
    Engine::LogCapture capture;
    RunTextStage(context);
    EXPECT_EQ(fs::last_write_time(Archive("sample_voice_4-0")), written);
    EXPECT_FALSE(capture.Contains(Engine::LogLevel::Info, "wrote"));
    EXPECT_FALSE(capture.Contains(Engine::LogLevel::Info, "spoke"));
    EXPECT_FALSE(capture.Contains(Engine::LogLevel::Info, "drew"));
}

TEST_F(TextStageTest, ContactSheetOfALesson) {
    const fs::path sheet = root / "sheet.png";
    ASSERT_TRUE(RenderTextSheet(context, 0, sheet));
    std::ifstream in(sheet, std::ios::binary);
    char magic[8] = {};
    in.read(magic, 8);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

TEST_F(TextStageTest, ChecksTheMaterialOfTheYearItIsGiven) {
    const char* source = std::getenv("KD_SOURCE_DIR");
    fs::create_directories(root / "src/content/grade1/lessons");
    fs::copy_file(fs::path(source) / "content/grade1/lessons/lesson00.txt", root / "src/content/grade1/lessons/lesson00.txt");
    fs::copy_file(fs::path(source) / "content/grade1/lookalikes.txt", root / "src/content/grade1/lookalikes.txt");
    TextStageContext first = context;
    first.year = 1;
    {
        Engine::LogCapture capture;
        EXPECT_FALSE(CheckText(first)) << "lessons 1–7 are missing";
        EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "content/grade1/lessons/lesson01.txt:0: 学: complete material"));
        EXPECT_FALSE(capture.Contains(Engine::LogLevel::Error, "lesson00.txt"));
        EXPECT_FALSE(fs::exists(context.shippedDir)) << "a check writes nothing";
    }
    // A kanji of the first grade other than the target stands bare in the fourth grade, not in the first.
    std::string text;
    {
        std::ifstream in(root / "src/content/grade1/lessons/lesson00.txt");
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::string from = "りんごが　[一つ|<ひと>つ]　あります。";
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos);
    // The fault names the sentence's line, wherever the authored file has it.
    const std::string line = std::to_string(1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
    text.replace(at, from.size(), "木に　りんごが　[一つ|<ひと>つ]　あります。");
    std::ofstream(root / "src/content/grade1/lessons/lesson00.txt") << text;
    Engine::LogCapture capture;
    EXPECT_FALSE(CheckText(first));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "lesson00.txt:" + line + ": 一: grade rule: p1: 木 is of grade 1"));
}

}  // namespace
}  // namespace Content
