#pragma once
// The records the check's judge raises: each says everything a listener needs (which page,
// reading and character, right or wrong, what to show, which try count to store), so the views
// and the game flow never reach back into the judge.
#include <string>

namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame {

// A written kanji was judged.
struct KanjiJudged {
    bool isCorrect = false;
    // The try count to store for the page's kanji; −1: leave it (a right answer).
    int triesToStore = -1;
};

// One character of a reading was judged (or not judgeable: wrong, `shown` empty).
struct ReadingCharacterJudged {
    int reading = 0;
    int character = 0;
    std::string shown;
    bool isCorrect = false;
};

// Every character of one reading has been judged.
struct ReadingJudged {
    int reading = 0;
    // All its characters were right.
    bool isCorrect = false;
    // It was the page's last reading and it was right: the page is cleared.
    bool isPageDone = false;
    // The try count to store; −1: leave it.
    int triesToStore = -1;
};

// An answer box emptied by a step back.
struct ReadingCharacterErased {
    int reading = 0;
    int character = 0;
};

}  // namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame
