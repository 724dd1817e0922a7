#include "app/check/AnswerJudge.h"

#include <algorithm>
#include <vector>

#include "app/check/VoicedMarkTable.h"
#include "app/progress/Utf8.h"

namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame {

using Utilities::Utf8;

namespace {

std::vector<std::string> Characters(std::string_view text) {
    std::vector<std::string> characters;
    for (char32_t codePoint : Utf8::Decode(text)) characters.push_back(Utf8::Encode(codePoint));
    return characters;
}

int ExaminedCount(const std::vector<std::string>& candidates) {
    return std::min(AnswerJudge::CANDIDATE_COUNT, static_cast<int>(candidates.size()));
}

}  // namespace

std::string AnswerJudge::FirstCharacter(std::string_view text) {
    const std::u32string codePoints = Utf8::Decode(text);
    return codePoints.empty() ? std::string() : Utf8::Encode(codePoints.front());
}

bool AnswerJudge::IsShortWriting(int strokesWritten, int strokesExpected) {
    return strokesExpected - strokesWritten > MAX_STROKES_SHORT;
}

bool AnswerJudge::JudgeDirect(std::string_view recognized, std::string_view answer, int strokesWritten,
                              int strokesExpected) {
    const std::string expected = FirstCharacter(answer);
    if (expected.empty()) return false;
    if (IsShortWriting(strokesWritten, strokesExpected)) return FirstCharacter(recognized) == expected;
    const std::vector<std::string> characters = Characters(recognized);
    return std::find(characters.begin(), characters.end(), expected) != characters.end();
}

CandidateJudgement AnswerJudge::JudgeKanji(std::string_view candidates, std::string_view answer,
                                           std::span<const std::string> lookAlikes, bool isInaccurate,
                                           int strokesWritten, int strokesExpected) {
    const std::vector<std::string> list = Characters(candidates);
    CandidateJudgement judgement;
    if (list.size() < MIN_CANDIDATES) return judgement;
    judgement.isJudged = true;
    judgement.isException = isInaccurate;
    const std::string expected = FirstCharacter(answer);
    const bool fewerStrokes = strokesWritten < strokesExpected;
    const int examined = IsShortWriting(strokesWritten, strokesExpected) ? 1 : ExaminedCount(list);
    for (int i = 0; i < examined; ++i) {
        judgement.candidateIndex = i;
        if (isInaccurate && fewerStrokes &&
            std::find(lookAlikes.begin(), lookAlikes.end(), list[i]) != lookAlikes.end()) {
            return judgement;
        }
        if (!expected.empty() && list[i] == expected) {
            judgement.isCorrect = true;
            return judgement;
        }
    }
    return judgement;
}

CandidateJudgement AnswerJudge::JudgeReading(std::string_view candidates, std::string_view expected,
                                             int strokesWritten, int strokesExpected) {
    const std::vector<std::string> list = Characters(candidates);
    CandidateJudgement judgement;
    if (list.size() < MIN_CANDIDATES) return judgement;
    judgement.isJudged = true;
    const std::optional<VoicedMarkTable::Entry> voiced = VoicedMarkTable::Find(expected);
    judgement.isException = voiced.has_value();
    const bool fewerStrokes = strokesWritten < strokesExpected;
    for (int i = 0; i < ExaminedCount(list); ++i) {
        judgement.candidateIndex = i;
        if (voiced && fewerStrokes && list[i] == voiced->plain) {
            judgement.shown = std::string(voiced->plain);
            return judgement;
        }
        if (list[i] == expected) {
            judgement.isCorrect = true;
            judgement.shown = list[i];
            return judgement;
        }
    }
    judgement.shown = list.front();
    return judgement;
}

}  // namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame
