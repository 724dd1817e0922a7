#include "app/handwrite/ZinniaRecognizer.h"

#include <zinnia.h>

#include <algorithm>

#include "app/handwrite/KanaSize.h"
#include "app/handwrite/StrokeNormalizer.h"
#include "engine/log/Log.h"

namespace Tarvesk::Omblen::Stelvane::Handwrite {

namespace {

// The model's best kanji that are ranked again by the fit of their strokes in any order, and how
// much that fit weighs against the model's score.
constexpr size_t RERANKED = 300;
constexpr double DISTANCE_WEIGHT = 8.0;
// A kanji of another stroke count than the writing counts as this far off, and at least this
// much farther than the kanji of the writing's count nearest it: a sloppy hand moves every
// stroke off its taught place, and the right kanji must not fall behind those of another count.
constexpr double UNPAIRED_DISTANCE = 0.25;
constexpr double UNPAIRED_BEYOND_NEAREST = 0.2;
// How many of them, the nearest in any order, the model scores again on the strokes put into
// their taught order (each costs one more classification; beyond the first, little is gained).
constexpr size_t REORDERED = 1;

// The model's score for one character on other ink; nullopt when the model gives none.
std::optional<float> ScoreFor(zinnia::Recognizer& model, const InkStrokes& prepared, const std::string& value) {
    std::unique_ptr<zinnia::Character> character(zinnia::Character::create());
    ZinniaRecognizer::FillCharacter(*character, prepared);
    std::unique_ptr<zinnia::Result> result(model.classify(*character, model.size()));
    if (!result) return std::nullopt;
    for (size_t i = 0; i < result->size(); ++i)
        if (value == result->value(i)) return result->score(i);
    return std::nullopt;
}

}  // namespace

ZinniaRecognizer::ZinniaRecognizer() = default;
ZinniaRecognizer::~ZinniaRecognizer() = default;

bool ZinniaRecognizer::Open(CharacterClass characterClass, const std::filesystem::path& modelFile) {
    _models.erase(characterClass);
    std::string fault;
    std::unique_ptr<ZinniaModel> model = ZinniaModel::Load(modelFile, fault);
    if (!model) {
        Engine::Log::Error("Recognizer model for {0} {1}", ClassName(characterClass), fault);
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
    const zinnia::Recognizer& recognizer = model->second->recognizer();
    for (size_t i = 0; i < recognizer.size(); ++i) characters.insert(recognizer.value(i));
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
    zinnia::Recognizer& recognizer = model->second->recognizer();
    std::unique_ptr<zinnia::Result> result(recognizer.classify(*character, recognizer.size()));
    if (!result) {
        Engine::Log::Warning("The recognizer gave no result: {0}", recognizer.what());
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
    }
    if (characterClass == CharacterClass::Kanji && _kanjiOrder) {
        size_t reranked = std::min(ranked.size(), RERANKED);
        // The kanji of the writing's stroke count, nearest first by the fit in any order: among
        // all, since writing out of order can put its kanji far down the model's ranking.
        std::vector<std::pair<double, size_t>> nearest;
        for (size_t i = 0; i < ranked.size(); ++i) {
            if (auto distance = _kanjiOrder->OrderFreeDistance(ranked[i].character, prepared)) nearest.push_back({*distance, i});
        }
        // Ink sent as one stroke (candidate mode) is split where the finger jumped, and strokes
        // that meet stay joined: its stroke count is a guess, and the nearest fit of that count
        // says nothing of the others.
        const bool countKnown = strokes.size() > 1;
        const double unpaired =
            nearest.empty() || !countKnown
                ? UNPAIRED_DISTANCE
                : std::max(UNPAIRED_DISTANCE, std::min_element(nearest.begin(), nearest.end())->first + UNPAIRED_BEYOND_NEAREST);
        std::vector<double> distances(reranked, unpaired);
        for (const auto& [distance, i] : nearest)
            if (i < reranked) distances[i] = distance;
        for (size_t i = 0; i < reranked; ++i) ranked[i].score -= static_cast<float>(DISTANCE_WEIGHT * distances[i]);
        const auto best = std::max_element(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(reranked),
                                           [](const Candidate& a, const Candidate& b) { return a.score < b.score; });
        // Ink written out of order fits its kanji's model poorly however near its strokes lie: the
        // nearest kanji are scored once more on the strokes put into their taught order. Nothing
        // to forgive when the best is written in its own.
        if (best != ranked.begin() + static_cast<std::ptrdiff_t>(reranked) &&
            _kanjiOrder->Matches(best->character, prepared) != true) {
            const size_t reordered = std::min(nearest.size(), REORDERED);
            std::partial_sort(nearest.begin(), nearest.begin() + static_cast<std::ptrdiff_t>(reordered), nearest.end());
            std::set<std::string> promoted;
            for (size_t k = 0; k < reordered; ++k) {
                const auto& [distance, i] = nearest[k];
                const auto ordered = _kanjiOrder->InTaughtOrder(ranked[i].character, prepared);
                if (!ordered || *ordered == prepared) continue;
                const auto score = ScoreFor(recognizer, *ordered, ranked[i].character);
                if (!score) continue;
                const float penalty = static_cast<float>(DISTANCE_WEIGHT * distance);
                // One from beyond the re-ranked ones joins them, its score taken alike.
                if (i >= reranked) {
                    ranked[i].score -= penalty;
                    promoted.insert(ranked[i].character);
                }
                ranked[i].score = std::max(ranked[i].score, *score - penalty);
            }
            const auto tail = ranked.begin() + static_cast<std::ptrdiff_t>(reranked);
            std::stable_partition(tail, ranked.end(), [&](const Candidate& c) { return promoted.contains(c.character); });
            reranked += promoted.size();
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
