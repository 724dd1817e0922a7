#pragma once
// The names of a kanji's archives and assets, from its year (grade id + 1) and its data index:
// s = index + 1 is the kanji's number within its year and r = index / 20 its archive part.
// Names join their pieces with nothing between them: year 4, number 12 → "grade4_large12@2x".
// The app's loader and the content builder both take their names from here.
#include <string>
#include <string_view>
#include <vector>

#include "app/progress/Variant.h"
#include "engine/assets/AssetKind.h"

namespace Tarvesk::Omblen::Stelvane::GradeData {

struct KanjiAssetNames {
    int year = 0;
    int number = 0;
    int part = 0;

    static KanjiAssetNames For(int year, int dataIndex);
    // The names a lesson load asks for at each teaching position of the grade. Each load of ten
    // kanji starts in the grade's own year; a kanji taken from another grade's table sets the year
    // for itself and the kanji after it in the same lesson.
    static std::vector<KanjiAssetNames> ForGrade(const Utilities::Variant& variant, int gradeId);

    int dataIndex() const { return number - 1; }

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
    // A kanji problem's sentence with the kanji written in the box's place (after a right answer).
    std::string TestKanjiAnsweredImage() const;
    std::string AddKanjiAnsweredImage() const;

    // The year's text resources (shipped resource paths without extension).
    std::string OriginTexts() const;      // "Data/Year4_ImiData"
    std::string ReadingAnswers() const;   // "4_Grade/yomi_data"
    std::string TestAnswers() const;      // "4_Grade/yomi4_answer_tab4"
    std::string AddAnswers() const;       // "4_Grade/yomi4_answer_tab5"
    std::string ReadingMeanings() const;  // "4_Grade/y4_yomi_imidata"
    // The centre lines of the grade's kanji and of the hiragana, for the developer commands that
    // write with a finger: "Debug/handwriting_strokes".
    static std::string WritingStrokesResource();

    // The entry that holds an asset in its archive: "grade4_large12@2x" as an image is
    // "grade4_large12@2x.png".
    static std::string Entry(std::string_view assetName, Engine::AssetKind kind);
};

}  // namespace Tarvesk::Omblen::Stelvane::GradeData
