#include <gtest/gtest.h>

#include <sstream>

#include "app/progress/Utf8.h"
#include "tools/content/voice/SpokenKana.h"

namespace Content::Voice {
namespace {

using Tarvesk::Omblen::Stelvane::Utilities::Utf8;

std::vector<std::string> Phonemes(const std::string& spaced) {
    std::vector<std::string> out;
    std::stringstream in(spaced);
    for (std::string p; in >> p;) out.push_back(p);
    return out;
}

std::string Kana(const std::string& spaced) { return Utf8::Encode(SpokenKana::FromPhonemes(Phonemes(spaced))); }

TEST(SpokenKanaTest, PhonemesReadBackAsKana) {
    const std::pair<const char*, const char*> cases[] = {
        {"sil t o m o d a ch I t o pau sil", "ともだちと"},
        {"k o o e N e", "こおえんえ"},
        {"i cl sh o n i", "いっしょに"},
        {"ky o o ts u sh u j i ry o k U", "きょおつしゅじりょく"},
        {"f u j i y a m a", "ふじやま"},
        {"ch a w a N", "ちゃわん"},
        {"g y o", "？よ"},  // a consonant with no vowel
        {"q a", "？あ"},      // a phoneme the voice does not have
    };
    for (auto [phonemes, kana] : cases) EXPECT_EQ(Kana(phonemes), kana) << phonemes;
    EXPECT_EQ(SpokenKana::Morae(Phonemes("sil i cl sh o N pau")), 4);
}

TEST(SpokenKanaTest, WhatAListenerCannotTellApartIsForgiven) {
    const std::pair<const char32_t*, const char32_t*> same[] = {
        {U"こうえんへいきました。", U"こおえんえいきました"},  // long vowel, へ as え, punctuation
        {U"せんせい", U"せんせえ"},
        {U"コーヒー", U"こおひい"},                          // katakana and ー
        {U"ねこをあいして", U"ねこおあいして"},
        {U"きょうはいい", U"きょおわいい"},
        {U"みかづき", U"みかずき"},
    };
    for (auto [authored, spoken] : same)
        EXPECT_TRUE(SpokenKana::Matches(authored, spoken)) << Utf8::Encode(authored) << " / " << Utf8::Encode(spoken);
}

TEST(SpokenKanaTest, AnotherWordIsNot) {
    const std::pair<const char32_t*, const char32_t*> differ[] = {
        {U"くだ", U"かん"},           // 管 read as the other word
        {U"いばら", U"いはら"},       // a lost voicing mark
        {U"きって", U"きて"},         // a lost っ
        {U"おばさん", U"おばあさん"},  // a long vowel that makes another word
        {U"わたし", U"はたし"},       // は is forgiven only where わ is written as は
        {U"ゐ", U"い"},
    };
    for (auto [authored, spoken] : differ)
        EXPECT_FALSE(SpokenKana::Matches(authored, spoken)) << Utf8::Encode(authored) << " / " << Utf8::Encode(spoken);
}

}  // namespace
}  // namespace Content::Voice
