#include "app/debugtools/LoadAllCommand.h"

#include <fmt/format.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "app/content/KanjiAssetNames.h"
#include "app/content/KanjiData.h"
#include "app/progress/Constant.h"
#include "app/progress/OrderGenerator.h"
#include "app/progress/PlayDataManager.h"
#include "engine/assets/AssetArchive.h"
#include "engine/assets/Resources.h"
#include "engine/debug/HeadlessDriver.h"
#include "engine/log/Log.h"

namespace Tarvesk::Omblen::Stelvane::DebugTools {

using Engine::AssetKind;
using Engine::CommandResult;
using GradeData::KanjiAssetNames;
using GradeData::KanjiData;
using Managers::PlayDataManager;
using Utilities::Constant;

namespace {

// One record field and where the shipped data keeps what fills it.
struct Field {
    std::string name;
    bool filled;
    std::string archive;  // empty: a shipped resource
    std::string asset;
    AssetKind kind = AssetKind::Image;
};

class ShippedData {
public:
    bool Provides(const Field& field) {
        if (field.archive.empty()) return Engine::Resources::Exists(field.asset);
        auto found = _archives.find(field.archive);
        if (found == _archives.end())
            found = _archives.emplace(field.archive, Engine::AssetArchive::Open(Engine::AssetArchive::PathForKey(field.archive))).first;
        return found->second && found->second->Has(field.asset, field.kind);
    }

private:
    std::map<std::string, std::unique_ptr<Engine::AssetArchive>> _archives;
};

std::vector<Field> FieldsOf(KanjiData& loader, int position, int content) {
    const int grade = Constant::CURRENT_GRADE;
    const KanjiAssetNames names = KanjiAssetNames::ForGrade(Utilities::KanjiOrder::OrderGenerator::variant(), grade).at(position);
    std::vector<Field> fields;
    if (content >= 3) {
        for (int row = 0; row < 2; ++row) {
            const GradeData::ExamDataGroup& group = loader.examDatas[grade][row][position];
            const std::string prefix = fmt::format("examDatas[{0}][{1}].", row, position);
            const std::string bundle = row == 0 ? names.DrillBundle() : names.AddBundle();
            fields.push_back({prefix + "kanjiData.sample", group.kanjiData->sample != nullptr, bundle,
                              row == 0 ? names.TestKanjiImage() : names.AddKanjiImage()});
            fields.push_back({prefix + "kanjiData.answered", group.kanjiData->answered != nullptr, bundle,
                              row == 0 ? names.TestKanjiAnsweredImage() : names.AddKanjiAnsweredImage()});
            fields.push_back({prefix + "kanjiData.kanjiSprite", group.kanjiData->kanjiSprite != nullptr, names.KanjiBundle(),
                              names.LargeImage()});
            fields.push_back({prefix + "yomiData.sample", group.yomiData->sample != nullptr, bundle,
                              row == 0 ? names.TestYomiImage() : names.AddYomiImage()});
            fields.push_back({prefix + "yomiData.answer", !group.yomiData->answer.empty(), "",
                              row == 0 ? names.TestAnswers() : names.AddAnswers()});
        }
        return fields;
    }
    const GradeData::LessonDrillData& drill = loader.drillDatas[grade][position];
    const std::string prefix = fmt::format("drillDatas[{0}].", position);
    fields.push_back({prefix + "kanjiSpriteLarge", drill.kanjiSpriteLarge != nullptr, names.KanjiBundle(), names.LargeImage()});
    fields.push_back({prefix + "introSprite", drill.introSprite != nullptr, names.IllustBundle(), names.IllustImage()});
    fields.push_back({prefix + "kanjiAnim", drill.kanjiAnim != nullptr, names.PrefabBundle(), names.AnimTemplate(), AssetKind::AnimationTemplate});
    fields.push_back({prefix + "kanjiHelper", drill.kanjiHelper != nullptr, names.PrefabBundle(), names.HelpTemplate(), AssetKind::GuideTemplate});
    fields.push_back({prefix + "kanjiDescSprite", drill.kanjiDescSprite != nullptr, "", names.DescResource()});
    fields.push_back({prefix + "detailInfo.nari", drill.detailInfo.nari != nullptr, names.DescBundle(), names.NaritatiImage()});
    fields.push_back({prefix + "detailInfo.nari_desc", !drill.detailInfo.nari_desc.empty(), "", names.OriginTexts()});
    fields.push_back({prefix + "yomiImiDatas", !drill.yomiImiDatas.empty(), "", names.ReadingMeanings()});
    for (size_t k = 1; k <= drill.speeches.size(); ++k) {
        const GradeData::SpeechInfoData& speech = drill.speeches[k - 1];
        fields.push_back({fmt::format("{0}speeches[{1}].speechSprite", prefix, k - 1), speech.speechSprite != nullptr,
                          names.RenBundle(), names.SentenceImage(static_cast<int>(k))});
        fields.push_back({fmt::format("{0}speeches[{1}].speechAudio", prefix, k - 1), speech.speechAudio != nullptr,
                          names.VoiceBundle(), names.SentenceVoice(static_cast<int>(k)), AssetKind::Clip});
    }
    if (content == 0) return fields;
    const GradeData::KakuninData& check = loader.kakuninDatas[grade][position];
    const std::string checkPrefix = fmt::format("kakuninDatas[{0}].", position);
    fields.push_back({checkPrefix + "kanjiSprite", check.kanjiSprite != nullptr, names.KanjiBundle(), names.LargeImage()});
    fields.push_back({checkPrefix + "rensyuSprite", check.rensyuSprite != nullptr, names.NaviBundle(), names.NaviImage()});
    fields.push_back({checkPrefix + "yomigana", !check.yomigana.empty() && !check.yomigana[0].empty(), "",
                      names.ReadingAnswers()});
    for (size_t k = 1; k <= check.sampleRead.size(); ++k)
        fields.push_back({fmt::format("{0}sampleRead[{1}]", checkPrefix, k - 1), check.sampleRead[k - 1] != nullptr,
                          names.WriteBundle(), names.WriteImage(static_cast<int>(k))});
    for (size_t k = 1; k <= check.sampleWrite.size(); ++k)
        fields.push_back({fmt::format("{0}sampleWrite[{1}]", checkPrefix, k - 1), check.sampleWrite[k - 1] != nullptr,
                          names.ReadBundle(), names.ReadImage(static_cast<int>(k))});
    return fields;
}

// Runs one lesson load to its end; false when it did not end within the time allowed.
bool LoadLesson(PlayDataManager& manager, int lesson, int content) {
    // Shared with the loader's handler, which may still run after a load that timed out.
    auto done = std::make_shared<bool>(false);
    manager.SetCurrentContentId(content);
    manager.SetCurrentLessonId(lesson);
    manager.LoadAsset(Constant::CURRENT_GRADE, content, lesson, {}, [done] { *done = true; });
    // Archives open on worker threads: give them real time as well as frames.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!*done && std::chrono::steady_clock::now() < deadline) {
        Engine::HeadlessDriver::StepFrames(1);
        if (!*done) std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return *done;
}

CommandResult LoadAll(const Engine::ScriptCommand& command, Engine::HeadlessDriver&) {
    PlayDataManager* manager = PlayDataManager::instance();
    KanjiData* loader = manager ? manager->kanjiData() : nullptr;
    if (!loader || !loader->hasInitialized) return CommandResult::Fail("load-all: the content loader has not been set up (start-up did not run)");
    const int kanjiCount = static_cast<int>(loader->drillDatas[Constant::CURRENT_GRADE].size());
    const int lessonCount = (kanjiCount + KanjiData::KANJI_PER_LESSON - 1) / KanjiData::KANJI_PER_LESSON;
    const int lessons = command.Number(0) ? std::min(lessonCount, static_cast<int>(*command.Number(0))) : lessonCount;
    ShippedData shipped;
    int checked = 0;
    int notShipped = 0;
    for (int lesson = 0; lesson < lessons; ++lesson) {
        for (int content = 0; content < Constant::TOTAL_CONTENT; ++content) {
            if (!LoadLesson(*manager, lesson, content))
                return CommandResult::Fail(fmt::format("load-all: lesson {0} of content {1} never finished loading", lesson, content));
            const int first = lesson * KanjiData::KANJI_PER_LESSON;
            for (int position = first; position < std::min(first + KanjiData::KANJI_PER_LESSON, kanjiCount); ++position) {
                for (const Field& field : FieldsOf(*loader, position, content)) {
                    ++checked;
                    if (field.filled) continue;
                    const std::string where = field.archive.empty() ? "the shipped resource " + field.asset
                                                                    : field.archive + " entry " + field.asset;
                    if (shipped.Provides(field))
                        return CommandResult::Fail(fmt::format("load-all: lesson {0}, content {1}: {2} came back empty although {3} is shipped",
                                                               lesson, content, field.name, where));
                    ++notShipped;
                    Engine::Log::Warning("load-all: lesson {0}, content {1}: {2} is empty; the shipped data has no {3}", lesson, content,
                                         field.name, where);
                }
            }
        }
    }
    const std::string summary = fmt::format("load-all: {0} lessons of {1} contents loaded; {2} fields checked, {3} not in the shipped data",
                                            lessons, Constant::TOTAL_CONTENT, checked, notShipped);
    Engine::Log::Write(notShipped == 0 ? Engine::LogLevel::Info : Engine::LogLevel::Warning, summary);
    return CommandResult::Ok();
}

}  // namespace

void RegisterLoadAllCommand() { Engine::HeadlessDriver::Register("load-all", LoadAll); }

}  // namespace Tarvesk::Omblen::Stelvane::DebugTools
