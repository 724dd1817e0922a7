#pragma once
// The judge of one check page, with no screen: it knows the page's answer (the kanji, or the
// readings with the cursor over them), asks the recognizer front when the child has paused,
// applies AnswerJudge's rules and raises what was decided. ResultCheckManager (the component)
// owns one and turns its records into sound, pictures, stored try counts and the next page.
//
// Rules of its own, beside AnswerJudge's:
//  - nothing written is never judged: a pause after a tap or a too-short stroke (nothing
//    reached the recognizer) only clears the surface;
//  - direct mode with an empty recognizer text, or a kanji candidate text shorter than
//    MIN_CANDIDATES, is not judged (logged); the writing stays;
//  - a reading character whose candidate text is too short is judged wrong and shown as nothing;
//  - while input is blocked (a cleared page, a judged kanji, the wrong animation of a reading,
//    the readings all done) nothing is judged;
//  - a wrong answer stores the try count of the page set-up + 1 (the same value for repeated
//    wrong answers on one visit); after a progress reset it counts from 0.
#include <optional>
#include <string>
#include <vector>

#include "app/check/CheckResults.h"
#include "app/check/ReadingCursor.h"
#include "app/check/YomiganaData.h"
#include "app/content/KakuninData.h"
#include "engine/core/Event.h"

namespace Tarvesk::Omblen::Stelvane::Handwrite {
class Recognition;
}

namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame {

class KakuninJudge {
public:
    enum class Mode { Kanji, Reading };

    // What the surface and the game say about the answer being judged.
    struct WrittenAnswer {
        // Strokes the child wrote for this answer (the surface's count before its reset).
        int strokesWritten = 0;
        // At least one stroke reached the recognizer since the last clear.
        bool hasInk = false;
        // Kanji check: the page's kanji is judged over candidates (forced-candidate table) or has
        // look-alikes; both come from the game.
        bool isForceCandidate = false;
        bool isInaccurate = false;
        std::vector<std::string> lookAlikes;
    };

    explicit KakuninJudge(Handwrite::Recognition& recognition) : _recognition(recognition) {}

    // A page is shown. `record` stays the caller's (its yomiResults is the reading matrix);
    // `kanjiStrokes` is the kanji's stroke count.
    void SetUpPage(Mode mode, GradeData::KakuninData& record, bool isCleared, int tries, int kanjiStrokes);

    // The child paused: recognize and judge (see the rules above).
    void Recognize(const WrittenAnswer& answer);
    // Direct mode: the recognizer's top result, raised by the front during Recognize.
    void CheckAnswer(const std::string& recognized);
    // The clear (false) and reset (true) buttons; `hasPendingInput`: strokes wait for recognition.
    // True when the page's progress was reset.
    bool ResetStatus(bool isClearProgress, bool hasPendingInput);
    // One reading character back: its box empties and it is written again.
    void RemoveLastYomiKanji();
    // The erase button: writing that waits for recognition is cleared; with none, in the reading
    // check on a page still open for writing, the cursor steps back one character.
    void Erase(bool hasPendingInput);
    // The sentence group's answer animation is over.
    void OnAnswerAnimationDone();
    // The game holds writing back or lets it go (the practice drill over the check). Letting go
    // does not free a page the judge keeps locked (cleared, judged, animating).
    void SetInputBlocked(bool isBlocked);

    bool isInputBlocked() const { return _isLocked || _isHeld; }
    int expectedStrokes() const { return _expectedStrokes; }
    const ReadingCursor& cursor() const { return _cursor; }
    const std::optional<YomiganaData>& yomiData() const { return _yomiData; }
    int totalTry() const { return _totalTry; }

    Engine::Event<const KanjiJudged&> OnDoneChecking;
    Engine::Event<const ReadingCharacterJudged&> OnYomiCharacterJudged;
    Engine::Event<const ReadingJudged&> OnDoneYomiChecking;
    Engine::Event<const ReadingCharacterErased&> OnYomiCharacterErased;
    // The surface's expected stroke count for the answer now asked for.
    Engine::Event<int> OnExpectedStrokes;
    // The writing on the surface and the recognizer's collected input are to be cleared.
    Engine::Event<> OnClearWriting;
    // The input blocker over the surface goes on or off.
    Engine::Event<bool> OnInputBlocker;

private:
    void JudgeReadingCharacter(const WrittenAnswer& answer);
    void FinishReading(int reading);
    void JudgeKanjiCandidates(const WrittenAnswer& answer);
    void DoneKanji(bool isCorrect);
    void SetExpectedStrokes(int strokes);
    void SetLocked(bool isLocked);

    Handwrite::Recognition& _recognition;
    Mode _mode = Mode::Kanji;
    GradeData::KakuninData* _record = nullptr;
    std::optional<YomiganaData> _yomiData;
    ReadingCursor _cursor;
    int _totalTry = 0;
    int _kanjiStrokes = 0;
    int _expectedStrokes = 0;
    // The page's own lock (cleared, a judged kanji, a reading animating, all readings done) and
    // the game's hold (the practice drill is open).
    bool _isLocked = false;
    bool _isHeld = false;
    // Set while Recognize runs in direct mode, so the front's text reaches CheckAnswer once.
    const WrittenAnswer* _directAnswer = nullptr;
};

}  // namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame
