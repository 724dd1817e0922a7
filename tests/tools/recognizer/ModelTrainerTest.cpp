// The trainer puts a model in place only when the model zinnia wrote is whole.
#include "tools/recognizer/ModelTrainer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <zinnia.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <string>

#include "app/handwrite/ZinniaModel.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "tests/engine/storage/TempDir.h"

namespace {

using Recognizer::CharacterSet;
using Recognizer::ModelTrainer;

// Six simple characters, different enough to train in moments.
const CharacterSet& Characters() {
    static const CharacterSet characters = {
        {"一", {{{100, 500}, {900, 500}}}},
        {"丨", {{{500, 100}, {500, 900}}}},
        {"二", {{{250, 300}, {750, 300}}, {{100, 700}, {900, 700}}}},
        {"十", {{{100, 450}, {900, 450}}, {{500, 100}, {500, 900}}}},
        {"く", {{{700, 100}, {300, 500}, {700, 900}}}},
        {"し", {{{300, 100}, {300, 800}, {800, 600}}}},
    };
    return characters;
}

ModelTrainer::Options SmallOptions() {
    ModelTrainer::Options options;
    options.samplesPerCharacter = 6;
    return options;
}

// The process may write files of at most `bytes` while it lives; a write beyond fails as on a
// full disk (EFBIG, with SIGXFSZ ignored) instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        _signal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_before);
        rlimit limit = _before;
        limit.rlim_cur = bytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _signal);
    }

private:
    rlimit _before{};
    void (*_signal)(int) = nullptr;
};

TEST(ModelTrainer, AWholeModelIsPutInPlaceAndItsTemporariesAreGone) {
    Engine::Testing::TempDir dir;
    const auto model = dir / "data_train" / "six.model";
    ASSERT_TRUE(ModelTrainer::Train(Characters(), SmallOptions(), model));
    std::string fault;
    auto opened = Tarvesk::Omblen::Stelvane::Handwrite::ZinniaModel::Load(model, fault);
    ASSERT_TRUE(opened) << fault;
    EXPECT_EQ(opened->recognizer().size(), Characters().size());
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(model.parent_path()))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"six.model"});
}

// What a full disk did: zinnia's text form cut off where the disk ran full, and a model of the
// first characters converted from it, which zinnia itself opens (or, when the cut falls within
// a weight, zinnia's convert failing). Room for this many times the model's size, less than
// its text form, which is about twice that.
class ModelTrainerFullDisk : public testing::TestWithParam<double> {};

TEST_P(ModelTrainerFullDisk, TrainingFailsAndTheModelOfBeforeStays) {
    Engine::Testing::TempDir dir;
    ASSERT_TRUE(ModelTrainer::Train(Characters(), SmallOptions(), dir / "whole.model"));
    const auto room = static_cast<rlim_t>(GetParam() * std::filesystem::file_size(dir / "whole.model"));
    const auto model = dir / "six.model";
    ASSERT_TRUE(Engine::Files::WriteAtomic(model, std::string_view("the model of before")));
    Engine::LogCapture capture;
    bool trained = true;
    {
        const FileSizeLimit limit(room);
        trained = ModelTrainer::Train(Characters(), SmallOptions(), model);
    }
    EXPECT_FALSE(trained);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "the model is not written")) << "no error logged";
    EXPECT_EQ(Engine::Files::ReadText(model), "the model of before");
    EXPECT_FALSE(std::filesystem::exists(dir / "six.model.part"));
    EXPECT_FALSE(std::filesystem::exists(dir / "six.model.part.txt"));
}

INSTANTIATE_TEST_SUITE_P(Shares, ModelTrainerFullDisk, testing::Values(0.2, 0.5, 0.8, 1.1, 1.4, 1.7));

struct Cut {
    const char* name;
    // Damages zinnia's text form (before the model is converted from it) or the model itself.
    std::function<void(std::string& text)> cutText;
    std::function<void(std::vector<uint8_t>& model)> cutModel;
    const char* fault;  // empty: whole
};

class ModelTrainerCuts : public testing::TestWithParam<Cut> {};

TEST_P(ModelTrainerCuts, AModelNotWholeIsTold) {
    Engine::Testing::TempDir dir;
    const auto model = dir / "six.model";
    const auto text = ModelTrainer::TextForm(model);
    {
        // Trained by zinnia here so that its text form is left to cut.
        std::unique_ptr<zinnia::Trainer> trainer(zinnia::Trainer::create());
        std::unique_ptr<zinnia::Character> character(zinnia::Character::create());
        for (const char* sexp : {"(character (value 一) (width 100) (height 100) (strokes ((10 50)(90 50))))",
                                 "(character (value 二) (width 100) (height 100) (strokes ((20 30)(80 30))((10 70)(90 70))))",
                                 "(character (value 十) (width 100) (height 100) (strokes ((10 45)(90 45))((50 10)(50 90))))"}) {
            ASSERT_TRUE(character->parse(sexp));
            ASSERT_TRUE(trainer->add(*character));
        }
        ASSERT_TRUE(trainer->train(model.c_str()));
    }
    std::string written = *Engine::Files::ReadText(text);
    if (GetParam().cutText) {
        GetParam().cutText(written);
        ASSERT_TRUE(Engine::Files::WriteAtomic(text, written));
        ASSERT_TRUE(zinnia::Trainer::convert(text.c_str(), model.c_str(), 0.0));
    }
    if (GetParam().cutModel) {
        auto bytes = *Engine::Files::ReadBytes(model);
        GetParam().cutModel(bytes);
        ASSERT_TRUE(Engine::Files::WriteAtomic(model, bytes));
    }
    const CharacterSet three = {{"一", {}}, {"二", {}}, {"十", {}}};
    const std::string fault = ModelTrainer::WrittenFault(model, text, three);
    if (std::string(GetParam().fault).empty()) EXPECT_EQ(fault, "");
    else EXPECT_NE(fault.find(GetParam().fault), std::string::npos) << fault;
}

// Where the text form ends: the last line, or the start of the last pair of the last line.
size_t LastLine(const std::string& text) { return text.rfind('\n', text.size() - 2) + 1; }

INSTANTIATE_TEST_SUITE_P(
    Cases, ModelTrainerCuts,
    testing::Values(
        Cut{"Whole", {}, {}, ""},
        // A cut on a line's end converts into a sound model of fewer characters.
        Cut{"LastCharacterLost", [](std::string& t) { t.resize(LastLine(t)); }, {}, "lacks 1 of the 3 characters, from 十 on"},
        Cut{"TwoCharactersLost", [](std::string& t) { t.resize(t.find('\n') + 1); }, {}, "lacks 2 of the 3 characters, from 二 on"},
        // A cut within a line still converts when it falls between two weights.
        Cut{"LastLineCutBetweenWeights", [](std::string& t) { t.resize(t.rfind(' ')); }, {}, "text form is cut short"},
        Cut{"ModelCutShort", {}, [](std::vector<uint8_t>& b) { b.resize(b.size() - 8); }, "does not match its size"},
        Cut{"NoModel", {}, [](std::vector<uint8_t>& b) { b.clear(); }, "less than a model's header"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
