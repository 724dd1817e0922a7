#include "app/check/ReadingCursor.h"

#include <algorithm>

namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame {

void ReadingCursor::Start(const YomiganaData& data) { FirstCharacterFrom(data, 0); }

void ReadingCursor::PlaceAtEnd(const YomiganaData& data) {
    reading = data.yomiCount() > 0 ? data.yomiCount() - 1 : 0;
    character = data.GetHiraganaCount(reading);
}

bool ReadingCursor::IsOnCharacter(const YomiganaData& data) const {
    return character >= 0 && character < data.GetHiraganaCount(reading);
}

bool ReadingCursor::Advance(const YomiganaData& data) {
    if (!IsOnCharacter(data)) return false;
    ++character;
    return character >= data.GetHiraganaCount(reading);
}

bool ReadingCursor::NextReading(const YomiganaData& data) {
    FirstCharacterFrom(data, reading + 1);
    return !IsOnCharacter(data);
}

void ReadingCursor::StepBack(const YomiganaData& data) {
    if (character > 0) {
        character = std::min(character, data.GetHiraganaCount(reading)) - 1;
        return;
    }
    for (int previous = reading - 1; previous >= 0; --previous) {
        if (data.GetHiraganaCount(previous) > 0) {
            reading = previous;
            character = data.GetHiraganaCount(previous) - 1;
            return;
        }
    }
}

void ReadingCursor::FirstCharacterFrom(const YomiganaData& data, int from) {
    for (int i = from; i < data.yomiCount(); ++i) {
        if (data.GetHiraganaCount(i) > 0) {
            reading = i;
            character = 0;
            return;
        }
    }
    PlaceAtEnd(data);
}

}  // namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame
