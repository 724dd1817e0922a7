#include "app/content/KanjiData.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/content/AssetBundleManager.h"
#include "app/content/KanjiAssetNames.h"
#include "app/content/NarisDescription.h"
#include "app/content/YomiAnswers.h"
#include "app/content/StrokeAnimationTemplate.h"
#include "app/content/StrokeGuideTemplate.h"
#include "app/progress/Constant.h"
#include "app/progress/OrderGenerator.h"
#include "app/progress/Utf8.h"
#include "engine/assets/ResourceAssets.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/net/Http.h"
#include "engine/render/Texture.h"

namespace Tarvesk::Omblen::Stelvane::GradeData {

using Managers::AssetBundleManager;
using Utilities::Constant;
using Utilities::Utf8;
using Utilities::KanjiOrder::OrderGenerator;

namespace {

// A text resource read into a record; a missing resource gives the record as constructed.
template <class Record>
Record ReadResource(const std::string& path) {
    std::optional<std::string> text = Engine::Resources::LoadText(path);
    return text ? Record::FromJson(*text, path) : Record();
}

std::vector<std::string> YomiAt(const YomiAnswers& answers, int index) {
    if (index < static_cast<int>(answers.yomi_answers.size())) return answers.yomi_answers[index].yomi;
    return {};
}

// A handle on the picture of a shipped resource (not an archive entry).
ImageAsset ResourceImage(const std::string& path) {
    ImageAsset image(Engine::ResourceAssets::Shipped(), path, Engine::AssetKind::Image);
    if (!image) Engine::Log::Warning("The shipped resource {0} is missing", path);
    return image;
}

// The last part of an address after its last "/".
std::string LabelOf(const std::string& uri) {
    size_t slash = uri.rfind('/');
    return slash == std::string::npos ? uri : uri.substr(slash + 1);
}

}  // namespace

void KanjiData::Init(AssetBundleManager* mngr) {
    drillDatas.assign(Constant::TOTAL_GRADE, {});
    kakuninDatas.assign(Constant::TOTAL_GRADE, {});
    examDatas.assign(Constant::TOTAL_GRADE, {});
    _variant = OrderGenerator::variant();
    _mngr = mngr;
    _names.clear();
    for (int grade = 0; grade < Constant::TOTAL_GRADE; ++grade) _names.push_back(KanjiAssetNames::ForGrade(_variant, grade));

    for (int grade = 0; grade < Constant::TOTAL_GRADE; ++grade) {
        const int year = grade + 1;
        const std::u32string& kanjiList = OrderGenerator::KANJI_FULL()[grade];
        const int count = static_cast<int>(kanjiList.size());

        const KanjiAssetNames names = KanjiAssetNames::For(year, 0);
        const std::array<std::string, 5> paths = {names.OriginTexts(), names.ReadingAnswers(), names.TestAnswers(),
                                                  names.AddAnswers(), names.ReadingMeanings()};
        // A grade whose texts are not shipped at all is expected (this edition ships one grade).
        const bool shipped = std::any_of(paths.begin(), paths.end(), [](const std::string& path) { return Engine::Resources::Exists(path); });
        if (!shipped) Engine::Log::Info("No texts are shipped for grade {0}; its records stay empty", grade);
        NarisDescription origins = shipped ? ReadResource<NarisDescription>(paths[0]) : NarisDescription();
        YomiAnswers readings = shipped ? ReadResource<YomiAnswers>(paths[1]) : YomiAnswers();
        YomiAnswers testAnswers = shipped ? ReadResource<YomiAnswers>(paths[2]) : YomiAnswers();
        YomiAnswers addAnswers = shipped ? ReadResource<YomiAnswers>(paths[3]) : YomiAnswers();
        YomiAnswers meanings = shipped ? ReadResource<YomiAnswers>(paths[4]) : YomiAnswers();

        std::vector<LessonDrillData>& drills = drillDatas[grade];
        std::vector<KakuninData>& checks = kakuninDatas[grade];
        ExamTable& exams = examDatas[grade];
        drills.resize(count);
        checks.resize(count);
        for (auto& row : exams) row.resize(count);
        const Utilities::Variant::Table& order = _variant.GetOrderAt(grade);

        for (int position = 0; position < count; ++position) {
            const int index = position < static_cast<int>(order.size()) ? order[position].index : position;
            const std::string kanji = Utf8::Encode(kanjiList[position]);

            LessonDrillData& drill = drills[position];
            drill.name = kanji;
            if (index < static_cast<int>(origins.Naris.size())) drill.detailInfo.nari_desc = origins.Naris[index];
            drill.yomiImiDatas = YomiAt(meanings, index);

            KakuninData& check = checks[position];
            check.name = kanji;
            check.yomigana = YomiAt(readings, index);
            if (check.yomigana.empty()) check.yomigana = {""};

            const std::vector<std::string> testYomi = YomiAt(testAnswers, index);
            const std::vector<std::string> addYomi = YomiAt(addAnswers, index);
            for (int row = 0; row < 2; ++row) {
                const std::vector<std::string>& yomi = row == 0 ? testYomi : addYomi;
                auto reading = std::make_shared<ExamData>();
                reading->SetName(yomi.empty() ? std::string() : yomi.front());
                exams[row][position] = ExamDataGroup(std::make_shared<ExamData>(), reading);
            }
        }
    }
    hasInitialized = true;
}

void KanjiData::OnEnable() {
    if (_tablesRead) return;
    _tablesRead = true;
    Engine::Object::DontDestroyOnLoad(gameObject());
    // The shipped tables are the base; fetched tables replace them only when they arrive whole.
    ReadCandidateTables();
    if (isFromServer) GetData();
}

void KanjiData::ReadCandidateTables() {
    std::optional<std::string> forced = Engine::Resources::LoadText(Constant::FORCED_CANDIDATE_KANJI_PATH);
    if (!forced) Engine::Log::Warning("json data for candidate kanji is null!");
    std::optional<std::string> inaccurate = Engine::Resources::LoadText(Constant::INACURATE_KANJI_PATH);
    if (!inaccurate) {
        Engine::Log::Error("json data for inaccurate kanji is null!");
        return;
    }
    _forcedJSONData = forced.value_or("");
    _inaccurateJSONData = *inaccurate;
    ConvertTables();
}

void KanjiData::ConvertTables() {
    // A text that is missing or not a valid table leaves the table as it was.
    auto convert = [](const std::string& text, const std::string& label, std::vector<ForcedCandidateUseKanji>& into) {
        if (text.empty()) return;
        if (std::optional<InaccurateKanji> table = InaccurateKanji::FromJson(text, label))
            into = table->ConvertToForcedCandidateKanji();
    };
    convert(_forcedJSONData, Constant::FORCED_CANDIDATE_KANJI_PATH, forcedCandidateUseKanjiData);
    convert(_inaccurateJSONData, Constant::INACURATE_KANJI_PATH, inacurateKanjiData);
}

void KanjiData::GetData() { StartTask(FetchTables()); }

Engine::Task KanjiData::FetchTables() {
    co_await FetchTable(forcedDataURI, &_forcedJSONData);
    co_await FetchTable(inaccurateDataURI, &_inaccurateJSONData);
    ConvertTables();
}

Engine::Task KanjiData::FetchTable(std::string uri, std::string* body) {
    Engine::HttpResponse response = co_await Engine::HttpGet(uri);
    const std::string label = LabelOf(uri);
    if (response.status == 0) {
        Engine::Log::Info("{0}: Error: {1}", label, response.error);
    } else if (response.status < 200 || response.status >= 300) {
        // Only a 2xx answer carries a table; anything else keeps what the shipped file gave.
        Engine::Log::Warning("{0}: the server answered HTTP {1}; the table is left as it was", label, response.status);
    } else if (std::optional<InaccurateKanji> table = InaccurateKanji::FromJson(response.body, label);
               !table || table->inacurate_kanji.empty()) {
        // An empty table would switch the look-alike rules off; only a usable one replaces the shipped.
        Engine::Log::Warning("{0}: the answer is not a usable candidate table; the table is left as it was", label);
    } else {
        *body = response.body;
    }
}

int KanjiData::StepsPerKanji(int content) {
    if (content == 0) return TOTAL_RENSHUU_PROGRESS;
    return content == 3 || content == 4 ? TOTAL_TEST_PROGRESS : TOTAL_KAKUNIN_PROGRESS;
}

void KanjiData::Tick() {
    ++_progress;
    OnProgressLoad.Raise(std::min(1.0f, static_cast<float>(_progress) / static_cast<float>(_totalSteps)));
}

void KanjiData::LoadKanjiAt(int grade, int lesson, int content) { StartTask(_LoadKanji(grade, lesson, content)); }

void KanjiData::LoadKanjiPositions(int grade, std::vector<int> positions) {
    StartTask(_LoadPositions(grade, std::move(positions)));
}

Engine::Task KanjiData::_LoadPositions(int grade, std::vector<int> positions) {
    OnStartLoad.Raise();
    _progress = 0;
    const int count = static_cast<int>(drillDatas.at(grade).size());
    for (int position : positions) {
        if (position < 0 || position >= count) {
            Engine::Log::Warning("There is no kanji at position {0} of grade {1} to load", position, grade);
            continue;
        }
        // The check's content: its steps load the practice drill's material too.
        co_await LoadKanjiSteps(grade, position, 1);
    }
    EndLoad();
}

void KanjiData::EndLoad() {
    OnDoneLoad.Raise();
    OnDoneLoad.Clear();
    OnStartLoad.Clear();
    OnProgressLoad.Clear();
}

Engine::Task KanjiData::_LoadKanji(int grade, int lesson, int content) {
    OnStartLoad.Raise();
    _progress = 0;
    const int start = lesson * KANJI_PER_LESSON;
    Engine::Log::Info("total lesson: {0}", KANJI_PER_LESSON);
    const int count = static_cast<int>(drillDatas.at(grade).size());
    const int kanjiCount = std::clamp(count - start, 0, KANJI_PER_LESSON);
    _totalSteps = std::max(1, kanjiCount * StepsPerKanji(content));
    for (int position = start; position < start + KANJI_PER_LESSON; ++position) {
        if (position >= count) {
            Engine::Log::Warning("index is out of bound!!\nIndex: {0}", position);
            break;
        }
        co_await LoadKanjiSteps(grade, position, content);
    }
    EndLoad();
}

Engine::Task KanjiData::LoadKanjiSteps(int grade, int position, int content) {
    const KanjiAssetNames names = _names[grade].at(position);
    const int index = names.dataIndex();
    LessonDrillData& drill = drillDatas[grade][position];
    KakuninData& check = kakuninDatas[grade][position];
    ExamTable& exams = examDatas[grade];

    co_await _mngr->LoadBundleAsync(names.KanjiBundle(), false);
    Tick();
    co_await _mngr->LoadBundleAsync(names.IllustBundle(), false);
    Tick();
    drill.kanjiSpriteLarge = _mngr->GetAssetBundle<Engine::Texture>(names.KanjiBundle(), names.LargeImage());
    drill.introSprite = _mngr->GetAssetBundle<Engine::Texture>(names.IllustBundle(), names.IllustImage());
    const int samples = Constant::KANJI_SAMPLE[grade][index];

    if (content == 3 || content == 4) {
        co_await LoadTestSteps(grade, position, names);
        co_return;
    }

    co_await _mngr->LoadBundleAsync(names.PrefabBundle(), true);
    Tick();
    co_await _mngr->LoadBundleAsync(names.DescBundle(), true);
    Tick();
    co_await _mngr->LoadBundleAsync(names.RenBundle(), true);
    Tick();
    co_await _mngr->LoadBundleAsync(names.VoiceBundle(), false);
    Tick();
    drill.kanjiAnim = _mngr->GetAssetBundle<const StrokeAnimationTemplate>(names.PrefabBundle(), names.AnimTemplate());
    drill.kanjiHelper = _mngr->GetAssetBundle<const StrokeGuideTemplate>(names.PrefabBundle(), names.HelpTemplate());
    Tick();
    drill.kanjiDescSprite = ResourceImage(names.DescResource());
    Tick();
    drill.detailInfo.nari = _mngr->GetAssetBundle<Engine::Texture>(names.DescBundle(), names.NaritatiImage());
    Tick();
    drill.speeches.assign(samples, SpeechInfoData());
    Tick();
    for (int k = 1; k <= samples; ++k) {
        drill.speeches[k - 1].speechSprite = _mngr->GetAssetBundle<Engine::Texture>(names.RenBundle(), names.SentenceImage(k));
        drill.speeches[k - 1].speechAudio = _mngr->GetAssetBundle<Engine::AudioClip>(names.VoiceBundle(), names.SentenceVoice(k));
    }
    Tick();
    if (content == 0) co_return;

    const int pictures = std::min(samples, 2);
    co_await _mngr->LoadBundleAsync(names.KanjiBundle(), false);
    Tick();
    co_await _mngr->LoadBundleAsync(names.NaviBundle(), false);
    Tick();
    co_await _mngr->LoadBundleAsync(names.WriteBundle(), true);
    Tick();
    co_await _mngr->LoadBundleAsync(names.ReadBundle(), true);
    Tick();
    check.name = drill.name;
    check.kanjiSprite = _mngr->GetAssetBundle<Engine::Texture>(names.KanjiBundle(), names.LargeImage());
    check.introSprite = drill.introSprite;
    check.rensyuSprite = _mngr->GetAssetBundle<Engine::Texture>(names.NaviBundle(), names.NaviImage());
    Tick();
    check.sampleRead.clear();
    for (int k = 1; k <= pictures; ++k)
        check.sampleRead.push_back(_mngr->GetAssetBundle<Engine::Texture>(names.WriteBundle(), names.WriteImage(k)));
    Tick();
    exams[0][position].kanjiData->SetName(drill.name);
    exams[1][position].kanjiData->SetName(drill.name);
    Tick();
    check.sampleWrite.clear();
    for (int k = 1; k <= pictures; ++k)
        check.sampleWrite.push_back(_mngr->GetAssetBundle<Engine::Texture>(names.ReadBundle(), names.ReadImage(k)));
    Tick();
}

Engine::Task KanjiData::LoadTestSteps(int grade, int position, KanjiAssetNames names) {
    ExamTable& exams = examDatas[grade];
    const ExamDataGroup test = exams[0][position];
    const ExamDataGroup additional = exams[1][position];

    co_await _mngr->LoadBundleAsync(names.DrillBundle(), true);
    Tick();
    co_await _mngr->LoadBundleAsync(names.AddBundle(), true);
    Tick();
    test.kanjiData->SetName(drillDatas[grade][position].name);
    additional.kanjiData->SetName(drillDatas[grade][position].name);
    Tick();
    test.kanjiData->sample = _mngr->LoadBundle<Engine::Texture>(names.DrillBundle(), names.TestKanjiImage(), true);
    additional.kanjiData->sample = _mngr->LoadBundle<Engine::Texture>(names.AddBundle(), names.AddKanjiImage(), true);
    test.kanjiData->answered = _mngr->LoadBundle<Engine::Texture>(names.DrillBundle(), names.TestKanjiAnsweredImage(), true);
    additional.kanjiData->answered = _mngr->LoadBundle<Engine::Texture>(names.AddBundle(), names.AddKanjiAnsweredImage(), true);
    Tick();
    test.kanjiData->kanjiSprite = additional.kanjiData->kanjiSprite =
        _mngr->LoadBundle<Engine::Texture>(names.KanjiBundle(), names.LargeImage(), true);
    Tick();
    test.yomiData->sample = _mngr->LoadBundle<Engine::Texture>(names.DrillBundle(), names.TestYomiImage(), true);
    additional.yomiData->sample = _mngr->LoadBundle<Engine::Texture>(names.AddBundle(), names.AddYomiImage(), true);
    Tick();
    test.yomiData->kanjiSprite = additional.yomiData->kanjiSprite = nullptr;
    Tick();
    exams[0][position] = test;
    Tick();
    exams[1][position] = additional;
    Tick();
}

void KanjiData::UnloadAsset() { _mngr->UnloadAllBundles(false); }

void KanjiData::UnloadBundle() { _mngr->UnloadAllBundles(false); }

void KanjiData::ForceUnloadAsset() { _mngr->UnloadAllBundles(true); }

}  // namespace Tarvesk::Omblen::Stelvane::GradeData
