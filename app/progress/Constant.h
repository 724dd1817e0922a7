#pragma once
// The shared vocabulary of the app: the grade this edition is built for, scene names, resource
// and archive names, file names, preference keys, page titles and the per-kanji tables.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Tarvesk::Omblen::Stelvane::Utilities {

class Constant {
public:
    static constexpr int CURRENT_GRADE = KD_GRADE_ID;  // 0-5: the configure option KD_GRADE less one
    static constexpr int TOTAL_GRADE = 6;
    static constexpr int TOTAL_CONTENT = 5;
    static constexpr int TOTAL_KANJI_PER_BUNDLE = 20;
    static constexpr int BUSYUU_ASSET_TOTAL = 215;

    static inline const std::string SPLASHSCREEN_SCENENAME = "SplashScreen";
    static inline const std::string GRADESELECT_SCENENAME = "Grade Select";
    static inline const std::string MAINMENU_SCENENAME = "Main Menu";
    static inline const std::string LESSONDRILL_SCENENAME = "Lesson Drill";
    static inline const std::string KANJIKAKUNIN_SCENENAME = "Kanji Kakunin";
    static inline const std::string TESTMENU_SCENENAME = "Exam Menu";
    static inline const std::string NAMEDRAWER_SCENENAME = "Name Drawer";
    static inline const std::string SETTING_SCENENAME = "Settings";

    static inline const std::string TO_RENSHUU_JAP = "練習へ";
    static inline const std::string TO_DEPT_JAP = "部首別一覧へ";

    static inline const std::string KANJI_SPRITE_DIR = "kanji";
    static inline const std::string KANJI_DESC_DIR = "kanji_desc";
    static inline const std::string KANJI_ANIM_DIR = "kanji_animation";
    static inline const std::string INTRO_SPEECH_DIR = "sample";
    static inline const std::string INTRO_KAKUNIN_DIR = "sample_write";
    static inline const std::string INTRO_YOMIGANA_DIR = "sample_read";
    static inline const std::string INTRO_SPEECH_VOICE_DIR = "sound_sample";
    static inline const std::string INTRO_ILLUST_DIR = "intro_illust";
    static inline const std::string KANJI_HELPER_DIR = "kanji_instructions";
    static inline const std::string EXAM_JSON_DIR = "_answer_tab4";
    static inline const std::string TSUIKA_JSON_DIR = "_answer_tab5";
    static inline const std::string YOMI_IMIDATA_DIR = "_yomi_imidata";
    static inline const std::string KANJI_PREFAB_BUNDLENAME = "kanji_prefabs_";
    static inline const std::string KANJI_ILLUST_BUNDLENAME = "kanji_illust_year";
    static inline const std::string RENSHUU_NAVI_BUNDLENAME = "renshuu_navi";
    static inline const std::string KANJI_DESC_BUNDLENAME = "kanji_desc";
    static inline const std::string BUNDLE_SAMPLE_REN_KEY = "_sample_ren";
    static inline const std::string BUNDLE_SAMPLE_READ_KEY = "_sample_read";
    static inline const std::string BUNDLE_SAMPLE_WRITE_KEY = "_sample_write";
    static inline const std::string BUNDLE_SAMPLE_DRILL_KEY = "_sample_drill";
    static inline const std::string BUNDLE_SAMPLE_ADD_KEY = "_sample_add";
    static inline const std::string BUNDLE_SAMPLE_VOICE_KEY = "sample_voice_";

    static inline const std::string KANJI_IMG_PATH = "/kanji_raw_data/";
    static inline const std::string GRADE_PRG_PATH = "_grade_progress.txt";
    static inline const std::string FORCED_CANDIDATE_KANJI_PATH = "forced_candidates";
    static inline const std::string INACURATE_KANJI_PATH = "inacurate_kanji";
    static inline const std::string VARIANT_ORIGIN_PATH = "origin_variant_kanji.json";
    static inline const std::string VARIANT_DATA_PATH = "_variant_kanji.json";
    static inline const std::string VARIANT_KANJI_GROUP = "kanji_order/kanji_order_{0}.json";
    static inline const std::string VARIANT_CONFIG_PATH = "config_order.txt";

    static inline const std::string HAS_NAMETAG_TEXTURE = "has_nametag_";
    static inline const std::string KANJI_STATS_KEY = "qavelo-clear";
    static inline const std::string KANJI_GIVEN_KEY = "qavelo-given";
    static inline const std::string RAW_IMAGE_SIZE_KEY = "ss_rawImage_size-";
    static inline const std::string EXAM_KEY = "exam";
    static inline const std::string EXAM_RANDOM_INDEX_KEY = "exam_random_index";
    static inline const std::string EXAM_PINNED_KEY = "exam_pinned";
    static inline const std::string SOUND_MUSIC_KEY = "music_bgm";
    static inline const std::string SOUND_SFX_KEY = "music_sfx";
    static inline const std::string SKIP_INTRO_KEY = "skip_intro_grade";
    static inline const std::string SKIP_ANIMATION_KEY = "skip_anim_grade";
    static inline const std::string HIDE_EXAM_2_KEY = "skip_exam_grade";
    // Marks a delete of grade + "_" + content whose pictures are not all removed yet.
    static inline const std::string DELETE_PENDING_KEY = "delete_pending:";
    // + grade: clears stored with a record beside them whose progress file save is not done yet,
    // one "content lesson kanji flag" line each.
    static inline const std::string CLEAR_PENDING_KEY = "clear_pending:";
    static inline const std::string DICTIONARY_DATA_KEY = "kanji_";

    // [grade id][content id]: the title of each game page.
    static const std::array<std::array<std::string_view, TOTAL_CONTENT>, TOTAL_GRADE> MENUTAB_TITLE;

    // Per grade id, indexed by the kanji's index in the grade's official list: the standard stroke
    // count of the kanji, and the number of its example sentences (each with a recorded voice).
    static const std::array<std::span<const int>, TOTAL_GRADE> KANJI_TOTAL_STROKES;
    static const std::array<std::span<const int>, TOTAL_GRADE> KANJI_SAMPLE;

    // One-kana string → stroke count: the 46 plain kana, the voiced and semi-voiced ones, small
    // っ ゃ ゅ ょ.
    static const std::array<std::pair<std::string_view, int>, 75> HIRAGANA_STROKES;

    static std::string GetMenuTitle(int grade, int content);
    // 0 for a string that is not in the map (a small vowel, a katakana, a mark); a warning names
    // each such string the first time it is asked for.
    static int GetTotalStroke(std::string_view hira);
};

}  // namespace Tarvesk::Omblen::Stelvane::Utilities
