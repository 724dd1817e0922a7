#pragma once
// What a voice says, in kana: the synthesizer's phonemes turned back into hiragana, and the
// comparison of that with the authored reading, forgiving only what a listener cannot hear apart:
// a long vowel written う or お after an o, い or え after an e, ー for the vowel before it; the
// particles は, へ, を said わ, え, お; devoiced vowels; and punctuation, which is only a pause.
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
    // The form both sides are compared in: hiragana only, long vowels spelled out as the vowel.
    static std::u32string Normalized(std::u32string_view kana);
};

}  // namespace Content::Voice
