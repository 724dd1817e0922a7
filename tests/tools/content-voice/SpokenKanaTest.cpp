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

// Readings put together word by word miss what a number does before its counter.
TEST(SpokenKanaTest, ANumberMeetingItsCounterIsForgiven) {
    const std::pair<const char32_t*, const char32_t*> same[] = {
        {U"ひゃくかいとんだ", U"ひゃっかいとんだ"},
        {U"じゅうかい", U"じゅっかい"},
        {U"いちさつ", U"いっさつ"},
        {U"ろくほん", U"ろっぽん"},
        {U"さんかい", U"さんがい"},
        {U"さんほん", U"さんぼん"},
    };
    for (auto [authored, spoken] : same)
        EXPECT_TRUE(SpokenKana::Matches(authored, spoken)) << Utf8::Encode(authored) << " / " << Utf8::Encode(spoken);
    const std::pair<const char32_t*, const char32_t*> differ[] = {
        {U"いちねん", U"いっねん"},  // no っ before n
        {U"かく", U"かっ"},          // nor at the end of the sentence
        {U"はな", U"ばな"},          // voicing only after っ or ん
        {U"さんかい", U"さんばい"},   // another row
    };
    for (auto [authored, spoken] : differ)
        EXPECT_FALSE(SpokenKana::Matches(authored, spoken)) << Utf8::Encode(authored) << " / " << Utf8::Encode(spoken);
}

// A stretch is compared after the kana before it: ー takes its vowel from there, and a っ at its
// end may belong to a counter in the next stretch.
TEST(SpokenKanaTest, AStretchIsComparedInItsSentence) {
    EXPECT_TRUE(SpokenKana::StretchMatches(U"きをつけよ", U"う", U"キヲツケヨ", U"ー"));
    EXPECT_FALSE(SpokenKana::Matches(U"う", U"ー"));
    EXPECT_TRUE(SpokenKana::StretchMatches(U"", U"ひゃく", U"", U"ヒャッ"));
    EXPECT_TRUE(SpokenKana::StretchMatches(U"ひゃっ", U"かい", U"ヒャッ", U"カイ"));
    EXPECT_FALSE(SpokenKana::StretchMatches(U"こん", U"ちゅう", U"コン", U"ムシ"));
    EXPECT_FALSE(SpokenKana::StretchMatches(U"ほそい", U"くだ", U"ホソイ", U"カン"));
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
