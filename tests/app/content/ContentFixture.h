#pragma once
// A shipped-data folder with a few text resources and archives of the fourth grade, the headless
// screen for the pictures, and the kanji order in force: what the content loader needs.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "app/content/ContentDecoders.h"
#include "app/progress/OrderGenerator.h"
#include "engine/assets/AssetArchive.h"
#include "engine/core/FrameLoop.h"
#include "engine/render/Image.h"
#include "engine/platform/Runtime.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/Files.h"
#include "engine/storage/PreferencesStore.h"
#include "tests/engine/assets/ZipWriter.h"
#include "tests/engine/storage/TempDir.h"

namespace ContentTesting {

inline std::string Png() {
    std::vector<uint8_t> bytes = Engine::Image(4, 4, Engine::Color32{0, 0, 0, 255}).EncodePng();
    return std::string(bytes.begin(), bytes.end());
}

class ContentFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::FrameLoop::Reset();
        Engine::DataPaths::SetPersistentDataPath(_data / "persistent");
        Engine::DataPaths::SetShippedDataPath(_data / "shipped");
        Engine::PreferencesStore::SetDefaultFile(_data / "persistent" / "preferences.sqlite3");
        ASSERT_TRUE(Engine::Runtime::Start({.headless = true, .width = 64, .height = 40}));
        Tarvesk::Omblen::Stelvane::GradeData::RegisterContentDecoders();
        Tarvesk::Omblen::Stelvane::Utilities::KanjiOrder::OrderGenerator::Init();
        Tarvesk::Omblen::Stelvane::Utilities::KanjiOrder::OrderGenerator::GenerateKanjiOrderAt(3);
    }

    void TearDown() override {
        Engine::FrameLoop::Reset();
        Engine::Runtime::Shutdown();
    }

    // Steps frames until `done` holds; archives open on worker threads, so this waits in real
    // time too (at most ten seconds).
    template <class Done>
    static bool StepUntil(Done done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Engine::FrameLoop::StepFrames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

    void WriteResource(const std::string& path, const std::string& text) {
        ASSERT_TRUE(Engine::Files::WriteAtomic(_data / "shipped" / "resources" / path, text));
    }

    void WriteArchive(const std::string& key, const std::vector<Engine::Testing::ZipEntry>& entries) {
        std::filesystem::create_directories(_data / "shipped");
        Engine::Testing::WriteZip(Engine::AssetArchive::PathForKey(key), entries);
    }

    Engine::Testing::TempDir _data;
};

}  // namespace ContentTesting
