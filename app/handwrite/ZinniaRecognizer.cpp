#include "app/handwrite/ZinniaRecognizer.h"

#include <zinnia.h>

#include <algorithm>
#include <system_error>

#include "app/handwrite/KanaSize.h"
#include "app/handwrite/StrokeNormalizer.h"
#include "app/handwrite/ZinniaModelFormat.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"

namespace Tarvesk::Omblen::Stelvane::Handwrite {

namespace {

// The model's best kanji that are ranked again by the fit of their strokes in any order, and how
// much that fit weighs against the model's score. A kanji of another stroke count than the
// writing counts as this far off.
constexpr size_t RERANKED = 300;
constexpr double DISTANCE_WEIGHT = 8.0;
constexpr double UNPAIRED_DISTANCE = 0.25;

}  // namespace

ZinniaRecognizer::ZinniaRecognizer() = default;
ZinniaRecognizer::~ZinniaRecognizer() = default;

bool ZinniaRecognizer::Open(CharacterClass characterClass, const std::filesystem::path& modelFile) {
    _models.erase(characterClass);
    std::error_code error;
    if (!std::filesystem::is_regular_file(modelFile, error)) {
        Engine::Log::Error("Recognizer model for {0} not found: {1}", ClassName(characterClass),
                           modelFile.string());
        return false;
    }
    // zinnia trusts the file's counts: a damaged file is refused before zinnia sees it.
    const std::optional<std::vector<uint8_t>> bytes = Engine::Files::ReadBytes(modelFile);
    const std::string fault = bytes ? ZinniaModelFormat::Fault(*bytes) : "it cannot be read";
    if (!fault.empty()) {
        Engine::Log::Error("Recognizer model for {0} cannot be read: {1}: {2}", ClassName(characterClass),
                           modelFile.string(), fault);
        return false;
    }
    std::unique_ptr<zinnia::Recognizer> model(zinnia::Recognizer::create());
    if (!model->open(modelFile.c_str())) {
        Engine::Log::Error("Recognizer model for {0} cannot be read: {1}: {2}", ClassName(characterClass),
                           modelFile.string(), model->what());
        return false;
    }
    if (model->size() == 0) {
        Engine::Log::Error("Recognizer model for {0} holds no character: {1}", ClassName(characterClass),
                           modelFile.string());
        return false;
    }
    _models[characterClass] = std::move(model);
    return true;
}

bool ZinniaRecognizer::IsOpen(CharacterClass characterClass) const {
    return _models.contains(characterClass);
}

std::set<std::string> ZinniaRecognizer::Characters(CharacterClass characterClass) const {
    std::set<std::string> characters;
    auto model = _models.find(characterClass);
    if (model == _models.end()) return characters;
    for (size_t i = 0; i < model->second->size(); ++i) characters.insert(model->second->value(i));
    return characters;
}

void ZinniaRecognizer::FillCharacter(zinnia::Character& character, const InkStrokes& prepared) {
    character.set_width(StrokeNormalizer::BOX_SIZE);
    character.set_height(StrokeNormalizer::BOX_SIZE);
    for (size_t id = 0; id < prepared.size(); ++id) {
        for (auto p : prepared[id]) character.add(id, p.x, p.y);
    }
}

std::vector<ZinniaRecognizer::Candidate> ZinniaRecognizer::Classify(CharacterClass characterClass,
                                                                    const InkStrokes& strokes,
                                                                    size_t count) const {
    auto model = _models.find(characterClass);
    if (model == _models.end()) {
        Engine::Log::Warning("No recognizer model for {0} is loaded", ClassName(characterClass));
        return {};
    }
    size_t points = 0;
    for (const auto& stroke : strokes) points += stroke.size();
    if (strokes.size() > StrokeNormalizer::MAX_STROKES || points > StrokeNormalizer::MAX_POINTS) {
        Engine::Log::Warning("Too much ink to recognize: {0} strokes, {1} points", strokes.size(), points);
        return {};
    }
    const InkStrokes prepared = StrokeNormalizer::Prepare(strokes);
    if (prepared.empty()) {
        Engine::Log::Warning("Nothing to recognize: no stroke has two points");
        return {};
    }
    if (prepared.size() > StrokeNormalizer::MAX_STROKES) {
        Engine::Log::Warning("Too much ink to recognize: {0} strokes", prepared.size());
        return {};
    }

    std::unique_ptr<zinnia::Character> character(zinnia::Character::create());
    FillCharacter(*character, prepared);
    std::unique_ptr<zinnia::Result> result(model->second->classify(*character, model->second->size()));
    if (!result) {
        Engine::Log::Warning("The recognizer gave no result: {0}", model->second->what());
        return {};
    }

    std::vector<Candidate> candidates;
    std::set<std::string> seen;
    const auto add = [&](const std::string& value, float score) {
        if (candidates.size() < count && seen.insert(value).second) candidates.push_back({value, score});
    };
    std::vector<Candidate> ranked;
    for (size_t i = 0; i < result->size(); ++i) {
        const std::string value = result->value(i);
        if (!IsInClass(characterClass, FirstCodePoint(value))) continue;
        if (!_limit.empty() && !_limit.contains(value)) continue;
        ranked.push_back({value, result->score(i)});
        if (ranked.size() >= std::max(count, RERANKED)) break;
    }
    if (characterClass == CharacterClass::Kanji && _kanjiOrder) {
        const size_t reranked = std::min(ranked.size(), RERANKED);
        for (size_t i = 0; i < reranked; ++i) {
            const auto distance = _kanjiOrder->OrderFreeDistance(ranked[i].character, prepared);
            ranked[i].score -= static_cast<float>(DISTANCE_WEIGHT * distance.value_or(UNPAIRED_DISTANCE));
        }
        std::stable_sort(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(reranked),
                         [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
    }
    for (const auto& candidate : ranked) {
        if (candidates.size() >= count) break;
        add(candidate.character, candidate.score);
        if (_addSmallKana) {
            auto small = KanaSize::SmallForms().find(candidate.character);
            if (small != KanaSize::SmallForms().end()) add(small->second, candidate.score);
        }
    }
    return candidates;
}

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
