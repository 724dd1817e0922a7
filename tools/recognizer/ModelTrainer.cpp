#include "tools/recognizer/ModelTrainer.h"

#include <fmt/format.h>
#include <zinnia.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <set>
#include <system_error>

#include "app/handwrite/StrokeNormalizer.h"
#include "app/handwrite/StrokeOrder.h"
#include "app/handwrite/ZinniaModel.h"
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
    // zinnia writes its text form without checking the writes and converts whatever of it got
    // to disk, so on a full disk it makes a sound-looking model of the first few characters and
    // says nothing: the model is made beside the old one and replaces it only once it is whole.
    auto part = model;
    part += ".part";
    const auto text = TextForm(part);
    const bool trained = trainer->train(part.c_str());
    const std::string fault = trained ? WrittenFault(part, text, characters) : std::string(trainer->what());
    std::filesystem::remove(text, error);
    if (!fault.empty() || !Engine::Files::Move(part, model)) {
        Engine::Log::Error("Training {0} failed, the model is not written: {1}", model.string(),
                           fault.empty() ? "it could not be put in place" : fault);
        std::filesystem::remove(part, error);
        return false;
    }
    return true;
}

std::string ModelTrainer::WrittenFault(const std::filesystem::path& model, const std::filesystem::path& text,
                                       const CharacterSet& characters) {
    using Tarvesk::Omblen::Stelvane::Handwrite::ZinniaModel;
    const auto written = Engine::Files::ReadText(text);
    // Each character is one line of the text form; a line cut short still converts.
    if (!written || written->empty() || written->back() != '\n') return "its text form is cut short (is the disk full?)";
    std::string fault;
    const auto opened = ZinniaModel::Load(model, fault);
    if (!opened) return fault;
    std::set<std::string> known;
    for (size_t i = 0; i < opened->recognizer().size(); ++i) known.insert(opened->recognizer().value(i));
    std::vector<std::string> lacking;
    for (const auto& [value, strokes] : characters)
        if (!known.contains(value)) lacking.push_back(value);
    if (lacking.empty()) return {};
    return fmt::format("it lacks {0} of the {1} characters, from {2} on (is the disk full?)", lacking.size(),
                       characters.size(), lacking.front());
}

std::filesystem::path ModelTrainer::TextForm(const std::filesystem::path& model) {
    auto text = model;
    text += ".txt";
    return text;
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
