#include "tools/content/builder/NamingWalk.h"

#include <map>
#include <set>

#include "tools/content/builder/AssetNames.h"
#include "tools/content/builder/ZipFile.h"

namespace Content {

std::vector<std::string> NamingWalk::Missing(const std::filesystem::path& shippedDir, int gradeId,
                                             const Tarvesk::Omblen::Stelvane::Utilities::Variant& variant) {
    std::vector<std::string> missing;
    std::map<std::string, std::set<std::string>> archives;  // key → entry names (empty when absent)
    auto expect = [&](const std::string& key, const std::string& entry) {
        auto found = archives.find(key);
        if (found == archives.end()) {
            std::set<std::string> names;
            std::filesystem::path file = shippedDir / (key + ".zip");
            std::error_code error;
            if (std::filesystem::is_regular_file(file, error)) {
                if (auto listed = ZipFile::List(file)) names.insert(listed->begin(), listed->end());
            }
            found = archives.emplace(key, std::move(names)).first;
        }
        if (!found->second.contains(entry)) missing.push_back(key + ": " + entry);
    };
    auto expectResource = [&](const std::string& path) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(shippedDir / "resources" / (path + ".png"), error))
            missing.push_back("resources/" + path + ".png");
    };

    constexpr size_t LESSON_SIZE = 10;
    int year = gradeId + 1;
    const auto& table = variant.GetOrderAt(gradeId);
    for (size_t position = 0; position < table.size(); ++position) {
        const auto& order = table[position];
        // Each lesson load starts in the grade's own year; a kanji borrowed from another grade's
        // table belongs to that year, which holds for the following kanji until another entry sets it.
        if (position % LESSON_SIZE == 0) year = gradeId + 1;
        if (order.grade != -1) year = order.grade + 1;
        int number = order.index + 1;
        int part = AssetNames::Part(order.index);
        expect(AssetNames::KanjiArchive(year), AssetNames::LargeImage(year, number) + ".png");
        expect(AssetNames::IllustArchive(year), AssetNames::Illust(year, number) + ".png");
        expect(AssetNames::PrefabArchive(year, part), AssetNames::Animation(year, number) + ".anim.json");
        expect(AssetNames::PrefabArchive(year, part), AssetNames::Guide(year, number) + ".guide.json");
        expectResource(AssetNames::DescResource(year, number));
        expect(AssetNames::DescArchive(), AssetNames::Naritati(year, number) + ".png");
        expect(AssetNames::NaviArchive(), AssetNames::NaviImage(year) + ".png");
    }
    return missing;
}

}  // namespace Content
