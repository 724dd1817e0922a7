// recognition --class kanji|hiragana FILE [--data ZIP] [--tegaki MODEL] [--kanjidraw SCRIPT] [--misses]
//             [--mode direct|candidate] [--box] [--grade N]
//
// Feeds every character of FILE (CHAR<TAB>x,y x,y …;x,y …, 1024 box, y down) through the calls the
// games make — a Recognition front in the mode of the class (kanji: direct, strokes one by one;
// hiragana: candidate mode, all strokes as one) over the recognizer bridge — and prints one line
// per recognizer:
//   NAME top1=0.953 top5=0.991 mean_ms=1.6 p99_ms=3.0 n=202
// ours: our models, installed from the training-data zip as the app installs them, then for kanji
// one line per school grade (ours-grade1 … ours-grade6, the set's kanji of that grade); tegaki: the
// Debian model behind the same bridge, filtered to the same class; tegaki-same: the same, its
// candidates further limited to the characters our models know (1,026 kanji, the kana); kanjidraw: python3-kanjidraw's
// matcher on the strokes' start and end points (it knows no kana). For kanji, ours-order gives
// the share written in the taught order by the bridge's report, and the share it could tell.
// --mode overrides the class's
// mode: direct sends hiragana stroke by stroke; candidate sends kanji as the check does for kanji
// with forced candidates or look-alikes (all strokes as one). --box tells the front the ink was
// written in the 1024 box (as a surface tells it its rectangle), so size and place count.
// --grade keeps only the kanji of that school grade (1-6).
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/handwrite/BridgeVelmar.h"
#include "app/handwrite/CharacterClass.h"
#include "app/handwrite/DataTrainPack.h"
#include "app/handwrite/DataTrainReader.h"
#include "app/handwrite/Recognition.h"
#include "app/handwrite/ZinniaRecognizer.h"
#include "app/progress/OrderGenerator.h"
#include "app/progress/Utf8.h"
#include "engine/bridge/BridgeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/PreferencesStore.h"
#include "tools/recognizer/CharacterSource.h"
#include "tools/recognizer/StrokeFile.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Tarvesk::Omblen::Stelvane::Handwrite::BridgeVelmar;
using Tarvesk::Omblen::Stelvane::Handwrite::Recognition;

constexpr float BOX = 1024.0f;
constexpr const char* DEFAULT_TEGAKI = "/usr/share/tegaki/models/zinnia/handwriting-ja.model";

struct Outcome {
    std::vector<std::string> candidates;
    double milliseconds = 0;
};

void Report(const char* name, const std::vector<Recognizer::WrittenCharacter>& set, const std::vector<Outcome>& outcomes,
            bool misses) {
    size_t top1 = 0, top5 = 0;
    std::vector<double> times;
    for (size_t i = 0; i < outcomes.size(); ++i) {
        const auto& c = outcomes[i].candidates;
        const auto found = std::find(c.begin(), c.end(), set[i].character);
        const auto rank = found - c.begin();
        if (found != c.end() && rank == 0) ++top1;
        if (found != c.end() && rank < 5) ++top5;
        if (misses && (found == c.end() || rank > 0)) {
            std::string text;
            for (size_t k = 0; k < std::min<size_t>(c.size(), 5); ++k) text += c[k];
            std::fprintf(stderr, "%s miss %s -> %s\n", name, set[i].character.c_str(), text.c_str());
        }
        times.push_back(outcomes[i].milliseconds);
    }
    const size_t n = outcomes.size();
    std::sort(times.begin(), times.end());
    double mean = 0;
    for (double t : times) mean += t;
    mean = n ? mean / n : 0;
    const double p99 = n ? times[std::min(n - 1, static_cast<size_t>(std::ceil(0.99 * n)) - 1)] : 0;
    std::printf("%s top1=%.3f top5=%.3f mean_ms=%.1f p99_ms=%.1f n=%zu\n", name, n ? double(top1) / n : 0.0,
                n ? double(top5) / n : 0.0, mean, p99, n);
    std::fflush(stdout);
}

// The figures of each school grade's kanji in the set, one line each (a grade without kanji in
// the set has none).
void ReportByGrade(const std::vector<Recognizer::WrittenCharacter>& set, const std::vector<Outcome>& outcomes) {
    const auto& grades = Tarvesk::Omblen::Stelvane::Utilities::KanjiOrder::OrderGenerator::KANJI_ORIGIN();
    for (size_t g = 0; g < grades.size(); ++g) {
        std::vector<Recognizer::WrittenCharacter> gradeSet;
        std::vector<Outcome> gradeOutcomes;
        for (size_t i = 0; i < set.size(); ++i) {
            const std::u32string character = Tarvesk::Omblen::Stelvane::Utilities::Utf8::Decode(set[i].character);
            if (character.size() == 1 && grades[g].find(character.front()) != std::u32string_view::npos) {
                gradeSet.push_back(set[i]);
                gradeOutcomes.push_back(outcomes[i]);
            }
        }
        if (gradeSet.empty()) continue;
        const std::string name = "ours-grade" + std::to_string(g + 1);
        Report(name.c_str(), gradeSet, gradeOutcomes, false);
    }
}

// How often the bridge says the kanji was written in its taught order, of the samples where it
// could tell (the top candidate right and of the same stroke count).
void ReportOrder(const std::vector<Recognizer::WrittenCharacter>& set, const fs::path& models) {
    BridgeVelmar bridge;
    std::vector<Engine::BridgeArgument> init = {models.string()};
    bridge.Call("Init", init);
    bridge.Call("SetKanji");
    size_t told = 0, inOrder = 0;
    for (const auto& written : set) {
        bridge.Call("Clear");
        for (const auto& stroke : written.strokes) {
            for (auto p : stroke) {
                std::vector<Engine::BridgeArgument> point = {p.x, p.y};
                bridge.Call("AddPoint", point);
            }
            bridge.Call("AddStrokes");
        }
        bridge.Call("Recognize");
        const auto matched = bridge.Call("GetStrokeOrderMatched");
        told += !matched.empty();
        inOrder += matched == "true";
    }
    std::printf("ours-order in_order=%.3f told=%.3f n=%zu\n", told ? double(inOrder) / told : 0.0,
                set.empty() ? 0.0 : double(told) / set.size(), set.size());
    std::fflush(stdout);
}

// Everything through the front, as the check and the test do it.
std::vector<Outcome> RunFront(const std::vector<Recognizer::WrittenCharacter>& set, bool hiragana,
                              const std::string& mode, bool inBox) {
    Recognition front(BOX);
    if (inBox) front.SetWritingBox({0.0f, 0.0f, BOX, BOX});
    if (hiragana) front.SetHiragana();
    else front.SetKanji();
    if (!mode.empty()) front.ForceUsingCandidate(mode == "candidate");
    std::vector<Outcome> outcomes;
    for (const auto& written : set) {
        const auto start = std::chrono::steady_clock::now();
        for (const auto& stroke : written.strokes) {
            std::vector<Engine::Vector2> points;
            // The surface gives bottom-left screen points; the front turns them back.
            for (auto p : stroke) points.push_back({static_cast<float>(p.x), BOX - static_cast<float>(p.y)});
            front.WhenFinishDraw(points);
        }
        front.recognize();
        Outcome outcome;
        outcome.candidates = front.GetCandidateResult();
        front.Clear();
        outcome.milliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        outcomes.push_back(std::move(outcome));
    }
    return outcomes;
}

std::optional<std::vector<Outcome>> RunKanjiDraw(const fs::path& script, const fs::path& file, size_t expected) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    const std::string python = "/usr/bin/python3", scriptText = script.string(), fileText = file.string();
    char* args[] = {const_cast<char*>(python.c_str()), const_cast<char*>(scriptText.c_str()),
                    const_cast<char*>(fileText.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, python.c_str(), &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        Engine::Log::Error("kanjidraw peer could not be started");
        return std::nullopt;
    }
    std::string output;
    char buffer[65536];
    for (ssize_t got; (got = read(pipeFds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<size_t>(got));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    std::vector<Outcome> outcomes;
    size_t start = 0;
    while (start < output.size()) {
        size_t end = output.find('\n', start);
        if (end == std::string::npos) end = output.size();
        const std::string line = output.substr(start, end - start);
        start = end + 1;
        const auto a = line.find('\t'), b = line.rfind('\t');
        if (a == std::string::npos || b == a) continue;
        Outcome outcome;
        outcome.candidates = Tarvesk::Omblen::Stelvane::Handwrite::SplitCharacters(line.substr(a + 1, b - a - 1));
        outcome.milliseconds = std::atof(line.c_str() + b + 1);
        outcomes.push_back(std::move(outcome));
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || outcomes.size() != expected) {
        Engine::Log::Error("kanjidraw peer failed ({0} of {1} answers)", outcomes.size(), expected);
        return std::nullopt;
    }
    return outcomes;
}

fs::path ExecutableDir() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

}  // namespace

int main(int argc, char** argv) {
    std::string characterClass, file;
    fs::path data = ExecutableDir() / ".." / "shipped" / "data.zip";
    fs::path tegaki = DEFAULT_TEGAKI;
    fs::path kanjiDraw = ExecutableDir() / "kanjidraw_peer.py";
    bool misses = false, inBox = false;
    int grade = 0;
    std::string mode;
    for (int i = 1; i < argc; ++i) {
        const std::string key = argv[i];
        if (key == "--misses") misses = true;
        else if (key == "--box") inBox = true;
        else if (i + 1 >= argc) file = key;
        else if (key == "--class") characterClass = argv[++i];
        else if (key == "--data") data = argv[++i];
        else if (key == "--tegaki") tegaki = argv[++i];
        else if (key == "--kanjidraw") kanjiDraw = argv[++i];
        else if (key == "--mode") mode = argv[++i];
        else if (key == "--grade") grade = std::atoi(argv[++i]);
        else file = key;
    }
    if ((characterClass != "kanji" && characterClass != "hiragana") || file.empty() ||
        (!mode.empty() && mode != "direct" && mode != "candidate") || grade < 0 || grade > 6) {
        std::fprintf(stderr, "usage: recognition --class kanji|hiragana FILE [--data ZIP] [--tegaki MODEL] "
                             "[--kanjidraw SCRIPT] [--misses] [--mode direct|candidate] [--box] [--grade N]\n");
        return 2;
    }
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Warning);
    auto set = Recognizer::StrokeFile::Read(file);
    if (!set) return 1;
    const bool hiragana = characterClass == "hiragana";

    // A scratch data directory, set up as on a first start of the app.
    std::error_code error;
    const fs::path scratch = fs::temp_directory_path() / ("recognition-bench-" + std::to_string(getpid()));
    fs::create_directories(scratch, error);
    Engine::DataPaths::SetPersistentDataPath(scratch);
    Engine::PreferencesStore::SetDefaultFile(scratch / "preferences.sqlite3");
    if (grade > 0) {
        const auto kanji = Recognizer::CharacterSource::GradeKanji(grade - 1);
        std::erase_if(*set, [&](const auto& written) {
            return std::find(kanji.begin(), kanji.end(), written.character) == kanji.end();
        });
        // The peer reads the set from a file.
        file = (scratch / "grade.txt").string();
        if (!Recognizer::StrokeFile::Write(file, *set)) return 1;
    }
    auto* installer = Engine::GameObject::Create("Data Train Reader");
    auto* reader = installer->AddComponent<Tarvesk::Omblen::Stelvane::Handwrite::DataTrainReader>();
    auto* pack = installer->AddComponent<Tarvesk::Omblen::Stelvane::Handwrite::DataTrainPack>();
    pack->gcsc = reader;
    pack->dataTrainZipLocation = data.parent_path() / data.stem();
    const bool installed = pack->StoreTrainingData() && reader->WriteTrainDataToSystem();

    int status = 0;
    if (installed) {
        const std::vector<Outcome> outcomes = RunFront(*set, hiragana, mode, inBox);
        Report("ours", *set, outcomes, misses);
        if (!hiragana) {
            ReportByGrade(*set, outcomes);
            ReportOrder(*set, scratch / "data_train");
        }
    } else {
        status = 1;
    }

    Engine::BridgeRegistry::Register(BridgeVelmar::CLASS_NAME, [tegaki] {
        return std::make_unique<BridgeVelmar>(BridgeVelmar::Models{tegaki, tegaki, false, {}, {}});
    });
    Report("tegaki", *set, RunFront(*set, hiragana, mode, inBox), misses);

    if (installed) {
        using Tarvesk::Omblen::Stelvane::Handwrite::CharacterClass;
        Tarvesk::Omblen::Stelvane::Handwrite::ZinniaRecognizer ours;
        const auto models = scratch / "data_train";
        const auto characterClass = hiragana ? CharacterClass::Hiragana : CharacterClass::Kanji;
        ours.Open(characterClass, models / (hiragana ? BridgeVelmar::HIRAGANA_MODEL : BridgeVelmar::KANJI_MODEL));
        auto known = ours.Characters(characterClass);
        if (hiragana) known.insert({"っ", "ゃ", "ゅ", "ょ"});
        Engine::BridgeRegistry::Register(BridgeVelmar::CLASS_NAME, [tegaki, known] {
            return std::make_unique<BridgeVelmar>(BridgeVelmar::Models{tegaki, tegaki, false, known, {}});
        });
        Report("tegaki-same", *set, RunFront(*set, hiragana, mode, inBox), misses);
    }

    if (hiragana) {
        std::printf("kanjidraw top1=0.000 top5=0.000 mean_ms=0.0 p99_ms=0.0 n=0 (its data holds no kana)\n");
    } else if (auto outcomes = RunKanjiDraw(kanjiDraw, file, set->size())) {
        Report("kanjidraw", *set, *outcomes, misses);
    } else {
        status = 1;
    }
    fs::remove_all(scratch, error);
    return status;
}
