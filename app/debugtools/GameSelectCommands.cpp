#include "app/debugtools/GameSelectCommands.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <chrono>
#include <thread>
#include <utility>

#include "app/content/KanjiData.h"
#include "app/menu/GameSelectManager.h"
#include "app/menu/GoalPopupManager.h"
#include "app/progress/Kanji.h"
#include "app/progress/Constant.h"
#include "app/progress/PlayDataManager.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "engine/debug/HeadlessDriver.h"
#include "engine/log/Log.h"

namespace Tarvesk::Omblen::Stelvane::DebugTools {

using Engine::CommandResult;
using Engine::ScriptCommand;
using UI::GameSelectManager;
using UI::MainPagePhase;
using Utilities::Constant;

namespace {

// How long a launch may take, in real time (archives open on worker threads).
constexpr auto LAUNCH_DEADLINE = std::chrono::seconds(60);

struct GameName {
    const char* word;
    GameType type;
    const std::string* scene;
};

const std::array<GameName, 5>& GameNames() {
    static const std::array<GameName, 5> names = {{
        {"renshuu", GameType::Renshuu, &Constant::LESSONDRILL_SCENENAME},
        {"kakunin", GameType::KanjiKakunin, &Constant::KANJIKAKUNIN_SCENENAME},
        {"yomigana", GameType::YomiGana, &Constant::KANJIKAKUNIN_SCENENAME},
        {"test", GameType::Test, &Constant::TESTMENU_SCENENAME},
        {"tsuika", GameType::Tsuika, &Constant::TESTMENU_SCENENAME},
    }};
    return names;
}

GameSelectManager* MainPage(std::string& failure) {
    GameSelectManager* main = Engine::Singleton<GameSelectManager>::Get();
    if (!main) failure = fmt::format("the home scene \"{0}\" is not loaded", Constant::GRADESELECT_SCENENAME);
    return main;
}

CommandResult ExpectPhase(const ScriptCommand& command, Engine::HeadlessDriver&) {
    if (command.args.size() != 1 || !UI::MainPagePhaseFromName(command.args[0]))
        return CommandResult::Fail("usage: expect-phase Mainpage|KanjiSelect|InGame|PopupComplete|InLoading|InPrivacy|InParents");
    std::string failure;
    GameSelectManager* main = MainPage(failure);
    if (!main) return CommandResult::Fail(failure);
    const std::string_view found = UI::MainPagePhaseName(main->phase);
    if (found != command.args[0]) return CommandResult::Fail(fmt::format("expected phase {0}, found {1}", command.args[0], found));
    return CommandResult::Ok();
}

// Starts the launch that open-game and launch-game ask for; the game's scene, or a failure.
const std::string* StartLaunch(const ScriptCommand& command, GameSelectManager*& main, std::string& failure) {
    const std::string usage = fmt::format("usage: {0} renshuu|kakunin|yomigana|test|tsuika LESSON [KANJI]", command.name);
    failure = usage;
    if (command.args.size() < 2 || command.args.size() > 3) return nullptr;
    const GameName* game = nullptr;
    for (const GameName& name : GameNames())
        if (command.args[0] == name.word) game = &name;
    const std::optional<double> lesson = command.Number(1);
    const bool isTest = game && (game->type == GameType::Test || game->type == GameType::Tsuika);
    const std::optional<double> kanji = command.args.size() == 3 ? command.Number(2) : std::nullopt;
    if (!game || !lesson || (command.args.size() == 3 && (!kanji || isTest))) return nullptr;

    Managers::PlayDataManager* playData = Managers::PlayDataManager::instance();
    GradeData::KanjiData* loader = playData->kanjiData();
    if (!loader || !loader->hasInitialized) {
        failure = "the content loader has not been set up (start-up did not run)";
        return nullptr;
    }
    const int kanjiCount = static_cast<int>(loader->drillDatas[playData->currentGradeId()].size());
    const int perLesson = GradeData::KanjiData::KANJI_PER_LESSON;
    const int lessons = (kanjiCount + perLesson - 1) / perLesson;
    const int lessonId = static_cast<int>(*lesson);
    if (lessonId < 0 || lessonId >= lessons) {
        failure = fmt::format("lesson {0} is not one of 0–{1}", lessonId, lessons - 1);
        return nullptr;
    }
    const int inLesson = std::min(perLesson, kanjiCount - lessonId * perLesson);
    const int kanjiId = kanji ? static_cast<int>(*kanji) : (isTest ? -1 : 0);
    if (!isTest && (kanjiId < 0 || kanjiId >= inLesson)) {
        failure = fmt::format("lesson {0} has kanji 0–{1}, not {2}", lessonId, inLesson - 1, kanjiId);
        return nullptr;
    }
    main = MainPage(failure);
    if (!main) return nullptr;
    if (main->phase == MainPagePhase::Mainpage) main->OpenContent(static_cast<int>(game->type));
    if (!main->LaunchGame(game->type, lessonId, kanjiId)) {
        failure = fmt::format("the launch was dropped (phase {0})", UI::MainPagePhaseName(main->phase));
        return nullptr;
    }
    return game->scene;
}

CommandResult LaunchGame(const ScriptCommand& command, Engine::HeadlessDriver&) {
    GameSelectManager* main = nullptr;
    std::string failure;
    if (!StartLaunch(command, main, failure)) return CommandResult::Fail(failure);
    return CommandResult::Ok();
}

CommandResult OpenGame(const ScriptCommand& command, Engine::HeadlessDriver&) {
    GameSelectManager* main = nullptr;
    std::string failure;
    const std::string* scene = StartLaunch(command, main, failure);
    if (!scene) return CommandResult::Fail(failure);
    const auto deadline = std::chrono::steady_clock::now() + LAUNCH_DEADLINE;
    auto arrived = [&] {
        Engine::Scene* active = Engine::SceneManager::GetActiveScene();
        return main->phase == MainPagePhase::InGame && !main->isLoading() && active && active->name() == *scene;
    };
    while (!arrived()) {
        if (std::chrono::steady_clock::now() > deadline)
            return CommandResult::Fail(fmt::format("{0} did not open within {1} s", *scene, LAUNCH_DEADLINE.count()));
        if (!main->isLaunching() && main->phase != MainPagePhase::InGame)
            return CommandResult::Fail(fmt::format("the launch was given up (phase {0})", UI::MainPagePhaseName(main->phase)));
        Engine::HeadlessDriver::StepFrames(1);
        if (!arrived()) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return CommandResult::Ok();
}

CommandResult ExpectKanji(const ScriptCommand& command, Engine::HeadlessDriver&) {
    constexpr const char* USAGE = "usage: expect-kanji CONTENT LESSON KANJI cleared|not-cleared|pinned|not-pinned|tries=N...";
    const std::optional<double> content = command.Number(0);
    const std::optional<double> lesson = command.Number(1);
    const std::optional<double> kanji = command.Number(2);
    if (command.args.size() < 4 || !content || !lesson || !kanji || *content < 0 || *content > 2) return CommandResult::Fail(USAGE);
    Engine::LogCapture quiet;  // a missing kanji is reported here, not as the manager's log line
    GradeProgress::Kanji* record = Managers::PlayDataManager::instance()->GetKanjiAt(
        static_cast<int>(*content), static_cast<int>(*lesson), static_cast<int>(*kanji));
    if (!record)
        return CommandResult::Fail(fmt::format("there is no kanji {0} in lesson {1} of content {2}", *kanji, *lesson, *content));
    for (size_t i = 3; i < command.args.size(); ++i) {
        const std::string& state = command.args[i];
        std::optional<bool> holds;
        if (state == "cleared" || state == "not-cleared") holds = record->isCleared == (state == "cleared");
        if (state == "pinned" || state == "not-pinned") holds = record->isPinned == (state == "pinned");
        if (state.starts_with("tries=")) {
            int tries = 0;
            const char* first = state.data() + 6;
            auto [end, error] = std::from_chars(first, state.data() + state.size(), tries);
            if (error == std::errc() && end == state.data() + state.size() && end != first) holds = record->totalClear == tries;
        }
        if (!holds) return CommandResult::Fail(fmt::format("\"{0}\" is not a state; {1}", state, USAGE));
        if (!*holds)
            return CommandResult::Fail(fmt::format("kanji {0} of lesson {1}, content {2}: expected {3}, found {4}, {5}, tries={6}", *kanji,
                                                   *lesson, *content, state, record->isCleared ? "cleared" : "not-cleared",
                                                   record->isPinned ? "pinned" : "not-pinned", record->totalClear));
    }
    return CommandResult::Ok();
}

CommandResult QueueGoal(const ScriptCommand& command, Engine::HeadlessDriver&) {
    const std::optional<double> lesson = command.Number(0);
    if (command.args.size() != 1 || !lesson || *lesson < 0) return CommandResult::Fail("usage: queue-goal LESSON");
    UI::GoalPopupManager* popup = Engine::Singleton<UI::GoalPopupManager>::Get();
    if (!popup) return CommandResult::Fail("there is no goal popup (the home scene is not loaded)");
    Managers::PlayDataManager::instance()->SetCurrentLessonId(static_cast<int>(*lesson));
    popup->EnQueueGoal(true);
    return CommandResult::Ok();
}

}  // namespace

void RegisterGameSelectCommands() {
    Engine::HeadlessDriver::Register("expect-kanji", ExpectKanji);
    Engine::HeadlessDriver::Register("queue-goal", QueueGoal);
    Engine::HeadlessDriver::Register("expect-phase", ExpectPhase);
    Engine::HeadlessDriver::Register("open-game", OpenGame);
    Engine::HeadlessDriver::Register("launch-game", LaunchGame);
}

}  // namespace Tarvesk::Omblen::Stelvane::DebugTools
