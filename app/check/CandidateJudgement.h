#pragma once
// What one candidate judgement decided, as AnswerJudge hands it to the game that asked.
#include <string>

namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame {

struct CandidateJudgement {
    // False when the candidate text was too short to judge (fewer than
    // AnswerJudge::MIN_CANDIDATES characters): nothing else below is decided.
    bool isJudged = false;
    bool isCorrect = false;
    // The voiced-mark rule (reading) or the look-alike rule (kanji) was in force.
    bool isException = false;
    // The matching candidate, or the last one examined when none matched; −1 when not judged.
    int candidateIndex = -1;
    // Reading: the character to show in the answer box — the plain kana a half-written voiced
    // kana was read as, else the matching candidate when right and the first one when wrong.
    // Empty when not judged.
    std::string shown;
};

}  // namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame
