#pragma once
// The rules that decide whether the recognizer's output is the answer the child was asked for.
// One place for them: the kanji check, the reading check and the tests all judge through these
// functions, so a rule changes in one file.
//
// Plain functions over plain data — the recognizer's texts, the expected answer, the stroke
// counts — with no screen, no recognizer and no progress: the caller records the result.
//
//   JudgeDirect      direct mode: any character of the top result equals the kanji.
//   JudgeKanji       candidate mode for a kanji: the first CANDIDATE_COUNT candidates, with the
//                    look-alike rule when the kanji has look-alikes.
//   JudgeReading     candidate mode for one hiragana: the first CANDIDATE_COUNT candidates, with
//                    the voiced-mark rule when the expected kana has a mark.
//
// The stroke-count rule of both walks: a look-alike (kanji) or the plain form (voiced kana)
// ranked above the answer makes it wrong only when the child wrote fewer strokes than the
// answer has; with at least as many strokes the answer found among the candidates counts.
//
// The short-writing rule of both kanji judgements: a writing more than MAX_STROKES_SHORT strokes
// short of the kanji (a part of it, or a smaller kanji inside it: 安 for 案) counts only when the
// recognizer's first candidate is the kanji; the recognizer's later guesses do not make it right.
#include <span>
#include <string>
#include <string_view>

#include "app/check/CandidateJudgement.h"

namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame {

class AnswerJudge {
public:
    // How many of the recognizer's candidates are examined.
    static constexpr int CANDIDATE_COUNT = 5;
    // A candidate text shorter than this is not judged.
    static constexpr size_t MIN_CANDIDATES = 2;

    // A kanji writing this many strokes short of the kanji, or fewer, is judged on all candidates.
    static constexpr int MAX_STROKES_SHORT = 2;

    // True when any character of `recognized` equals the first character of `answer` (only its
    // first character for a short writing, see above); false for an empty text or answer.
    static bool JudgeDirect(std::string_view recognized, std::string_view answer, int strokesWritten,
                            int strokesExpected);

    // `candidates`: the recognizer's candidate text, one candidate per character, best first.
    // `lookAlikes` counts only when `isInaccurate` (the kanji is in the look-alike table).
    // `strokesWritten`: strokes of this answer; `strokesExpected`: the kanji's stroke count. A
    // short writing is judged on the first candidate only.
    static CandidateJudgement JudgeKanji(std::string_view candidates, std::string_view answer,
                                         std::span<const std::string> lookAlikes, bool isInaccurate,
                                         int strokesWritten, int strokesExpected);

    // `expected`: the one hiragana asked for; strokes as above for that kana.
    static CandidateJudgement JudgeReading(std::string_view candidates, std::string_view expected,
                                           int strokesWritten, int strokesExpected);

    // More than MAX_STROKES_SHORT strokes fewer than the kanji has.
    static bool IsShortWriting(int strokesWritten, int strokesExpected);

    // The first character of a UTF-8 text ("" for an empty one).
    static std::string FirstCharacter(std::string_view text);
};

}  // namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame
