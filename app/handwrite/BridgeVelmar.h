#pragma once
// The outside recognizer as the bridge reaches it ("com.sovane.recogbridge.BridgeVelmar"):
// gathers strokes point by point and recognizes them with zinnia models in the folder given to
// "Init", restricted to the character class in force. "GetStrokeOrderMatched" tells whether
// the last kanji was written in its taught order ("true", "false", or empty when unknown);
// "AddStrokeBreak" marks where a stroke ended inside points sent on as one stroke, for that check
// only.
// "SetWritingBox" (x, y, width, height, in the points' space) tells where the ink is written, so
// that a kana written small and low comes out as its small form; a box of no size: unknown.
// Of the two marked forms of a kana (ば/ぱ), the one whose mark the last strokes show goes first.
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/handwrite/CharacterClass.h"
#include "app/handwrite/HandwritingStroke.h"
#include "app/handwrite/KanaSize.h"
#include "app/handwrite/StrokeOrder.h"
#include "app/handwrite/ZinniaRecognizer.h"
#include "engine/bridge/BridgeObject.h"

namespace Tarvesk::Omblen::Stelvane::Handwrite {

class BridgeVelmar : public Engine::BridgeObject {
public:
    static constexpr const char* CLASS_NAME = "com.sovane.recogbridge.BridgeVelmar";
    static constexpr const char* KANJI_MODEL = "kanji.model";
    static constexpr const char* HIRAGANA_MODEL = "hiragana.model";
    static constexpr const char* KANJI_ORDER = "kanji.order";
    // Candidates kept per recognition, and how many of them make up the result text.
    static constexpr size_t CANDIDATE_LIMIT = 20;
    static constexpr size_t RESULT_LENGTH = 3;

    // Which model files serve which class; relative paths are taken under the "Init" folder.
    struct Models {
        std::filesystem::path kanji = KANJI_MODEL;
        std::filesystem::path hiragana = HIRAGANA_MODEL;
        bool addSmallKana = true;
        // Empty: every character of the models may be a candidate.
        std::set<std::string> characterLimit;
        // The taught stroke order of the kanji; without it (or with an empty path, for a peer
        // model that it does not belong to) the order is never told nor used in the ranking.
        std::filesystem::path kanjiOrder = KANJI_ORDER;
    };

    BridgeVelmar() : BridgeVelmar(Models{}) {}
    explicit BridgeVelmar(Models models);

    // Registers the class with the bridge registry unless something is registered under its name.
    static void EnsureRegistered();

    using Engine::BridgeObject::Call;
    std::string Call(std::string_view method, std::span<const Engine::BridgeArgument> arguments) override;

private:
    void Init(const std::string& directory);
    // False (logged), with the kanji model closed, when it lacks a kanji of the order file.
    bool KanjiModelIsWhole(const std::filesystem::path& modelFile, const std::filesystem::path& orderFile);
    void AddStroke();
    void Recognize();
    std::string Joined(size_t count) const;

    Models _modelFiles;
    ZinniaRecognizer _recognizer;
    CharacterClass _class = CharacterClass::Kanji;
    InkStrokes _strokes;
    InkStroke _stroke;
    // A writing sent as one stroke (the candidate mode) still tells where its strokes ended
    // ("AddStrokeBreak"), so its order can be checked: the strokes as written, and the breaks of
    // the stroke being gathered.
    InkStrokes _orderStrokes;
    std::vector<size_t> _breaks;
    std::vector<std::string> _candidates;
    // Where the ink is written; empty when not told.
    WritingBox _box;
    // Whether the last kanji recognized was written in the taught order: "true", "false", or
    // empty when that cannot be told (hiragana, an unknown character, another stroke count).
    std::string _orderMatched;
};

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
