#pragma once
// The readings of one page of the reading check: per reading (one per sentence group), its
// characters, the stroke count of each and whether each was written right.
//
// For: ReadingCursor and the reading judge of the check. The result matrix is the page record's
// (KakuninData::yomiResults, built by InitYomiResults) and is only pointed at here; until the
// check assigns it, no character counts as written right.
#include <string>
#include <vector>

namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame {

class YomiganaData {
public:
    using Results = std::vector<std::vector<bool>>;

    // Fills characters and totalStrokes; a character outside the stroke table counts 0 strokes
    // (logged once by the table).
    explicit YomiganaData(const std::vector<std::string>& readings);

    std::vector<std::vector<std::string>> characters;
    std::vector<std::vector<int>> totalStrokes;
    Results* yomiResults = nullptr;

    int yomiCount() const { return static_cast<int>(characters.size()); }
    // 0 for a reading that does not exist.
    int GetHiraganaCount(int i) const;
    // 0 for a character that does not exist.
    int GetTotalStroke(int i, int j) const;
    // "" for a character or reading that does not exist.
    std::string GetCharacter(int i, int j) const;
    std::string GetAnswer(int i) const;

    // Row i all right (true for a reading of no characters); false without a matrix or row.
    bool GetBoolValue(int i) const;
    // Every row all right.
    bool GetBoolValue() const;
    // Cells outside the matrix are left alone.
    void SetBoolValue(int i, int j, bool value);
    void ResetBoolValue();
    void ResetBoolValue(int i);
    // Cell j of reading i false (a character erased by a step back).
    void ResetBoolValue(int i, int j);
    void InitKanjiClearValue();

    // One-line log texts: "[[1,0],[0,0,0]]" and "[[3,2],[1,2,2]]".
    std::string GetBoolString() const;
    std::string GetTotalStrokesString() const;

private:
    void FillAll(bool value);
};

}  // namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame
