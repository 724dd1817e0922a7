#pragma once
// The names of a kanji's archives and assets, from its year (grade id + 1) and its data index:
// s = index + 1 is the kanji's number within its year and r = index / 20 its archive part.
// Names join their pieces with nothing between them: year 4, number 12 → "grade4_large12@2x".
#include <string>

namespace Tarvesk::Omblen::Stelvane::GradeData {

struct KanjiAssetNames {
    int year = 0;
    int number = 0;
    int part = 0;

    static KanjiAssetNames For(int year, int dataIndex);

    // Archive keys.
    std::string KanjiBundle() const;    // large kanji pictures, "4_kanji"
    std::string IllustBundle() const;   // introduction pictures, "kanji_illust_year4"
    std::string PrefabBundle() const;   // stroke animations and guides, "kanji_prefabs_4-0"
    std::string RenBundle() const;      // drill sentence pictures, "4_sample_ren"
    std::string VoiceBundle() const;    // sentence voices, "sample_voice_4-0"
    std::string WriteBundle() const;    // kanji-check sentence pictures, "4_sample_write"
    std::string ReadBundle() const;     // reading-check sentence pictures, "4_sample_read"
    std::string DrillBundle() const;    // test problem pictures, "4_sample_drill"
    std::string AddBundle() const;      // additional-test problem pictures, "4_sample_add"
    static std::string DescBundle();    // origin pictures, "kanji_desc"
    static std::string NaviBundle();    // practice-navigation pictures, "renshuu_navi"

    // Asset names; k counts sentences from 1.
    std::string LargeImage() const;
    std::string IllustImage() const;
    std::string AnimTemplate() const;
    std::string HelpTemplate() const;
    std::string DescResource() const;  // a shipped resource path, not an archive entry
    std::string NaritatiImage() const;
    std::string SentenceImage(int k) const;
    std::string SentenceVoice(int k) const;
    std::string NaviImage() const;
    std::string WriteImage(int k) const;
    std::string ReadImage(int k) const;
    std::string TestKanjiImage() const;
    std::string TestYomiImage() const;
    std::string AddKanjiImage() const;
    std::string AddYomiImage() const;
};

}  // namespace Tarvesk::Omblen::Stelvane::GradeData
