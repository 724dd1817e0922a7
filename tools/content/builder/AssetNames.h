#pragma once
// The names under which the content loader looks for a kanji's material: archive keys, asset
// names inside them and shipped resource paths. y is the year (grade id + 1), s the kanji's
// number within its year (data index + 1), r the archive part (data index / 20).
#include <string>

namespace Content {

class AssetNames {
public:
    static int Part(int dataIndex);

    // Archive keys (file name without ".zip").
    static std::string KanjiArchive(int year);          // "4_kanji"
    static std::string IllustArchive(int year);         // "kanji_illust_year4"
    static std::string PrefabArchive(int year, int part);  // "kanji_prefabs_4-0"
    static std::string DescArchive();                   // "kanji_desc"
    static std::string NaviArchive();                   // "renshuu_navi"

    // Asset names (entry name without its kind's extension).
    static std::string LargeImage(int year, int number);  // "grade4_large12@2x"
    static std::string Illust(int year, int number);      // "grade4_illust12"
    static std::string Animation(int year, int number);   // "year4_anim12"
    static std::string Guide(int year, int number);       // "year4_help12"
    static std::string Naritati(int year, int number);    // "grade4_naritati12"
    static std::string NaviImage(int year);               // "year4_rensyuuNavi"

    // Shipped resource path (without extension).
    static std::string DescResource(int year, int number);  // "4_Grade/kanji_desc/grade4_large12"
};

}  // namespace Content
