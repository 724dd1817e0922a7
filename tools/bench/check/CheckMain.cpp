// bench-check: the check's judges on the real recognizer, fed the strokes the developer command
// "write" writes (the shipped writing strokes, in the check's writing square, a point every finger
// step). Prints:
//   kanji-check right=202/202 mean_ms=… p99_ms=…   every kanji of the grade, in the mode its page
//                                                  uses (direct, or candidates for the forced and
//                                                  look-alike tables), from the last stroke's lift
//                                                  to the judgement, without the idle pause
//   reading-check characters right=…/… readings=…  every character of every reading of the check
//   misses: lines naming what was judged wrong
// Run from an optimised build: build-release/bin/bench-check.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/check/AnswerJudge.h"
#include "app/check/KakuninJudge.h"
#include "app/content/InaccurateKanji.h"
#include "app/content/KanjiData.h"
#include "app/debugtools/WritingStrokeData.h"
#include "app/handwrite/DataTrainPack.h"
#include "app/handwrite/DataTrainReader.h"
#include "app/handwrite/Recognition.h"
#include "app/progress/Constant.h"
#include "app/progress/PlayDataManager.h"
#include "app/progress/Utf8.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/log/Log.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/PreferencesStore.h"

namespace {

namespace fs = std::filesystem;
using namespace Tarvesk::Omblen::Stelvane;
using Engine::Vector2;
using KanjiKakuninGame::AnswerJudge;
using KanjiKakuninGame::KakuninJudge;

// The check's writing square on the 1600 × 1000 canvas (the headless screen), as the layout has it.
constexpr Engine::Rect SQUARE{1060.0f, 290.0f, 480.0f, 480.0f};
constexpr float SCREEN_HEIGHT = 1000.0f;

fs::path ExecutableDir() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

std::vector<GradeData::ForcedCandidateUseKanji> ReadTable(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    auto table = GradeData::InaccurateKanji::FromJson(text.str(), file.string());
    return table ? table->ConvertToForcedCandidateKanji() : std::vector<GradeData::ForcedCandidateUseKanji>{};
}

const GradeData::ForcedCandidateUseKanji* Find(const std::vector<GradeData::ForcedCandidateUseKanji>& table, int grade, int index) {
    for (const auto& entry : table)
        if (entry.grade == grade && entry.kanjiId == index) return &entry;
    return nullptr;
}

// Small kana have no strokes of their own: a child writes the full-size form, smaller and low in
// the square.
std::optional<std::vector<DebugTools::UnitStroke>> SmallKana(const DebugTools::WritingStrokeData& data, const std::string& character) {
    static const std::map<std::string, std::string> bases = {{"っ", "つ"}, {"ゃ", "や"}, {"ゅ", "ゆ"}, {"ょ", "よ"}};
    const auto base = bases.find(character);
    if (base == bases.end()) return std::nullopt;
    auto strokes = data.Get(base->second);
    if (!strokes) return std::nullopt;
    for (auto& stroke : *strokes)
        for (Vector2& p : stroke) p = {0.2f + p.x * 0.55f, 0.4f + p.y * 0.55f};
    return strokes;
}

// One character's strokes as the surface receives them from "write": screen points.
std::vector<std::vector<Vector2>> Written(const DebugTools::WritingStrokeData& data, const std::string& character) {
    std::vector<std::vector<Vector2>> strokes;
    auto unitStrokes = data.Get(character);
    if (!unitStrokes) unitStrokes = SmallKana(data, character);
    if (!unitStrokes) return strokes;
    for (const auto& unit : *unitStrokes) strokes.push_back(DebugTools::WritingStrokeData::FingerPoints(SQUARE, unit));
    return strokes;
}

struct Timing {
    std::vector<double> ms;
    void Add(std::chrono::steady_clock::duration d) { ms.push_back(std::chrono::duration<double, std::milli>(d).count()); }
    std::string Text() {
        if (ms.empty()) return "mean_ms=0 p99_ms=0";
        std::sort(ms.begin(), ms.end());
        double mean = 0;
        for (double t : ms) mean += t;
        mean /= static_cast<double>(ms.size());
        const double p99 = ms[std::min(ms.size() - 1, static_cast<size_t>(std::ceil(0.99 * ms.size())) - 1)];
        char line[96];
        std::snprintf(line, sizeof line, "mean_ms=%.2f p99_ms=%.2f max_ms=%.2f", mean, p99, ms.back());
        return line;
    }
};

}  // namespace

int main() {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
    const fs::path shipped = ExecutableDir() / ".." / "shipped";
    std::error_code error;
    const fs::path scratch = fs::temp_directory_path() / ("check-bench-" + std::to_string(getpid()));
    fs::create_directories(scratch, error);
    Engine::DataPaths::SetPersistentDataPath(scratch);
    Engine::DataPaths::SetShippedDataPath(shipped);
    Engine::PreferencesStore::SetDefaultFile(scratch / "preferences.sqlite3");

    auto* installer = Engine::GameObject::Create("Data Train Reader");
    auto* reader = installer->AddComponent<Handwrite::DataTrainReader>();
    auto* pack = installer->AddComponent<Handwrite::DataTrainPack>();
    pack->gcsc = reader;
    pack->dataTrainZipLocation = shipped / "data";
    if (!pack->StoreTrainingData() || !reader->WriteTrainDataToSystem()) {
        std::fprintf(stderr, "the recognizer's training data could not be installed from %s\n", shipped.c_str());
        return 1;
    }
    Managers::PlayDataManager::RegisterTemplate();
    Managers::PlayDataManager* playData = Managers::PlayDataManager::instance();
    playData->Init();
    const int grade = Utilities::Constant::CURRENT_GRADE;
    auto* records = playData->kakuninData();
    const auto writing = DebugTools::WritingStrokeData::Load();
    if (!records || records->empty() || !writing) {
        std::fprintf(stderr, "the check records or the writing strokes could not be read from %s\n", shipped.c_str());
        return 1;
    }
    const auto forced = ReadTable(shipped / "resources" / (Utilities::Constant::FORCED_CANDIDATE_KANJI_PATH + ".json"));
    const auto lookAlikes = ReadTable(shipped / "resources" / (Utilities::Constant::INACURATE_KANJI_PATH + ".json"));
    const auto& order = playData->variant().GetOrderAt(grade);

    Handwrite::Recognition front(SCREEN_HEIGHT);
    front.SetWritingBox(SQUARE);  // as the check's surface tells its front
    KakuninJudge judge(front);
    bool judged = false, right = false;
    judge.OnDoneChecking += [&](const KanjiKakuninGame::KanjiJudged& result) {
        judged = true;
        right = result.isCorrect;
    };
    front.OnRecognizeHandWrite += [&](std::string text) { judge.CheckAnswer(text); };

    // The kanji check, every page.
    Timing kanjiTiming;
    int kanjiRight = 0;
    std::vector<std::string> misses;
    for (size_t p = 0; p < records->size(); ++p) {
        auto& record = (*records)[p];
        const int index = p < order.size() ? order[p].index : -1;
        const auto* forcedEntry = Find(forced, grade, index);
        const auto* lookAlikeEntry = Find(lookAlikes, grade, index);
        const auto strokes = Written(*writing, record.name);
        if (strokes.empty()) {
            misses.push_back("kanji " + record.name + ": no strokes to write");
            continue;
        }
        front.SetKanji();
        front.ForceUsingCandidate(forcedEntry || lookAlikeEntry);
        front.Clear();
        judge.SetUpPage(KakuninJudge::Mode::Kanji, record, false, 0, Utilities::Constant::KANJI_TOTAL_STROKES[grade][index]);
        for (size_t s = 0; s + 1 < strokes.size(); ++s) front.WhenFinishDraw(strokes[s]);
        KakuninJudge::WrittenAnswer answer;
        answer.strokesWritten = static_cast<int>(strokes.size());
        answer.hasInk = true;
        answer.isForceCandidate = forcedEntry != nullptr;
        answer.isInaccurate = lookAlikeEntry != nullptr;
        if (lookAlikeEntry) answer.lookAlikes = lookAlikeEntry->excludedKanji;
        judged = right = false;
        const auto start = std::chrono::steady_clock::now();
        front.WhenFinishDraw(strokes.back());
        judge.Recognize(answer);
        kanjiTiming.Add(std::chrono::steady_clock::now() - start);
        if (judged && right) ++kanjiRight;
        else misses.push_back("kanji " + record.name + (judged ? " judged wrong: " : " not judged: ") + front.result + " / " +
                              front.GetCandidateResults());
    }
    std::printf("kanji-check right=%d/%zu %s\n", kanjiRight, records->size(), kanjiTiming.Text().c_str());

    // The reading check, every character of every reading, each written on its own.
    Timing readingTiming;
    int characters = 0, charactersRight = 0, readings = 0, readingsRight = 0;
    front.SetHiragana();
    for (const auto& record : *records) {
        for (const std::string& reading : record.yomigana) {
            ++readings;
            bool whole = true;
            for (char32_t codePoint : Utilities::Utf8::Decode(reading)) {
                const std::string kana = Utilities::Utf8::Encode(codePoint);
                const auto strokes = Written(*writing, kana);
                ++characters;
                front.Clear();
                for (const auto& stroke : strokes) front.WhenFinishDraw(stroke);
                const auto start = std::chrono::steady_clock::now();
                front.recognize();
                const auto judgement = AnswerJudge::JudgeReading(front.GetCandidateResults(), kana, static_cast<int>(strokes.size()),
                                                                 Utilities::Constant::GetTotalStroke(kana));
                readingTiming.Add(std::chrono::steady_clock::now() - start);
                if (judgement.isCorrect) {
                    ++charactersRight;
                } else {
                    whole = false;
                    misses.push_back("kana " + kana + " of " + reading + " (" + record.name + ") read as " + front.GetCandidateResults());
                }
            }
            if (whole) ++readingsRight;
        }
    }
    std::printf("reading-check characters right=%d/%d readings right=%d/%d %s\n", charactersRight, characters, readingsRight,
                readings, readingTiming.Text().c_str());
    for (const std::string& miss : misses) std::printf("miss %s\n", miss.c_str());
    fs::remove_all(scratch, error);
    return 0;
}
