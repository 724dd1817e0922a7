#include "tools/content/builder/NamingWalk.h"

#include <algorithm>
#include <map>
#include <set>

#include "app/content/KanjiAssetNames.h"
#include "app/progress/Constant.h"
#include "engine/assets/AssetArchive.h"
#include "tools/content/builder/ZipFile.h"

namespace Content {

using Engine::AssetKind;
using Tarvesk::Omblen::Stelvane::GradeData::KanjiAssetNames;
using Tarvesk::Omblen::Stelvane::Utilities::Constant;

std::vector<std::string> NamingWalk::Missing(const std::filesystem::path& shippedDir, int gradeId,
                                             const Tarvesk::Omblen::Stelvane::Utilities::Variant& variant) {
    std::vector<std::string> missing;
    std::set<std::string> reported;  // the navigation picture is asked for by every kanji: report it once
    auto report = [&](std::string item) {
        if (reported.insert(item).second) missing.push_back(std::move(item));
    };
    std::map<std::string, std::set<std::string>> archives;  // key → entry names (empty when absent)
    auto expect = [&](const std::string& key, const std::string& asset, AssetKind kind) {
        auto found = archives.find(key);
        if (found == archives.end()) {
            std::set<std::string> names;
            std::filesystem::path file = Engine::AssetArchive::PathForKey(key, shippedDir);
            std::error_code error;
            if (std::filesystem::is_regular_file(file, error)) {
                if (auto listed = ZipFile::List(file)) names.insert(listed->begin(), listed->end());
            }
            found = archives.emplace(key, std::move(names)).first;
        }
        const std::string entry = KanjiAssetNames::Entry(asset, kind);
        if (!found->second.contains(entry)) report(key + ": " + entry);
    };
    auto expectResource = [&](const std::string& path, const char* extension) {
        const std::string file = "resources/" + path + extension;
        std::error_code error;
        if (!std::filesystem::is_regular_file(shippedDir / file, error)) report(file);
    };

    // The text tables read at start-up.
    const KanjiAssetNames grade = KanjiAssetNames::For(gradeId + 1, 0);
    for (const std::string& table : {grade.OriginTexts(), grade.ReadingAnswers(), grade.TestAnswers(), grade.AddAnswers(),
                                     grade.ReadingMeanings(), Constant::FORCED_CANDIDATE_KANJI_PATH,
                                     Constant::INACURATE_KANJI_PATH})
        expectResource(table, ".json");

    // What the practice drill, the two checks and the tests load for each kanji, in teaching order.
    const auto samples = Constant::KANJI_SAMPLE[gradeId];
    for (const KanjiAssetNames& names : KanjiAssetNames::ForGrade(variant, gradeId)) {
        const int d = names.dataIndex();
        const int n = d < static_cast<int>(samples.size()) ? samples[d] : 0;
        expect(names.KanjiBundle(), names.LargeImage(), AssetKind::Image);
        expect(names.IllustBundle(), names.IllustImage(), AssetKind::Image);
        expect(names.PrefabBundle(), names.AnimTemplate(), AssetKind::AnimationTemplate);
        expect(names.PrefabBundle(), names.HelpTemplate(), AssetKind::GuideTemplate);
        expectResource(names.DescResource(), ".png");
        expect(names.DescBundle(), names.NaritatiImage(), AssetKind::Image);
        for (int k = 1; k <= n; ++k) {
            expect(names.RenBundle(), names.SentenceImage(k), AssetKind::Image);
            expect(names.VoiceBundle(), names.SentenceVoice(k), AssetKind::Clip);
        }
        expect(names.NaviBundle(), names.NaviImage(), AssetKind::Image);
        for (int k = 1; k <= std::min(n, 2); ++k) {
            expect(names.WriteBundle(), names.WriteImage(k), AssetKind::Image);
            expect(names.ReadBundle(), names.ReadImage(k), AssetKind::Image);
        }
        expect(names.DrillBundle(), names.TestKanjiImage(), AssetKind::Image);
        expect(names.DrillBundle(), names.TestKanjiAnsweredImage(), AssetKind::Image);
        expect(names.DrillBundle(), names.TestYomiImage(), AssetKind::Image);
        expect(names.AddBundle(), names.AddKanjiImage(), AssetKind::Image);
        expect(names.AddBundle(), names.AddKanjiAnsweredImage(), AssetKind::Image);
        expect(names.AddBundle(), names.AddYomiImage(), AssetKind::Image);
    }
    return missing;
}

}  // namespace Content
