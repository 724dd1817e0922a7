#pragma once
// Where the child is in the readings of a page: reading `reading` (the sentence group),
// character `character` within it. It walks reading 0 character by character, then reading 1,
// and so on; after the last reading it rests at the end — on the last reading, one past its last
// character — and stays there until the page is set up again. Readings of no characters are
// stepped over.
//
// For: the reading judge of the check (what to ask for next, which box to highlight) and the
// tests of it. Plain data over YomiganaData; no screen.
#include <string>

#include "app/check/YomiganaData.h"

namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame {

class ReadingCursor {
public:
    int reading = 0;
    int character = 0;

    // To the first character of the first reading (the end when there is none).
    void Start(const YomiganaData& data);
    // To the end: the last reading, one past its last character ((0, 0) for a page of no readings).
    void PlaceAtEnd(const YomiganaData& data);
    // On a character that can be written; false at the end.
    bool IsOnCharacter(const YomiganaData& data) const;

    // After a judged character: one forward. True when that finished the reading.
    bool Advance(const YomiganaData& data);
    // After a reading written right: to the first character of the next one. True when it was
    // the last reading; the cursor then rests at the end.
    bool NextReading(const YomiganaData& data);
    // After a reading written wrong: back to its first character.
    void RestartReading() { character = 0; }
    // One character back, into the previous reading from its first character; at the start it
    // stays.
    void StepBack(const YomiganaData& data);

    // The character and its stroke count under the cursor ("" and 0 at the end).
    std::string Expected(const YomiganaData& data) const { return data.GetCharacter(reading, character); }
    int ExpectedStrokes(const YomiganaData& data) const { return data.GetTotalStroke(reading, character); }

    friend bool operator==(const ReadingCursor&, const ReadingCursor&) = default;

private:
    // From reading `from` on, the first reading with characters; the end when there is none.
    void FirstCharacterFrom(const YomiganaData& data, int from);
};

}  // namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame
