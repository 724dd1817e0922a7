#pragma once
// What a voice says, in kana: the synthesizer's phonemes turned back into hiragana, and the
// comparison of that with the authored reading, forgiving only what a listener cannot hear apart
// or what the words themselves do when they meet:
// - a long vowel written う or お after an o, い or え after an e, ー for the vowel before it;
// - the particles は, へ, を said わ, え, お; devoiced vowels; punctuation, which is only a pause;
// - a number before its counter: く, き, ち, つ or う said っ before k, s, t or p (百回 ひゃっかい),
//   and after っ or ん a k, s or h mora voiced or said with p (三階 さんがい, 六本 ろっぽん), where
//   the authored reading was put together word by word.
#include <string>
#include <string_view>
#include <vector>

namespace Content::Voice {

class SpokenKana {
public:
    // Hiragana of a phoneme sequence of Open JTalk (a i u e o, devoiced A I U E O, N, cl, consonants
    // such as k, sh, ch, ts, ky; pau and sil are silence). A phoneme it does not know comes out as
    // "？", so the comparison fails and names it.
    static std::u32string FromPhonemes(const std::vector<std::string>& phonemes);
    // Morae a phoneme sequence holds: vowels, N and cl.
    static int Morae(const std::vector<std::string>& phonemes);
    // Whether the spoken kana is the authored reading, under the allowances above.
    static bool Matches(std::u32string_view authored, std::u32string_view spoken);
    // The same for a stretch of a sentence, after the kana before it (which give ー its vowel);
    // a っ that ends the stretch may stand for the く, き, ち, つ or う of a number whatever follows.
    static bool StretchMatches(std::u32string_view authoredBefore, std::u32string_view authored,
                               std::u32string_view spokenBefore, std::u32string_view spoken);
    // The form both sides are compared in: hiragana only, long vowels spelled out as the vowel.
    static std::u32string Normalized(std::u32string_view kana);
};

}  // namespace Content::Voice
