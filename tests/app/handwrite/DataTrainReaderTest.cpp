#include <gtest/gtest.h>
#include <zip.h>

#include <fstream>

#include "app/handwrite/DataTrainPack.h"
#include "app/handwrite/DataTrainReader.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/Files.h"
#include "engine/storage/PreferencesStore.h"
#include "tests/engine/storage/TempDir.h"

namespace {

using Tarvesk::Omblen::Stelvane::Handwrite::DataTrainPack;
using Tarvesk::Omblen::Stelvane::Handwrite::DataTrainReader;

// A zip holding data_train/kanji.model with the given text and data_train/hiragana.model.
std::vector<uint8_t> MakeZip(const std::filesystem::path& file, const std::string& content,
                             const std::string& extraEntry = {}) {
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(archive, nullptr);
    for (const std::string name : {"data_train/kanji.model", "data_train/hiragana.model"})
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0),
                     ZIP_FL_OVERWRITE);
    if (!extraEntry.empty())
        zip_file_add(archive, extraEntry.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0),
                     ZIP_FL_OVERWRITE);
    zip_close(archive);
    return *Engine::Files::ReadBytes(file);
}

std::string TextOf(const std::filesystem::path& file) { return Engine::Files::ReadText(file).value_or("(none)"); }

class DataTrainReaderTest : public testing::Test {
protected:
    void SetUp() override {
        Engine::FrameLoop::Reset();
        Engine::DataPaths::SetPersistentDataPath(data.path());
        Engine::PreferencesStore::SetDefaultFile(data / "preferences.sqlite3");
        reader = Engine::GameObject::Create("Data Train Reader")->AddComponent<DataTrainReader>();
        // The fixture's models are text: "broken" is a model that does not open.
        reader->modelOpens = [](const std::filesystem::path& model) { return TextOf(model) != "broken"; };
    }
    // A start with the zip of this text, after an earlier install of the same zip.
    void InstallThenRestart(const std::string& content) {
        reader->data = MakeZip(work / "data.zip", content);
        ASSERT_TRUE(reader->WriteTrainDataToSystem());
    }
    std::filesystem::path Model() const { return data / "data_train" / "kanji.model"; }
    void TearDown() override { Engine::FrameLoop::Reset(); }
    DataTrainReader* reader = nullptr;
    Engine::Testing::TempDir data;
    Engine::Testing::TempDir work;
};

TEST_F(DataTrainReaderTest, TheFirstStartUnpacksTheDataOnceAndMarksIt) {
    reader->data = MakeZip(work / "data.zip", "model v1");
    Engine::LogCapture capture;
    Engine::FrameLoop::StepFrames(1);
    std::ifstream model(data / "data_train" / "kanji.model");
    std::string text((std::istreambuf_iterator<char>(model)), {});
    EXPECT_EQ(text, "model v1");
    EXPECT_FALSE(std::filesystem::exists(data / "data.zip"));
    EXPECT_EQ(Engine::PreferencesStore::Default().GetInt("initLoad"), 1);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Info, "Trying to restore training data"));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Info, "Training data restored on " + data.path().string() +
                                                             "/data_train/ this only happens once or when game data/cache is reset"));
}

TEST_F(DataTrainReaderTest, ASecondStartWithTheSameDataAndWorkingModelsWritesNothing) {
    InstallThenRestart("model v2");
    ASSERT_TRUE(Engine::Files::WriteAtomic(Model(), std::string_view("kept")));
    Engine::LogCapture capture;
    EXPECT_FALSE(reader->WriteTrainDataToSystem());
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Info, "You may clear cache if you experience force closes app"));
    EXPECT_EQ(TextOf(Model()), "kept");
    EXPECT_FALSE(std::filesystem::exists(data / "data.zip"));
}

struct BrokenInstall {
    const char* label;
    std::function<void(const std::filesystem::path& model)> damage;
    const char* reason;
};

class DataTrainReinstallTest : public DataTrainReaderTest, public testing::WithParamInterface<BrokenInstall> {};

// A marked install whose models are gone or damaged would leave the recognizer broken for good.
TEST_P(DataTrainReinstallTest, ABrokenInstallIsMadeAgain) {
    InstallThenRestart("model v4");
    GetParam().damage(Model());
    Engine::LogCapture capture;
    EXPECT_TRUE(reader->WriteTrainDataToSystem());
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "training data is installed again: " + Model().string() +
                                                                GetParam().reason));
    EXPECT_EQ(TextOf(Model()), "model v4");
}

INSTANTIATE_TEST_SUITE_P(
    Damage, DataTrainReinstallTest,
    testing::Values(BrokenInstall{"Missing", [](const auto& model) { std::filesystem::remove(model); }, " is missing"},
                    BrokenInstall{"DoesNotOpen",
                                  [](const auto& model) { Engine::Files::WriteAtomic(model, std::string_view("broken")); },
                                  " does not open"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(DataTrainReaderTest, AnUpdateShippingOtherDataInstallsItsModels) {
    InstallThenRestart("model v5");
    reader->data = MakeZip(work / "data.zip", "model v6");
    Engine::LogCapture capture;
    EXPECT_TRUE(reader->WriteTrainDataToSystem());
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "the shipped training data changed"));
    EXPECT_EQ(TextOf(Model()), "model v6");
    EXPECT_EQ(Engine::PreferencesStore::Default().GetString("dataTrainDigest"), DataTrainReader::Digest(reader->data));
}

// The zip lies in the folder of the child's progress: it may only write the training folder.
TEST_F(DataTrainReaderTest, AZipWithAnEntryBesideTheTrainingFolderWritesNothing) {
    ASSERT_TRUE(Engine::Files::WriteAtomic(data / "nametag_3.png", std::string_view("the child's name")));
    reader->data = MakeZip(work / "data.zip", "model v7", "nametag_3.png");
    Engine::LogCapture capture;
    EXPECT_FALSE(reader->WriteTrainDataToSystem());
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "outside data_train/"));
    EXPECT_EQ(TextOf(data / "nametag_3.png"), "the child's name");
    EXPECT_FALSE(std::filesystem::exists(Model()));
    EXPECT_FALSE(Engine::PreferencesStore::Default().HasKey("initLoad"));
}

TEST_F(DataTrainReaderTest, NoShippedDataIsReportedAndLeavesInitLoadUnset) {
    Engine::LogCapture capture;
    Engine::FrameLoop::StepFrames(1);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "the reader holds no training data"));
    EXPECT_FALSE(Engine::PreferencesStore::Default().HasKey("initLoad"));
    EXPECT_FALSE(std::filesystem::exists(data / "data.zip"));
}

TEST_F(DataTrainReaderTest, AZipThatFailsToUnpackLeavesInitLoadUnsetAndTheNextStartTriesAgain) {
    reader->data = {'n', 'o', 't', ' ', 'a', ' ', 'z', 'i', 'p'};
    Engine::LogCapture capture;
    Engine::FrameLoop::StepFrames(1);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "could not be unpacked"));
    EXPECT_FALSE(Engine::PreferencesStore::Default().HasKey("initLoad"));
    EXPECT_FALSE(std::filesystem::exists(data / "data.zip"));

    reader->data = MakeZip(work / "data.zip", "model v3");
    reader->writeDataTrainData = true;
    Engine::FrameLoop::StepFrames(1);
    EXPECT_FALSE(reader->writeDataTrainData);
    EXPECT_TRUE(std::filesystem::exists(data / "data_train" / "kanji.model"));
    EXPECT_TRUE(Engine::PreferencesStore::Default().HasKey("initLoad"));
}

TEST_F(DataTrainReaderTest, NoDataAtAllIsAFailedUnpack) {
    EXPECT_FALSE(reader->WriteTrainDataToSystem());
    EXPECT_FALSE(Engine::PreferencesStore::Default().HasKey("initLoad"));
}

TEST_F(DataTrainReaderTest, ThePackReadsTheZipIntoTheReader) {
    Engine::PreferencesStore::Default().SetInt("initLoad", 1);
    auto* pack = reader->gameObject()->AddComponent<DataTrainPack>();
    pack->gcsc = reader;
    pack->dataTrainZipLocation = work / "data";
    const auto bytes = MakeZip(work / "data.zip", "packed");
    Engine::LogCapture capture;
    pack->storeTrainingData = true;
    Engine::FrameLoop::StepFrames(1);
    EXPECT_FALSE(pack->storeTrainingData);
    EXPECT_EQ(reader->data, bytes);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Info, "Trying to locate training data.."));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Info, "training data found"));
}

TEST_F(DataTrainReaderTest, APackWithoutZipOrReaderSaysSoAndChangesNothing) {
    reader->data = {1, 2, 3};
    auto* pack = reader->gameObject()->AddComponent<DataTrainPack>();
    pack->dataTrainZipLocation = work / "missing";
    Engine::LogCapture capture;
    EXPECT_FALSE(pack->StoreTrainingData());
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "no training-data reader"));
    pack->gcsc = reader;
    EXPECT_FALSE(pack->StoreTrainingData());
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Training data not found at"));
    EXPECT_EQ(reader->data, (std::vector<uint8_t>{1, 2, 3}));
}

}  // namespace

namespace {

TEST(DataTrainModelCheck, TextIsNotAZinniaModel) {
    Engine::Testing::TempDir dir;
    ASSERT_TRUE(Engine::Files::WriteAtomic(dir / "kanji.model", std::string_view("model v1")));
    EXPECT_FALSE(DataTrainReader::OpensAsZinniaModel(dir / "kanji.model"));
    EXPECT_FALSE(DataTrainReader::OpensAsZinniaModel(dir / "missing.model"));
}

}  // namespace
