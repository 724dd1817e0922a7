#include "app/handwrite/BridgeVelmar.h"

#include <system_error>

#include "app/handwrite/KanaEnding.h"
#include "app/handwrite/StrokeNormalizer.h"
#include "app/handwrite/VoicedMark.h"
#include "engine/bridge/BridgeRegistry.h"
#include "engine/log/Log.h"
#include "engine/storage/DataPaths.h"

namespace Tarvesk::Omblen::Stelvane::Handwrite {

namespace {

bool HasArguments(std::string_view method, std::span<const Engine::BridgeArgument> arguments,
                  std::initializer_list<size_t> kinds) {
    bool ok = arguments.size() == kinds.size();
    size_t i = 0;
    for (size_t kind : kinds) {
        if (!ok) break;
        ok = arguments[i++].index() == kind;
    }
    if (!ok) Engine::Log::Error("Recognizer call {0} got {1} argument(s) of the wrong kind", method, arguments.size());
    return ok;
}

constexpr size_t INT_ARGUMENT = 0;
constexpr size_t STRING_ARGUMENT = 1;

}  // namespace

BridgeVelmar::BridgeVelmar(Models models) : _modelFiles(std::move(models)) {
    _recognizer.SetAddSmallKana(_modelFiles.addSmallKana);
    _recognizer.SetCharacterLimit(_modelFiles.characterLimit);
}

void BridgeVelmar::EnsureRegistered() {
    if (Engine::BridgeRegistry::IsRegistered(CLASS_NAME)) return;
    Engine::BridgeRegistry::Register(CLASS_NAME, [] { return std::make_unique<BridgeVelmar>(); });
}

std::string BridgeVelmar::Call(std::string_view method, std::span<const Engine::BridgeArgument> arguments) {
    if (method == "AddPoint") {
        if (HasArguments(method, arguments, {INT_ARGUMENT, INT_ARGUMENT}))
            _stroke.push_back({std::get<int>(arguments[0]), std::get<int>(arguments[1])});
    } else if (method == "AddStrokes") {
        if (HasArguments(method, arguments, {})) AddStroke();
    } else if (method == "AddStrokeBreak") {
        if (HasArguments(method, arguments, {}) && !_stroke.empty()) _breaks.push_back(_stroke.size());
    } else if (method == "Recognize") {
        if (HasArguments(method, arguments, {})) Recognize();
    } else if (method == "GetRecognitionResult") {
        return Joined(RESULT_LENGTH);
    } else if (method == "GetRecognitionCandidate") {
        return Joined(_candidates.size());
    } else if (method == "GetStrokeOrderMatched") {
        return _orderMatched;
    } else if (method == "Clear") {
        _strokes.clear();
        _orderStrokes.clear();
        _stroke.clear();
        _breaks.clear();
    } else if (method == "SetWritingBox") {
        if (HasArguments(method, arguments, {INT_ARGUMENT, INT_ARGUMENT, INT_ARGUMENT, INT_ARGUMENT}))
            _box = {std::get<int>(arguments[0]), std::get<int>(arguments[1]), std::get<int>(arguments[2]),
                    std::get<int>(arguments[3])};
    } else if (method == "SetKanji") {
        _class = CharacterClass::Kanji;
    } else if (method == "SetHiragana") {
        _class = CharacterClass::Hiragana;
    } else if (method == "Init") {
        if (HasArguments(method, arguments, {STRING_ARGUMENT})) Init(std::get<std::string>(arguments[0]));
    } else if (method == "GetExternalPath") {
        return Engine::DataPaths::persistentDataPath().string();
    } else {
        Engine::Log::Error("The recognizer has no method {0}", method);
    }
    return {};
}

void BridgeVelmar::Init(const std::string& directory) {
    const std::filesystem::path folder(directory);
    bool kanji = _recognizer.Open(CharacterClass::Kanji, folder / _modelFiles.kanji);
    const bool hiragana = _recognizer.Open(CharacterClass::Hiragana, folder / _modelFiles.hiragana);
    const auto orderFile = folder / _modelFiles.kanjiOrder;
    std::error_code error;
    if (_modelFiles.kanjiOrder.empty()) {
        _recognizer.SetKanjiOrder(std::nullopt);
    } else if (std::filesystem::is_regular_file(orderFile, error)) {
        _recognizer.SetKanjiOrder(StrokeOrder::Load(orderFile));
    } else {
        _recognizer.SetKanjiOrder(std::nullopt);
        Engine::Log::Warning("No stroke order file {0}: whether a kanji follows the taught order is not told",
                             orderFile.string());
    }
    if (kanji && _recognizer.KanjiOrder()) kanji = KanjiModelIsWhole(folder / _modelFiles.kanji, orderFile);
    if (kanji && hiragana) Engine::Log::Info("Recognizer models loaded from {0}", directory);
}

bool BridgeVelmar::KanjiModelIsWhole(const std::filesystem::path& modelFile, const std::filesystem::path& orderFile) {
    // Both files come from one training, so a kanji of the order file that the model does not know
    // means the model was cut short (its format cannot show it: zinnia converts whatever part of
    // its text form reached the disk into a sound model of fewer characters). Such a model would
    // read the kanji it lacks as others without a word, so it reads none.
    const auto known = _recognizer.Characters(CharacterClass::Kanji);
    const auto taught = _recognizer.KanjiOrder()->Characters();
    std::vector<std::string> lacking;
    for (const auto& character : taught)
        if (!known.contains(character)) lacking.push_back(character);
    if (lacking.empty()) return true;
    Engine::Log::Error("Recognizer model for kanji is not whole: {0} knows {1} characters and lacks {2} of the {3} "
                       "kanji of {4} (the first: {5}); no kanji is read",
                       modelFile.string(), known.size(), lacking.size(), taught.size(), orderFile.string(),
                       lacking.front());
    _recognizer.Close(CharacterClass::Kanji);
    return false;
}

void BridgeVelmar::AddStroke() {
    // A stroke closed with no point in it adds nothing.
    if (_stroke.empty()) return;
    // The strokes of the order check: the closed one cut at its breaks.
    size_t from = 0;
    _breaks.push_back(_stroke.size());
    for (size_t to : _breaks) {
        if (to > from) _orderStrokes.emplace_back(_stroke.begin() + static_cast<std::ptrdiff_t>(from), _stroke.begin() + static_cast<std::ptrdiff_t>(to));
        from = to;
    }
    _breaks.clear();
    _strokes.push_back(std::move(_stroke));
    _stroke.clear();
}

void BridgeVelmar::Recognize() {
    _candidates.clear();
    _orderMatched.clear();
    if (_strokes.empty()) {
        Engine::Log::Warning("Recognize called with no stroke");
        return;
    }
    for (auto& candidate : _recognizer.Classify(_class, _strokes, CANDIDATE_LIMIT))
        _candidates.push_back(std::move(candidate.character));
    if (_class == CharacterClass::Hiragana) {
        if (!_box.IsEmpty()) KanaSize::Arrange(_candidates, KanaSize::IsWrittenSmall(_strokes, _box));
        const InkStrokes prepared = StrokeNormalizer::Prepare(_strokes);
        VoicedMark::Arrange(_candidates, VoicedMark::Find(prepared));
        KanaEnding::Arrange(_candidates, KanaEnding::Find(prepared));
    }
    const StrokeOrder* order = _recognizer.KanjiOrder();
    if (_class == CharacterClass::Kanji && order && !_candidates.empty()) {
        if (auto matched = order->Matches(_candidates.front(), StrokeNormalizer::Prepare(_orderStrokes)))
            _orderMatched = *matched ? "true" : "false";
    }
}

std::string BridgeVelmar::Joined(size_t count) const {
    std::string text;
    for (size_t i = 0; i < count && i < _candidates.size(); ++i) text += _candidates[i];
    return text;
}

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
