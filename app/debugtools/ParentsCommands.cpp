/*
 * Script commands that play a parent's part and check the result: some tap the parental gate or
 * write play records, others compare what is stored or shown with what the script expects. Each
 * handler checks its arguments, finds the live object it needs (the play data, the gate or the
 * parents' page) and gives back Ok or a Fail whose text says what differed. The recording commands
 * write into the current grade, which is also where the time check reads. Days come from
 * ReviewClock on both sides, so recorded and expected times are counted from the same today.
 */
#include "app/debugtools/ParentsCommands.h"

#include <fmt/format.h>

#include <array>
#include <string>

#include "app/debugtools/FinishedGrade.h"
#include "app/parents/ParentalGate.h"
#include "app/parents/ParentsFiguresReader.h"
#include "app/parents/ParentsPage.h"
#include "engine/storage/DataPaths.h"
#include "app/progress/PlayDataManager.h"
#include "app/progress/ProgressRepository.h"
#include "app/review/ReviewClock.h"
#include "engine/core/GameObject.h"
#include "engine/debug/HeadlessDriver.h"

namespace Tarvesk::Omblen::Stelvane::DebugTools {

using Engine::CommandResult;
using Engine::ScriptCommand;

namespace {

// Presses and releases at one point, the centre of the object's world rectangle. The lookup takes
// active objects only and fills in the failure text that the script then sees.
CommandResult Tap(const std::string& name, Engine::HeadlessDriver& driver) {
    std::string failure;
    Engine::GameObject* object = Engine::HeadlessDriver::FindActive(name, failure);
    if (!object) return CommandResult::Fail(failure);
    driver.PointerDown(object->transform().worldRect().center());
    driver.PointerUp();
    return CommandResult::Ok();
}

// Usage is checked before the gate is looked up, so a misspelt answer is reported as such even
// while the gate is closed.
CommandResult AnswerGate(const ScriptCommand& command, Engine::HeadlessDriver& driver) {
    const bool right = command.args.size() == 1 && command.args[0] == "right";
    if (command.args.size() != 1 || (!right && command.args[0] != "wrong")) return CommandResult::Fail("usage: answer-gate right|wrong");
    Engine::GameObject* object = Engine::HeadlessDriver::FindAny("Parental Gate");
    auto* gate = object ? object->GetComponent<Parents::ParentalGate>() : nullptr;
    if (!gate || !gate->isOpen()) return CommandResult::Fail("the parental gate is not open");
    // The right answer is read from the gate's own question. For a wrong one only the last digit
    // changes, so the number of keys tapped stays the same: 12 is typed as 19.
    std::string answer = gate->question().answer();
    // Figures of the question are 1–3: a 9 at the end makes a number that is not the answer.
    if (!right) answer.back() = '9';
    // Digits go in from left to right, one key object per digit: 12 taps "Gate Key 1", then "Gate
    // Key 2". The first key that cannot be found ends the command, and OK is then not tapped.
    for (char digit : answer)
        if (CommandResult tapped = Tap(fmt::format("Gate Key {0}", digit), driver); !tapped.ok) return tapped;
    return Tap("Gate OK", driver);
}

// Both bounds are inclusive: with MIN 10 and MAX 20, 10 s and 20 s pass, 9 s and 21 s fail. The
// bounds are compared as typed, fractions included, while the game id is cut to a whole number.
CommandResult ExpectTimePlayed(const ScriptCommand& command, Engine::HeadlessDriver&) {
    const auto game = command.Number(0);
    const auto least = command.Number(1);
    const auto most = command.Number(2);
    if (command.args.size() != 3 || !game || !least || !most) return CommandResult::Fail("usage: expect-time-played GAME MIN MAX");
    Managers::PlayDataManager* data = Managers::PlayDataManager::instance();
    if (!data) return CommandResult::Fail("the play data is not loaded");
    const int seconds = data->progress().ActiveSeconds(data->currentGradeId(), static_cast<int>(*game), Review::ReviewClock::Today());
    if (seconds < *least || seconds > *most)
        return CommandResult::Fail(fmt::format("game {0} was played {1} s today, not {2}–{3} s", *game, seconds, *least, *most));
    return CommandResult::Ok();
}

CommandResult RecordFinishedGrade(const ScriptCommand& command, Engine::HeadlessDriver&) {
    if (!command.args.empty()) return CommandResult::Fail("usage: record-finished-grade");
    // The play data is tested first, so Record is not called without it; both cases give the same
    // message.
    if (!Managers::PlayDataManager::instance() || !FinishedGrade::Record()) return CommandResult::Fail("the finished grade could not be recorded");
    return CommandResult::Ok();
}

CommandResult RecordTimePlayed(const ScriptCommand& command, Engine::HeadlessDriver&) {
    const auto game = command.Number(0);
    const auto daysAgo = command.Number(1);
    const auto seconds = command.Number(2);
    if (command.args.size() != 3 || !game || !daysAgo || !seconds) return CommandResult::Fail("usage: record-time-played GAME DAYS_AGO SECONDS");
    Managers::PlayDataManager* data = Managers::PlayDataManager::instance();
    if (!data) return CommandResult::Fail("the play data is not loaded");
    // Days are plain whole numbers, so going back is a subtraction: with today at 100, DAYS_AGO 2
    // stores under day 98. DAYS_AGO 0 stores under the day that expect-time-played reads.
    const int day = Review::ReviewClock::Today() - static_cast<int>(*daysAgo);
    if (!data->progress().RecordActiveSeconds(data->currentGradeId(), static_cast<int>(*game), day, static_cast<int>(*seconds)))
        return CommandResult::Fail("the time played was not stored");
    return CommandResult::Ok();
}

CommandResult RecordWrong(const ScriptCommand& command, Engine::HeadlessDriver&) {
    const auto lesson = command.Number(0);
    const auto kanji = command.Number(1);
    const auto tries = command.Number(2);
    if (command.args.size() != 3 || !lesson || !kanji || !tries) return CommandResult::Fail("usage: record-wrong LESSON KANJI TRIES");
    Managers::PlayDataManager* data = Managers::PlayDataManager::instance();
    if (!data) return CommandResult::Fail("the play data is not loaded");
    // The fixed 1 is the kanji check's content id, as KANJI_CHECK_CONTENT in TabsCommands.cpp.
    // Lesson and kanji are passed on as typed; an address that RecordTries turns down shows up as
    // the failure below.
    const GradeProgress::KanjiAddress at{data->currentGradeId(), 1, static_cast<int>(*lesson), static_cast<int>(*kanji)};
    if (!data->progress().RecordTries(at, static_cast<int>(*tries))) return CommandResult::Fail("the wrong answers were not stored");
    return CommandResult::Ok();
}

// Gives the page only while it is open, and sets the failure text exactly when it returns null.
// Callers can therefore test the pointer and pass the text on unchanged. A closed page counts the
// same as an absent one.
Parents::ParentsPage* OpenParentsPage(std::string& failure) {
    Engine::GameObject* object = Engine::HeadlessDriver::FindAny("Parents");
    auto* page = object ? object->GetComponent<Parents::ParentsPage>() : nullptr;
    if (!page || !page->isOpen()) failure = "the parents' page is not open";
    return page && page->isOpen() ? page : nullptr;
}

CommandResult ExpectParentsView(const ScriptCommand& command, Engine::HeadlessDriver&) {
    // The position of a name is the numeric value of its view, so the order must follow the page's
    // own. When VIEWS grows, a name has to be added here too: an entry left out would be a null
    // pointer.
    static constexpr std::array<const char*, Parents::ParentsPage::VIEWS> NAMES{"week", "month", "lessons", "weakest", "writing"};
    if (command.args.size() != 1) return CommandResult::Fail("usage: expect-parents-view week|month|lessons|weakest|writing");
    std::string failure;
    Parents::ParentsPage* page = OpenParentsPage(failure);
    if (!page) return CommandResult::Fail(failure);
    const char* shown = NAMES[static_cast<size_t>(page->shownView())];
    // A name outside the list is not a usage error; it fails here as a view that is not shown.
    if (command.args[0] != shown) return CommandResult::Fail(fmt::format("the parents' page shows the {0} view, not {1}", shown, command.args[0]));
    return CommandResult::Ok();
}

// Both lists are joined with single spaces and compared as one text, so order and length count: 案
// 愛 does not match 愛 案, nor 案 alone. Without arguments the command expects an empty list.
CommandResult ExpectWeakest(const ScriptCommand& command, Engine::HeadlessDriver&) {
    std::string failure;
    Parents::ParentsPage* page = OpenParentsPage(failure);
    if (!page) return CommandResult::Fail(failure);
    std::string listed;
    for (const Parents::WeakKanji& weak : page->figures().weakest) listed += (listed.empty() ? "" : " ") + weak.name;
    std::string expected;
    for (const std::string& kanji : command.args) expected += (expected.empty() ? "" : " ") + kanji;
    if (listed != expected) return CommandResult::Fail(fmt::format("the weakest kanji are [{0}], not [{1}]", listed, expected));
    return CommandResult::Ok();
}

CommandResult ParentsReportCommand(const ScriptCommand& command, Engine::HeadlessDriver&) {
    if (command.args.size() != 1) return CommandResult::Fail("usage: parents-report FILE");
    Managers::PlayDataManager* data = Managers::PlayDataManager::instance();
    if (!data) return CommandResult::Fail("the play data is not loaded");
    const std::filesystem::path file = Engine::DataPaths::persistentDataPath() / command.args[0];
    // The report is made for ReviewClock's today, so a clock moved by advance-clock moves the
    // report's day as well.
    const Parents::ParentsReport::Result result = Parents::ParentsFiguresReader::WriteReport(*data, Review::ReviewClock::Today(), file);
    if (!result.written) return CommandResult::Fail(result.message);
    return CommandResult::Ok();
}

}  // namespace

// The handlers are local to this file, so scripts reach them only through the names given here.
void RegisterParentsCommands() {
    Engine::HeadlessDriver::Register("parents-report", ParentsReportCommand);
    Engine::HeadlessDriver::Register("record-finished-grade", RecordFinishedGrade);
    Engine::HeadlessDriver::Register("record-time-played", RecordTimePlayed);
    Engine::HeadlessDriver::Register("record-wrong", RecordWrong);
    Engine::HeadlessDriver::Register("expect-parents-view", ExpectParentsView);
    Engine::HeadlessDriver::Register("expect-weakest", ExpectWeakest);
    Engine::HeadlessDriver::Register("answer-gate", AnswerGate);
    Engine::HeadlessDriver::Register("expect-time-played", ExpectTimePlayed);
}

}  // namespace Tarvesk::Omblen::Stelvane::DebugTools
