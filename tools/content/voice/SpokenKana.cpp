#include "tools/content/voice/SpokenKana.h"

#include <array>
#include <map>

namespace Content::Voice {

namespace {

using Row = std::array<const char32_t*, 5>;  // a i u e o

// Open JTalk's consonants with the kana of each vowel after them.
const std::map<std::string, Row, std::less<>>& Rows() {
    static const std::map<std::string, Row, std::less<>> rows = {
        {"", {U"あ", U"い", U"う", U"え", U"お"}},
        {"k", {U"か", U"き", U"く", U"け", U"こ"}},
        {"ky", {U"きゃ", U"きぃ", U"きゅ", U"きぇ", U"きょ"}},
        {"kw", {U"くゎ", U"くぃ", U"く", U"くぇ", U"くぉ"}},
        {"g", {U"が", U"ぎ", U"ぐ", U"げ", U"ご"}},
        {"gy", {U"ぎゃ", U"ぎぃ", U"ぎゅ", U"ぎぇ", U"ぎょ"}},
        {"gw", {U"ぐゎ", U"ぐぃ", U"ぐ", U"ぐぇ", U"ぐぉ"}},
        {"s", {U"さ", U"すぃ", U"す", U"せ", U"そ"}},
        {"sh", {U"しゃ", U"し", U"しゅ", U"しぇ", U"しょ"}},
        {"z", {U"ざ", U"ずぃ", U"ず", U"ぜ", U"ぞ"}},
        {"j", {U"じゃ", U"じ", U"じゅ", U"じぇ", U"じょ"}},
        {"t", {U"た", U"てぃ", U"とぅ", U"て", U"と"}},
        {"ty", {U"てゃ", U"てぃ", U"てゅ", U"てぇ", U"てょ"}},
        {"ch", {U"ちゃ", U"ち", U"ちゅ", U"ちぇ", U"ちょ"}},
        {"ts", {U"つぁ", U"つぃ", U"つ", U"つぇ", U"つぉ"}},
        {"d", {U"だ", U"でぃ", U"どぅ", U"で", U"ど"}},
        {"dy", {U"でゃ", U"でぃ", U"でゅ", U"でぇ", U"でょ"}},
        {"n", {U"な", U"に", U"ぬ", U"ね", U"の"}},
        {"ny", {U"にゃ", U"にぃ", U"にゅ", U"にぇ", U"にょ"}},
        {"h", {U"は", U"ひ", U"ふ", U"へ", U"ほ"}},
        {"hy", {U"ひゃ", U"ひぃ", U"ひゅ", U"ひぇ", U"ひょ"}},
        {"f", {U"ふぁ", U"ふぃ", U"ふ", U"ふぇ", U"ふぉ"}},
        {"b", {U"ば", U"び", U"ぶ", U"べ", U"ぼ"}},
        {"by", {U"びゃ", U"びぃ", U"びゅ", U"びぇ", U"びょ"}},
        {"p", {U"ぱ", U"ぴ", U"ぷ", U"ぺ", U"ぽ"}},
        {"py", {U"ぴゃ", U"ぴぃ", U"ぴゅ", U"ぴぇ", U"ぴょ"}},
        {"m", {U"ま", U"み", U"む", U"め", U"も"}},
        {"my", {U"みゃ", U"みぃ", U"みゅ", U"みぇ", U"みょ"}},
        {"y", {U"や", U"い", U"ゆ", U"いぇ", U"よ"}},
        {"r", {U"ら", U"り", U"る", U"れ", U"ろ"}},
        {"ry", {U"りゃ", U"りぃ", U"りゅ", U"りぇ", U"りょ"}},
        {"w", {U"わ", U"うぃ", U"う", U"うぇ", U"うぉ"}},
        {"v", {U"ゔぁ", U"ゔぃ", U"ゔ", U"ゔぇ", U"ゔぉ"}},
    };
    return rows;
}

// 0–4 for a i u e o in either voicing, −1 for anything else.
int VowelIndex(const std::string& phoneme) {
    static const std::string vowels = "aiueo", devoiced = "AIUEO";
    if (phoneme.size() != 1) return -1;
    if (auto at = vowels.find(phoneme[0]); at != std::string::npos) return static_cast<int>(at);
    if (auto at = devoiced.find(phoneme[0]); at != std::string::npos) return static_cast<int>(at);
    return -1;
}

bool IsSilence(const std::string& phoneme) { return phoneme == "pau" || phoneme == "sil"; }

// The vowel a kana ends in (あ row … お row), or 0 for ん, っ and anything not kana.
char VowelOf(char32_t c) {
    static const std::u32string a = U"あかがさざただなはばぱまやらわゃぁゎ", i = U"いきぎしじちぢにひびぴみりぃ",
                                u = U"うくぐすずつづぬふぶぷむゆるゅぅゔ", e = U"えけげせぜてでねへべぺめれぇ",
                                o = U"おこごそぞとどのほぼぽもよろをょぉ";
    for (auto [vowel, row] : {std::pair{'a', &a}, {'i', &i}, {'u', &u}, {'e', &e}, {'o', &o}})
        if (row->find(c) != std::u32string::npos) return vowel;
    return 0;
}

char32_t KanaOfVowel(char vowel) {
    switch (vowel) {
        case 'a': return U'あ';
        case 'i': return U'い';
        case 'u': return U'う';
        case 'e': return U'え';
        default: return U'お';
    }
}

bool IsHiragana(char32_t c) { return c >= U'ぁ' && c <= U'ゖ'; }

// Authored は, へ, を may be said as the particle is; the phonemes never say を.
bool SameMora(char32_t authored, char32_t spoken) {
    return authored == spoken || (authored == U'は' && spoken == U'わ') || (authored == U'へ' && spoken == U'え');
}

bool In(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

// The voiceless k, s, t and p rows, before which a number's last mora becomes っ.
bool IsVoiceless(char32_t c) { return In(U"かきくけこさしすせそたちつてとぱぴぷぺぽ", c); }

// A k, s or h mora after っ or ん said voiced (or h said with p): the same vowel, another row.
bool IsSoftened(char32_t authored, char32_t spoken) {
    static const std::u32string_view plain[] = {U"かきくけこ", U"さしすせそ", U"はひふへほ", U"はひふへほ"};
    static const std::u32string_view changed[] = {U"がぎぐげご", U"ざじずぜぞ", U"ばびぶべぼ", U"ぱぴぷぺぽ"};
    for (size_t row = 0; row < std::size(plain); ++row) {
        const size_t at = plain[row].find(authored);
        if (at != std::u32string_view::npos && changed[row][at] == spoken) return true;
    }
    return false;
}

// Normalized authored and spoken kana compared from `from` on (what is before is context).
bool SameFrom(const std::u32string& a, const std::u32string& s, size_t from, bool openEnd) {
    if (a.size() != s.size()) return false;
    for (size_t i = from; i < a.size(); ++i) {
        if (SameMora(a[i], s[i])) continue;
        const bool last = i + 1 == a.size();
        if (s[i] == U'っ' && In(U"くきちつう", a[i]) && (last ? openEnd : IsVoiceless(s[i + 1]))) continue;
        if (i > 0 && (s[i - 1] == U'っ' || s[i - 1] == U'ん') && IsSoftened(a[i], s[i])) continue;
        return false;
    }
    return true;
}

}  // namespace

std::u32string SpokenKana::FromPhonemes(const std::vector<std::string>& phonemes) {
    std::u32string kana;
    std::string consonant;  // waiting for its vowel
    auto flush = [&] {
        if (!consonant.empty()) kana += U'？';
        consonant.clear();
    };
    for (const std::string& p : phonemes) {
        if (int vowel = VowelIndex(p); vowel >= 0) {
            auto row = Rows().find(consonant);
            kana += row != Rows().end() ? row->second[static_cast<size_t>(vowel)] : U"？";
            consonant.clear();
            continue;
        }
        flush();
        if (p == "N") {
            kana += U'ん';
        } else if (p == "cl") {
            kana += U'っ';
        } else if (Rows().count(p)) {
            consonant = p;
        } else if (!IsSilence(p)) {
            kana += U'？';
        }
    }
    flush();
    return kana;
}

int SpokenKana::Morae(const std::vector<std::string>& phonemes) {
    int count = 0;
    for (const std::string& p : phonemes) count += VowelIndex(p) >= 0 || p == "N" || p == "cl";
    return count;
}

std::u32string SpokenKana::Normalized(std::u32string_view kana) {
    std::u32string out;
    char previousVowel = 0;
    for (char32_t c : kana) {
        if (c >= U'ァ' && c <= U'ヶ') c -= U'ァ' - U'ぁ';
        if (c == U'ー' && previousVowel) c = KanaOfVowel(previousVowel);
        if (!IsHiragana(c)) continue;
        if (c == U'ぢ') c = U'じ';
        if (c == U'づ') c = U'ず';
        if (c == U'を') c = U'お';
        if (previousVowel == 'o' && c == U'う') c = U'お';
        if (previousVowel == 'e' && c == U'い') c = U'え';
        out += c;
        if (char vowel = VowelOf(c)) previousVowel = vowel;
        else if (c == U'ん' || c == U'っ') previousVowel = 0;
    }
    return out;
}

bool SpokenKana::Matches(std::u32string_view authored, std::u32string_view spoken) {
    return SameFrom(Normalized(authored), Normalized(spoken), 0, false);
}

bool SpokenKana::StretchMatches(std::u32string_view authoredBefore, std::u32string_view authored,
                                std::u32string_view spokenBefore, std::u32string_view spoken) {
    // Normalizing reads left to right, so the context's own form is a prefix of the whole's.
    const std::u32string a = Normalized(std::u32string(authoredBefore) + std::u32string(authored));
    const std::u32string s = Normalized(std::u32string(spokenBefore) + std::u32string(spoken));
    const size_t aFrom = Normalized(authoredBefore).size(), sFrom = Normalized(spokenBefore).size();
    if (a.size() - aFrom != s.size() - sFrom) return false;
    // Aligned on the stretch: the context is cut to the same length on both sides.
    const size_t context = std::min(aFrom, sFrom);
    return SameFrom(a.substr(aFrom - context), s.substr(sFrom - context), context, true);
}

}  // namespace Content::Voice
