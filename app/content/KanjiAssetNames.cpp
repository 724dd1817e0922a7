#include "app/content/KanjiAssetNames.h"

#include <fmt/format.h>

#include "app/progress/Constant.h"
#include "app/progress/Lesson.h"

namespace Tarvesk::Omblen::Stelvane::GradeData {

using Utilities::Constant;

namespace {
constexpr size_t KANJI_PER_LESSON = GradeProgress::Lesson::KANJI_PER_LESSON;
}  // namespace

KanjiAssetNames KanjiAssetNames::For(int year, int dataIndex) {
    return {year, dataIndex + 1, dataIndex / Constant::TOTAL_KANJI_PER_BUNDLE};
}

std::vector<KanjiAssetNames> KanjiAssetNames::ForGrade(const Utilities::Variant& variant, int gradeId) {
    std::vector<KanjiAssetNames> names;
    const auto& table = variant.GetOrderAt(gradeId);
    int year = gradeId + 1;
    for (size_t position = 0; position < table.size(); ++position) {
        if (position % KANJI_PER_LESSON == 0) year = gradeId + 1;
        if (table[position].grade != -1) year = table[position].grade + 1;
        names.push_back(For(year, table[position].index));
    }
    return names;
}

std::string KanjiAssetNames::KanjiBundle() const { return fmt::format("{0}_kanji", year); }
std::string KanjiAssetNames::IllustBundle() const { return fmt::format("{0}{1}", Constant::KANJI_ILLUST_BUNDLENAME, year); }
std::string KanjiAssetNames::PrefabBundle() const {
    return fmt::format("{0}{1}-{2}", Constant::KANJI_PREFAB_BUNDLENAME, year, part);
}
std::string KanjiAssetNames::RenBundle() const { return fmt::format("{0}{1}", year, Constant::BUNDLE_SAMPLE_REN_KEY); }
std::string KanjiAssetNames::VoiceBundle() const {
    return fmt::format("{0}{1}-{2}", Constant::BUNDLE_SAMPLE_VOICE_KEY, year, part);
}
std::string KanjiAssetNames::WriteBundle() const { return fmt::format("{0}{1}", year, Constant::BUNDLE_SAMPLE_WRITE_KEY); }
std::string KanjiAssetNames::ReadBundle() const { return fmt::format("{0}{1}", year, Constant::BUNDLE_SAMPLE_READ_KEY); }
std::string KanjiAssetNames::DrillBundle() const { return fmt::format("{0}{1}", year, Constant::BUNDLE_SAMPLE_DRILL_KEY); }
std::string KanjiAssetNames::AddBundle() const { return fmt::format("{0}{1}", year, Constant::BUNDLE_SAMPLE_ADD_KEY); }
std::string KanjiAssetNames::DescBundle() { return Constant::KANJI_DESC_BUNDLENAME; }
std::string KanjiAssetNames::NaviBundle() { return Constant::RENSHUU_NAVI_BUNDLENAME; }
std::string KanjiAssetNames::WritingStrokesResource() { return "Debug/handwriting_strokes"; }

std::string KanjiAssetNames::LargeImage() const { return fmt::format("grade{0}_large{1}@2x", year, number); }
std::string KanjiAssetNames::IllustImage() const { return fmt::format("grade{0}_illust{1}", year, number); }
std::string KanjiAssetNames::AnimTemplate() const { return fmt::format("year{0}_anim{1}", year, number); }
std::string KanjiAssetNames::HelpTemplate() const { return fmt::format("year{0}_help{1}", year, number); }
std::string KanjiAssetNames::DescResource() const {
    return fmt::format("{0}_Grade/{1}/grade{0}_large{2}", year, Constant::KANJI_DESC_DIR, number);
}
std::string KanjiAssetNames::NaritatiImage() const { return fmt::format("grade{0}_naritati{1}", year, number); }
std::string KanjiAssetNames::SentenceImage(int k) const { return fmt::format("grade{0}_s_s{1}_{2}", year, number, k); }
std::string KanjiAssetNames::SentenceVoice(int k) const { return fmt::format("s{0}_{1}", number, k); }
std::string KanjiAssetNames::NaviImage() const { return fmt::format("year{0}_rensyuuNavi", year); }
std::string KanjiAssetNames::WriteImage(int k) const { return fmt::format("grade{0}_sw_s{1}_{2}_w", year, number, k); }
std::string KanjiAssetNames::ReadImage(int k) const { return fmt::format("grade{0}_sr_s{1}_{2}_r", year, number, k); }
std::string KanjiAssetNames::TestKanjiImage() const { return fmt::format("grade{0}_sd_s{1}_w_d", year, number); }
std::string KanjiAssetNames::TestYomiImage() const { return fmt::format("grade{0}_sd_s{1}_r_d", year, number); }
std::string KanjiAssetNames::AddKanjiImage() const { return fmt::format("grade{0}_sa_s{1}_w_da", year, number); }
std::string KanjiAssetNames::AddYomiImage() const { return fmt::format("grade{0}_sa_s{1}_r_da", year, number); }
std::string KanjiAssetNames::TestKanjiAnsweredImage() const { return fmt::format("grade{0}_sd_s{1}_w_d_k", year, number); }
std::string KanjiAssetNames::AddKanjiAnsweredImage() const { return fmt::format("grade{0}_sa_s{1}_w_da_k", year, number); }

std::string KanjiAssetNames::OriginTexts() const { return fmt::format("Data/Year{0}_ImiData", year); }
std::string KanjiAssetNames::ReadingAnswers() const { return fmt::format("{0}_Grade/yomi_data", year); }
std::string KanjiAssetNames::TestAnswers() const { return fmt::format("{0}_Grade/yomi{0}{1}", year, Constant::EXAM_JSON_DIR); }
std::string KanjiAssetNames::AddAnswers() const { return fmt::format("{0}_Grade/yomi{0}{1}", year, Constant::TSUIKA_JSON_DIR); }
std::string KanjiAssetNames::ReadingMeanings() const {
    return fmt::format("{0}_Grade/y{0}{1}", year, Constant::YOMI_IMIDATA_DIR);
}

std::string KanjiAssetNames::Entry(std::string_view assetName, Engine::AssetKind kind) {
    return std::string(assetName) + std::string(Engine::AssetExtension(kind));
}

}  // namespace Tarvesk::Omblen::Stelvane::GradeData
