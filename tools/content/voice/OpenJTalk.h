#pragma once
// Open JTalk's reading of a Japanese text: its words as its dictionary reads them, and the
// full-context labels (one a phoneme, with accent and phrasing) that the voice is made from.
// The program is run with the text in a file and its trace read back; no shell is involved.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Content::Voice {

struct JTalkWord {
    std::u32string surface;
    std::u32string pronunciation;  // katakana as spoken, ー for long vowels, ’ marks the accent
};

struct JTalkAnalysis {
    std::vector<JTalkWord> words;
    std::vector<std::string> labels;  // full-context labels, times stripped

    // The phoneme of each label (the part between "-" and "+").
    std::vector<std::string> Phonemes() const;
};

class OpenJTalk {
public:
    static constexpr const char* PROGRAM = "open_jtalk";
    static constexpr const char* DICTIONARY = "/var/lib/mecab/dic/open-jtalk/naist-jdic";
    static constexpr const char* VOICE = "/usr/share/hts-voice/nitech-jp-atr503-m001/nitech_jp_atr503_m001.htsvoice";

    // The program, its dictionary and the voice; false (nothing logged) when one is missing.
    static bool IsInstalled();
    // Identifies the installed program, dictionary and voice (sizes and times of their files), so
    // voices made by another version are made again.
    static std::string Identity();

    // Runs the program on `text` (UTF-8), using `scratch` for its files (the name is unique per
    // call). nullopt (logged with the text) when it failed or its trace cannot be read.
    static std::optional<JTalkAnalysis> Analyse(std::string_view text, const std::filesystem::path& scratch);
    // The trace's words and labels ([Text analysis result] and [Output label]).
    static JTalkAnalysis ParseTrace(std::string_view trace);
    // The phoneme of one full-context label.
    static std::string PhonemeOf(std::string_view label);
};

}  // namespace Content::Voice
