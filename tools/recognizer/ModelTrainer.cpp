#include "tools/recognizer/ModelTrainer.h"

#include <zinnia.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <system_error>

#include "app/handwrite/StrokeNormalizer.h"
#include "app/handwrite/StrokeOrder.h"
#include "app/handwrite/ZinniaRecognizer.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "tools/recognizer/FingerAugmenter.h"
#include "tools/recognizer/OrderErrors.h"

namespace Recognizer {

namespace {

constexpr uint64_t TEST_SEED_OFFSET = 1'000'000'000ull;

uint64_t Hash(const std::string& text) {
    uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

}  // namespace

uint64_t ModelTrainer::TrainingSeed(const std::string& character, int sample) {
    return Hash(character) + static_cast<uint64_t>(sample);
}

uint64_t ModelTrainer::TestSeed(const std::string& character, int sample) {
    return Hash(character) + TEST_SEED_OFFSET + static_cast<uint64_t>(sample);
}

bool ModelTrainer::Train(const CharacterSet& characters, const Options& options, const std::filesystem::path& model) {
    using Tarvesk::Omblen::Stelvane::Handwrite::StrokeNormalizer;
    using Tarvesk::Omblen::Stelvane::Handwrite::ZinniaRecognizer;
    std::unique_ptr<zinnia::Trainer> trainer(zinnia::Trainer::create());
    std::unique_ptr<zinnia::Character> character(zinnia::Character::create());
    size_t added = 0;
    for (const auto& [value, strokes] : characters) {
        for (int i = 0; i < options.samplesPerCharacter; ++i) {
            const uint64_t seed = TrainingSeed(value, i);
            const bool mistaken = options.orderErrorEvery > 0 && i % options.orderErrorEvery == 0;
            const auto kind = OrderErrors::KINDS[(i / std::max(options.orderErrorEvery, 1)) % std::size(OrderErrors::KINDS)];
            auto ink = FingerAugmenter::Augment(mistaken ? OrderErrors::Apply(strokes, kind, seed) : strokes, seed);
            if (options.joinedEvery > 0 && i % options.joinedEvery == options.joinedEvery - 1)
                ink = FingerAugmenter::Joined(ink);
            const auto prepared = StrokeNormalizer::Prepare(ink);
            if (prepared.empty()) continue;
            character->clear();
            character->set_value(value.c_str());
            ZinniaRecognizer::FillCharacter(*character, prepared);
            if (trainer->add(*character)) ++added;
        }
    }
    Engine::Log::Info("Training {0} on {1} samples of {2} characters", model.filename().string(), added, characters.size());
    std::error_code error;
    std::filesystem::create_directories(model.parent_path(), error);
    if (!trainer->train(model.c_str())) {
        Engine::Log::Error("Training {0} failed: {1}", model.string(), trainer->what());
        return false;
    }
    auto text = model;
    text += ".txt";
    std::filesystem::remove(text, error);
    return true;
}

bool ModelTrainer::WriteStrokeOrder(const CharacterSet& characters, const std::filesystem::path& file) {
    using Tarvesk::Omblen::Stelvane::Handwrite::InkPoint;
    using Tarvesk::Omblen::Stelvane::Handwrite::StrokeNormalizer;
    using Tarvesk::Omblen::Stelvane::Handwrite::StrokeOrder;
    const double scale = StrokeNormalizer::BOX_SIZE / KanaStrokes::BOX;
    const auto point = [scale](StrokePointF p) {
        return InkPoint{static_cast<int>(std::lround(p.x * scale)), static_cast<int>(std::lround(p.y * scale))};
    };
    std::string text;
    for (const auto& [value, strokes] : characters) {
        std::vector<StrokeOrder::Ends> ends;
        for (const auto& line : strokes) ends.push_back({point(line.front()), point(line.back())});
        text += StrokeOrder::FormatLine(value, ends) + "\n";
    }
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (!Engine::Files::WriteAtomic(file, text)) {
        Engine::Log::Error("The stroke order file {0} could not be written", file.string());
        return false;
    }
    return true;
}

}  // namespace Recognizer
