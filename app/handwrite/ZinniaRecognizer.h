#pragma once
// Recognition of one written character with zinnia models, one model per character class (one
// file may serve both: candidates outside the class in force are left out).
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/handwrite/CharacterClass.h"
#include "app/handwrite/HandwritingStroke.h"
#include "app/handwrite/StrokeOrder.h"
#include "app/handwrite/ZinniaModel.h"

namespace zinnia {
class Character;
}

namespace Tarvesk::Omblen::Stelvane::Handwrite {

class ZinniaRecognizer {
public:
    struct Candidate {
        std::string character;  // one character, UTF-8
        float score = 0.0f;
    };

    ZinniaRecognizer();
    ~ZinniaRecognizer();
    ZinniaRecognizer(const ZinniaRecognizer&) = delete;
    ZinniaRecognizer& operator=(const ZinniaRecognizer&) = delete;

    // Loads the model for a class; false (logged with the file and zinnia's reason) for a
    // missing, unreadable or corrupt file, and that class then recognizes nothing.
    bool Open(CharacterClass characterClass, const std::filesystem::path& modelFile);
    bool IsOpen(CharacterClass characterClass) const;
    void Close(CharacterClass characterClass) { _models.erase(characterClass); }

    // With this on, each full-size kana is followed by its small form (つ → っ), whose shape
    // is the same but for size, which the normalized ink no longer shows (KanaSize orders the
    // two by the writing box, where it is known).
    void SetAddSmallKana(bool addSmallKana) { _addSmallKana = addSmallKana; }

    // With a non-empty limit, only these characters are ever candidates (a peer model restricted
    // to the characters another model knows, for a fair comparison).
    void SetCharacterLimit(std::set<std::string> characters) { _limit = std::move(characters); }
    // The taught stroke order of the kanji. With it, the best kanji candidates are ranked again
    // by how well the strokes fit in any order and direction, and writing out of the best one's
    // order is classified once more put into the order of the kanji it fits nearest, so a kanji
    // written out of order still comes first; nullopt for none.
    void SetKanjiOrder(std::optional<StrokeOrder> order) { _kanjiOrder = std::move(order); }
    const StrokeOrder* KanjiOrder() const { return _kanjiOrder ? &*_kanjiOrder : nullptr; }

    // The characters the class's model knows (empty when none is loaded).
    std::set<std::string> Characters(CharacterClass characterClass) const;

    // Up to `count` candidates of the class, best first, one per character. Empty (logged) for
    // ink with no usable stroke, too many strokes or no model.
    std::vector<Candidate> Classify(CharacterClass characterClass, const InkStrokes& strokes,
                                    size_t count) const;

    // Puts ink that StrokeNormalizer::Prepare made into a zinnia character: the one way ink
    // reaches zinnia, in training and in recognition alike.
    static void FillCharacter(zinnia::Character& character, const InkStrokes& prepared);

private:
    std::map<CharacterClass, std::unique_ptr<ZinniaModel>> _models;
    bool _addSmallKana = false;
    std::set<std::string> _limit;
    std::optional<StrokeOrder> _kanjiOrder;
};

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
