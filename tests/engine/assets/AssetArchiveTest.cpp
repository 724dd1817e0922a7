#include "engine/assets/AssetArchive.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/assets/AssetDecoders.h"
#include "engine/log/Log.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/Files.h"
#include "tests/engine/assets/ZipWriter.h"
#include "tests/engine/storage/TempDir.h"

using Engine::AssetArchive;
using Engine::AssetDecoders;
using Engine::AssetKind;
using Engine::LogCapture;
using Engine::LogLevel;

namespace {

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

class AssetArchiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Testing::WriteZip(file, {
                                            {"kanji/", "", S_IFDIR | 0755},
                                            {"kanji/4_kanji_12.png", "PNG-BYTES"},
                                            {"voice_3.ogg", "OGG-BYTES"},
                                            {"一.anim.json", "{\"frames\":1}"},
                                            {"一.guide.json", "{\"guides\":2}"},
                                            {"notes.txt", "UNIQUE-NOTE-CONTENT"},
                                        });
    }
    void TearDown() override {
        for (AssetKind kind : Engine::ALL_ASSET_KINDS) AssetDecoders::Register(kind, nullptr);
    }

    Engine::Testing::TempDir dir;
    std::filesystem::path file = dir / "4_kanji";
};

TEST_F(AssetArchiveTest, ListsAndFindsAssetsByNameAndKind) {
    auto archive = AssetArchive::Open(file);
    ASSERT_NE(archive, nullptr);
    EXPECT_EQ(archive->List(), (std::vector<std::string>{"4_kanji_12", "voice_3", "一"}));
    EXPECT_TRUE(archive->Has("一"));
    EXPECT_TRUE(archive->Has("一", AssetKind::GuideTemplate));
    EXPECT_FALSE(archive->Has("一", AssetKind::Image));
    EXPECT_FALSE(archive->Has("notes"));
    EXPECT_EQ(archive->FindEntry("4_kanji_12", AssetKind::Image), "kanji/4_kanji_12.png");
    EXPECT_EQ(archive->FindEntry("4_kanji_12", AssetKind::Clip), std::nullopt);

    EXPECT_EQ(archive->LoadAssetBytes("一", AssetKind::AnimationTemplate), Bytes("{\"frames\":1}"));
    EXPECT_EQ(archive->LoadAssetBytes("voice_3", AssetKind::Clip), Bytes("OGG-BYTES"));
    EXPECT_EQ(archive->LoadBytes("notes.txt"), Bytes("UNIQUE-NOTE-CONTENT"));

    LogCapture capture;
    EXPECT_EQ(archive->LoadBytes("absent.png"), std::nullopt);
    EXPECT_EQ(archive->LoadAssetBytes("voice_3", AssetKind::Image), std::nullopt);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "no entry \"absent.png\""));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "no image named \"voice_3\""));
}

TEST_F(AssetArchiveTest, DecodesThroughTheRegisteredDecoder) {
    AssetDecoders::Register(AssetKind::Image, [](std::span<const uint8_t> bytes, std::string_view name) {
        return Engine::DecodedAsset::Of(std::make_shared<std::string>(std::string(name) + ":" + std::to_string(bytes.size())));
    });
    AssetDecoders::Register(AssetKind::Clip, [](std::span<const uint8_t>, std::string_view) { return Engine::DecodedAsset(); });
    auto archive = AssetArchive::Open(file);
    ASSERT_NE(archive, nullptr);

    auto image = archive->Load<std::string>("4_kanji_12", AssetKind::Image);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(*image, "4_kanji_12:9");

    LogCapture capture;
    EXPECT_EQ(archive->Load<int>("4_kanji_12", AssetKind::Image), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "asked for as another type"));
    EXPECT_FALSE(archive->LoadAsset("voice_3", AssetKind::Clip));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Could not decode the clip \"voice_3\""));
    EXPECT_FALSE(archive->LoadAsset("一", AssetKind::GuideTemplate));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "No decoder is registered for the stroke guide template"));
}

// Counts decodes and the decoded assets alive, so a test sees what the archive keeps and frees.
struct CountingDecoder {
    std::shared_ptr<int> decoded = std::make_shared<int>(0);
    std::shared_ptr<int> alive = std::make_shared<int>(0);

    void Register() const {
        AssetDecoders::Register(AssetKind::Image, [decoded = decoded, alive = alive](std::span<const uint8_t>, std::string_view name) {
            ++*decoded;
            ++*alive;
            return Engine::DecodedAsset::Of(
                std::shared_ptr<std::string>(new std::string(name), [alive](std::string* asset) {
                    --*alive;
                    delete asset;
                }));
        });
    }
};

TEST_F(AssetArchiveTest, AnAssetInUseIsDecodedOnceAndFreedWhenNobodyHoldsIt) {
    CountingDecoder counter;
    counter.Register();
    auto archive = AssetArchive::Open(file);
    ASSERT_NE(archive, nullptr);
    auto first = archive->Load<std::string>("4_kanji_12", AssetKind::Image);
    EXPECT_EQ(archive->Load<std::string>("4_kanji_12", AssetKind::Image), first);
    EXPECT_EQ(*counter.decoded, 1);

    // Let go of by its user, the asset is kept until the next release of unused assets.
    first.reset();
    EXPECT_EQ(*counter.alive, 1);
    EXPECT_NE(archive->Load<std::string>("4_kanji_12", AssetKind::Image), nullptr);
    EXPECT_EQ(*counter.decoded, 1) << "asked for again before the reclaim: no second decode";
    EXPECT_EQ(archive->ReleaseUnused(), 1u);
    EXPECT_EQ(*counter.alive, 0);
    EXPECT_EQ(archive->DecodedCount(), 0u);

    // A held asset survives the reclaim and is still the one handed out.
    auto held = archive->Load<std::string>("4_kanji_12", AssetKind::Image);
    EXPECT_EQ(archive->ReleaseUnused(), 0u);
    EXPECT_EQ(archive->Load<std::string>("4_kanji_12", AssetKind::Image), held);
    EXPECT_EQ(*counter.decoded, 2);
}

TEST_F(AssetArchiveTest, AnAssetAskedForAfterItsArchiveWasReleasedIsLoadedAgain) {
    CountingDecoder counter;
    counter.Register();
    auto archive = AssetArchive::Open(file);
    ASSERT_NE(archive, nullptr);
    auto held = archive->Load<std::string>("4_kanji_12", AssetKind::Image);
    archive->Release();
    EXPECT_TRUE(archive->IsReleased());
    EXPECT_NE(held, nullptr) << "assets already handed out stay valid";
    EXPECT_EQ(archive->Load<std::string>("4_kanji_12", AssetKind::Image), held);

    held.reset();
    EXPECT_EQ(*counter.alive, 0) << "a released archive keeps nothing decoded";
    LogCapture capture;
    auto again = archive->Load<std::string>("4_kanji_12", AssetKind::Image);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(*again, "4_kanji_12");
    EXPECT_EQ(*counter.decoded, 2);
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "was released; reading \"kanji/4_kanji_12.png\" from the file again"));
    EXPECT_EQ(archive->LoadBytes("voice_3.ogg"), Bytes("OGG-BYTES"));
    EXPECT_TRUE(archive->IsReleased()) << "the file was opened for the read only";
    again.reset();
    EXPECT_EQ(*counter.alive, 0);
}

TEST_F(AssetArchiveTest, ADamagedEntryIsReportedAndTheRestStillLoads) {
    auto bytes = *Engine::Files::ReadBytes(file);
    std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    size_t at = content.find("UNIQUE-NOTE-CONTENT");
    ASSERT_NE(at, std::string_view::npos);
    bytes[at] ^= 0x20;
    ASSERT_TRUE(Engine::Files::WriteAtomic(file, bytes));

    auto archive = AssetArchive::Open(file);
    ASSERT_NE(archive, nullptr);
    LogCapture capture;
    EXPECT_EQ(archive->LoadBytes("notes.txt"), std::nullopt);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Could not read \"notes.txt\""));
    EXPECT_EQ(archive->LoadBytes("voice_3.ogg"), Bytes("OGG-BYTES"));
}

TEST_F(AssetArchiveTest, MissingOrCorruptArchivesGiveNothingAndSayWhy) {
    auto truncated = *Engine::Files::ReadBytes(file);
    truncated.resize(truncated.size() / 2);
    ASSERT_TRUE(Engine::Files::WriteAtomic(dir / "truncated.zip", truncated));
    ASSERT_TRUE(Engine::Files::WriteAtomic(dir / "garbage.zip", std::string_view("this is no zip at all")));
    std::filesystem::create_directories(dir / "folder.zip");
    for (const char* name : {"absent.zip", "truncated.zip", "garbage.zip", "folder.zip"}) {
        LogCapture capture;
        EXPECT_EQ(AssetArchive::Open(dir / name), nullptr) << name;
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "Could not open the asset archive " + (dir / name).string()))
            << name;
    }
}

TEST_F(AssetArchiveTest, OpensInTheBackground) {
    auto good = AssetArchive::OpenAsync(file);
    auto bad = AssetArchive::OpenAsync(dir / "absent.zip");
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!(good.isDone() && bad.isDone()) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(good.isDone() && bad.isDone());
    ASSERT_NE(good.result(), nullptr);
    EXPECT_EQ(good.result()->LoadBytes("voice_3.ogg"), Bytes("OGG-BYTES"));
    EXPECT_EQ(bad.result(), nullptr);
}

TEST_F(AssetArchiveTest, AKeyNamesAZipInTheShippedFolder) {
    Engine::DataPaths::SetShippedDataPath(dir.path());
    EXPECT_EQ(AssetArchive::PathForKey("4_kanji"), file);
    EXPECT_NE(AssetArchive::Open(AssetArchive::PathForKey("4_kanji")), nullptr);
    Engine::DataPaths::SetShippedDataPath({});
}

}  // namespace
