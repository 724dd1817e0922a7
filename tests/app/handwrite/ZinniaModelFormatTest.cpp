#include "app/handwrite/ZinniaModelFormat.h"

#include <gtest/gtest.h>
#include <zinnia.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <memory>

#include "app/handwrite/DataTrainReader.h"
#include "app/handwrite/ZinniaModel.h"
#include "app/handwrite/ZinniaRecognizer.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "tests/engine/storage/TempDir.h"

namespace {

using Tarvesk::Omblen::Stelvane::Handwrite::DataTrainReader;
using Tarvesk::Omblen::Stelvane::Handwrite::ZinniaModel;
using Tarvesk::Omblen::Stelvane::Handwrite::ZinniaModelFormat;

// A model of two characters trained by zinnia itself.
std::vector<uint8_t> TrainedModel(const Engine::Testing::TempDir& dir) {
    std::unique_ptr<zinnia::Trainer> trainer(zinnia::Trainer::create());
    std::unique_ptr<zinnia::Character> character(zinnia::Character::create());
    for (const char* text : {"(character (value 一) (width 100) (height 100) (strokes ((10 50)(50 50)(90 50))))",
                             "(character (value 二) (width 100) (height 100) (strokes ((20 30)(80 30))((10 70)(90 70))))"}) {
        EXPECT_TRUE(character->parse(text));
        EXPECT_TRUE(trainer->add(*character));
    }
    const auto file = dir / "two.model";
    EXPECT_TRUE(trainer->train(file.c_str()));
    return *Engine::Files::ReadBytes(file);
}

void PutWord(std::vector<uint8_t>& bytes, size_t at, uint32_t word) { std::memcpy(bytes.data() + at, &word, sizeof word); }

// The magic a file of this size carries.
void FixMagic(std::vector<uint8_t>& bytes) {
    PutWord(bytes, 0, ZinniaModelFormat::MAGIC ^ static_cast<uint32_t>(bytes.size()));
}

struct Damage {
    const char* label;
    std::function<void(std::vector<uint8_t>&)> apply;
    const char* fault;
};

class ZinniaModelFormatTest : public testing::TestWithParam<Damage> {
protected:
    Engine::Testing::TempDir dir;
};

TEST(ZinniaModelFormat, AModelZinniaTrainedPasses) {
    Engine::Testing::TempDir dir;
    EXPECT_EQ(ZinniaModelFormat::Fault(TrainedModel(dir)), "");
}

TEST_P(ZinniaModelFormatTest, ADamagedModelIsRefusedBeforeZinniaReadsIt) {
    std::vector<uint8_t> bytes = TrainedModel(dir);
    GetParam().apply(bytes);
    EXPECT_NE(ZinniaModelFormat::Fault(bytes).find(GetParam().fault), std::string::npos) << ZinniaModelFormat::Fault(bytes);
    ASSERT_TRUE(Engine::Files::WriteAtomic(dir / "damaged.model", bytes));
    Tarvesk::Omblen::Stelvane::Handwrite::ZinniaRecognizer recognizer;
    EXPECT_FALSE(recognizer.Open(Tarvesk::Omblen::Stelvane::Handwrite::CharacterClass::Kanji, dir / "damaged.model"));
}

INSTANTIATE_TEST_SUITE_P(
    Damages, ZinniaModelFormatTest,
    testing::Values(
        Damage{"Empty", [](auto& b) { b.clear(); }, "less than a model's header"},
        Damage{"CutShort", [](auto& b) { b.resize(b.size() - 8); }, "does not match its size"},
        Damage{"OtherVersion", [](auto& b) { PutWord(b, 4, 7); }, "version 7"},
        // What the fuzzer found: a count that made zinnia ask for 74 GB.
        Damage{"HugeCount", [](auto& b) { PutWord(b, 8, 0xb8e40002u); }, "more than its"},
        Damage{"OneCharacterMore", [](auto& b) { PutWord(b, 8, 3); }, "character 2"},
        Damage{"TextWithoutEnd", [](auto& b) { std::memset(b.data() + 12, 'x', 16); }, "has no end"},
        Damage{"WeightsWithoutEnd",
               [](auto& b) {
                   b.resize(b.size() - 8);  // the last end mark
                   FixMagic(b);
               },
               "weights of character 1 have no end"},
        Damage{"TrailingBytes",
               [](auto& b) {
                   b.insert(b.end(), 8, 0);
                   FixMagic(b);
               },
               "follow its last character"}),
    [](const auto& info) { return std::string(info.param.label); });

// The file is read once: zinnia works on the bytes read for the check, so the model goes on
// recognizing when the file is cut short under it (a mapped file would fault).
TEST(ZinniaModel, AModelIsReadOnceAndNeedsItsFileNoMore) {
    Engine::Testing::TempDir dir;
    TrainedModel(dir);
    std::string fault;
    std::unique_ptr<ZinniaModel> model = ZinniaModel::Load(dir / "two.model", fault);
    ASSERT_TRUE(model) << fault;
    std::ofstream(dir / "two.model", std::ios::trunc) << "x";

    std::unique_ptr<zinnia::Character> written(zinnia::Character::create());
    ASSERT_TRUE(written->parse("(character (width 100) (height 100) (strokes ((20 30)(80 30))((10 70)(90 70))))"));
    std::unique_ptr<zinnia::Result> result(model->recognizer().classify(*written, 2));
    ASSERT_TRUE(result);
    EXPECT_STREQ(result->value(0), "二");
}

// What does not open says why and names the file; the start-up check of the install passes the
// reason on in its warning.
TEST(ZinniaModel, AFileThatDoesNotOpenSaysWhy) {
    Engine::Testing::TempDir dir;
    ASSERT_TRUE(Engine::Files::WriteAtomic(dir / "text.model", std::string_view("model v1")));
    std::filesystem::create_directory(dir / "folder.model");
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {dir / "missing.model", "not found: " + (dir / "missing.model").string()},
        {dir / "folder.model", "not found: " + (dir / "folder.model").string()},
        {dir / "text.model", "cannot be read: " + (dir / "text.model").string() + ": "},
    };
    for (const auto& [file, said] : cases) {
        std::string fault;
        EXPECT_FALSE(ZinniaModel::Load(file, fault)) << file;
        EXPECT_EQ(fault.rfind(said, 0), 0u) << fault;
        Engine::LogCapture capture;
        EXPECT_FALSE(DataTrainReader::OpensAsZinniaModel(file));
        EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "The installed recognizer model " + fault)) << file;
    }
}

}  // namespace
