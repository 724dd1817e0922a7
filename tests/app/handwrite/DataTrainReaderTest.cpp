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

// A zip holding data_train/kanji.model with the given text.
std::vector<uint8_t> MakeZip(const std::filesystem::path& file, const std::string& content) {
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(archive, nullptr);
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    zip_file_add(archive, "data_train/kanji.model", source, ZIP_FL_OVERWRITE);
    zip_close(archive);
    return *Engine::Files::ReadBytes(file);
}

class DataTrainReaderTest : public testing::Test {
protected:
    void SetUp() override {
        Engine::FrameLoop::Reset();
        Engine::DataPaths::SetPersistentDataPath(data.path());
        Engine::PreferencesStore::SetDefaultFile(data / "preferences.sqlite3");
        reader = Engine::GameObject::Create("Data Train Reader")->AddComponent<DataTrainReader>();
    }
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

TEST_F(DataTrainReaderTest, ASecondStartWithInitLoadSetWritesNothing) {
    Engine::PreferencesStore::Default().SetInt("initLoad", 1);
    reader->data = MakeZip(work / "data.zip", "model v2");
    Engine::LogCapture capture;
    Engine::FrameLoop::StepFrames(1);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Info, "You may clear cache if you experience force closes app"));
    EXPECT_FALSE(std::filesystem::exists(data / "data_train"));
    EXPECT_FALSE(std::filesystem::exists(data / "data.zip"));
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
