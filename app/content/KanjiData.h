#pragma once
// The content loader: builds the content records of all six grades from the shipped text
// resources at start-up, reads the two candidate tables, and loads one lesson's pictures,
// animations, sentences and voices from the asset archives on demand, reporting progress.
#include <array>
#include <string>
#include <vector>

#include "app/content/ExamDataGroup.h"
#include "app/content/ForcedCandidateUseKanji.h"
#include "app/content/InaccurateKanji.h"
#include "app/content/KakuninData.h"
#include "app/content/KanjiAssetNames.h"
#include "app/content/LessonDrillData.h"
#include "app/progress/Variant.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "app/progress/Lesson.h"

namespace Tarvesk::Omblen::Stelvane::Managers {
class AssetBundleManager;
}

namespace Tarvesk::Omblen::Stelvane::GradeData {

class KanjiData : public Engine::Component {
public:
    // Load steps of one kanji for the practice drill, the two checks and the tests: a lesson's
    // progress is its steps done over its kanji count times these.
    static constexpr int TOTAL_RENSHUU_PROGRESS = 11;
    static constexpr int TOTAL_KAKUNIN_PROGRESS = 19;
    static constexpr int TOTAL_TEST_PROGRESS = 11;
    static int StepsPerKanji(int content);
    static constexpr int KANJI_PER_LESSON = GradeProgress::Lesson::KANJI_PER_LESSON;

    // Row 0: the tests; row 1: the additional tests; one column per teaching position.
    using ExamTable = std::array<std::vector<ExamDataGroup>, 2>;

    // [grade id][position]; built once by Init and never resized, so views may keep references.
    std::vector<std::vector<LessonDrillData>> drillDatas;
    std::vector<std::vector<KakuninData>> kakuninDatas;
    std::vector<ExamTable> examDatas;

    Engine::Event<> OnStartLoad;
    Engine::Event<> OnDoneLoad;
    Engine::Event<float> OnProgressLoad;

    // Set on the scene object: read the candidate tables from the two addresses instead of the
    // shipped resources.
    bool isFromServer = false;
    std::string forcedDataURI;
    std::string inaccurateDataURI;

    std::vector<ForcedCandidateUseKanji> forcedCandidateUseKanjiData;
    std::vector<ForcedCandidateUseKanji> inacurateKanjiData;
    bool hasInitialized = false;

    // Builds the records of all six grades; the kanji order must exist already.
    void Init(Managers::AssetBundleManager* mngr);
    // Starts the load of one lesson for a content kind (GameType 0–4) and returns at once.
    void LoadKanjiAt(int grade, int lesson, int content);
    // The same for the kanji at some positions of the grade, of any lessons (today's review),
    // with their check and practice material.
    void LoadKanjiPositions(int grade, std::vector<int> positions);
    // Starts the web fetch of the two candidate tables.
    void GetData();
    void UnloadAsset();
    void UnloadBundle();
    void ForceUnloadAsset();

    void OnEnable() override;

private:
    Engine::Task _LoadKanji(int grade, int lesson, int content);
    Engine::Task _LoadPositions(int grade, std::vector<int> positions);
    void EndLoad();
    Engine::Task LoadKanjiSteps(int grade, int position, int content);
    Engine::Task LoadTestSteps(int grade, int position, KanjiAssetNames names);
    Engine::Task FetchTables();
    // Keeps the body of a 2xx answer in `body`; anything else is logged and leaves it.
    Engine::Task FetchTable(std::string uri, std::string* body);
    void ReadCandidateTables();
    void ConvertTables();
    void Tick();

    std::string _forcedJSONData;
    std::string _inaccurateJSONData;
    Managers::AssetBundleManager* _mngr = nullptr;
    Utilities::Variant _variant;
    // [grade id][position]: the archives and assets a load asks for.
    std::vector<std::vector<KanjiAssetNames>> _names;
    int _progress = 0;
    // Load steps of the whole lesson being loaded.
    int _totalSteps = 1;
    bool _tablesRead = false;
};

}  // namespace Tarvesk::Omblen::Stelvane::GradeData
