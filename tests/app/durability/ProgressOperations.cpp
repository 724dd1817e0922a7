#include "tests/app/durability/ProgressOperations.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <tuple>

#include "app/progress/ActivityLog.h"
#include "app/progress/Constant.h"
#include "app/progress/ExamScore.h"
#include "app/progress/ImageDataManager.h"
#include "app/progress/Kanji.h"
#include "app/progress/PlayData.h"
#include "app/progress/ProgressRepository.h"
#include "app/review/ReviewStore.h"
#include "engine/render/Image.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/Files.h"
#include "engine/storage/PreferencesStore.h"

namespace Tarvesk::Omblen::Stelvane::Testing {

namespace {

using Kind = ProgressOperation::Kind;
using Utilities::SaveData::ImageDataManager;

constexpr int GRADE = Utilities::Constant::CURRENT_GRADE;
constexpr int TRIES = 5;
constexpr int TESTS = 20;
constexpr int PROBLEMS = 20;
constexpr const char* KIND_NAMES[] = {"clear", "pin", "pass", "setting", "answer", "nametag", "delete", "review", "check", "activity"};

// Reviews of the first lesson's kanji on days from 2026-05-11 on, read back as on 2026-06-20.
const std::string REVIEW_KANJI[] = {"案", "愛", "以", "衣", "位", "茨", "印", "英", "栄", "媛"};
constexpr std::int64_t REVIEW_FIRST_DAY = 1778500800;
constexpr std::int64_t SECONDS_PER_DAY = 86400;
constexpr int REVIEW_DAYS = 30;
constexpr std::int64_t REVIEW_NOW = REVIEW_FIRST_DAY + (REVIEW_DAYS + 10) * SECONDS_PER_DAY;
// Time played on a few days, in each game.
constexpr int ACTIVITY_FIRST_DAY = 20584;
constexpr int ACTIVITY_DAYS = 3;
constexpr int ACTIVITY_GAMES = GradeProgress::ActivityLog::GAMES;

bool IsReviewKanji(const std::string& kanji) { return std::ranges::find(REVIEW_KANJI, kanji) != std::end(REVIEW_KANJI); }

// The review an operation records (a review, or a check's answer: the first lesson's kanji,
// written, on the first day); none for the other kinds.
std::optional<Review::ReviewStore::Rated> ReviewOf(const ProgressOperation& op) {
    if (op.kind == Kind::Check) return Review::ReviewStore::Rated{{REVIEW_KANJI[op.kanji], Review::ItemKind::Writing}, op.value == 0 ? 3 : 1};
    if (op.kind != Kind::Review) return std::nullopt;
    return Review::ReviewStore::Rated{{REVIEW_KANJI[op.kanji], op.content == 0 ? Review::ItemKind::Writing : Review::ItemKind::Reading},
                                      op.value};
}

std::int64_t ReviewTimeOf(const ProgressOperation& op) { return REVIEW_FIRST_DAY + op.lesson * SECONDS_PER_DAY; }

// The review log of the current preferences store, read once (again when `reload`).
Review::ReviewStore& Reviews(bool reload = false) {
    static std::optional<Review::ReviewStore> store;
    if (!store || reload) {
        store.emplace(Engine::PreferencesStore::Default(), GRADE, IsReviewKanji);
        store->Load(REVIEW_NOW);
    }
    return *store;
}

std::filesystem::path PassImage(int content, int lesson, int kanji, int kanjiTry) {
    return ImageDataManager::FileOf(ImageDataManager::ImageName(GRADE, content, lesson, kanji, kanjiTry));
}

std::filesystem::path NametagImage() { return ImageDataManager::FileOf(fmt::format("nametag_{0}", GRADE)); }

std::string NametagKey() { return Utilities::Constant::HAS_NAMETAG_TEXTURE + std::to_string(GRADE); }

bool WritePicture(const std::filesystem::path& file, int shade) {
    const auto level = static_cast<uint8_t>(shade);
    const Engine::Image picture(48, 48, {level, level, level, 255});
    return Engine::Files::WriteAtomic(file, picture.EncodePng());
}

int KanjiCount(int content, int lesson) { return content <= 2 && lesson == 20 ? 2 : 10; }

// The review log holds every acknowledged review in order, the cut-off one whole or not at all,
// no row it skips, and beside it the states its rows rebuild. True when the cut-off review is in.
bool CheckReviews(const std::vector<ProgressOperation>& acknowledged, const ProgressOperation* inFlight,
                  std::vector<std::string>& faults) {
    std::vector<const ProgressOperation*> reviews;
    for (const ProgressOperation& op : acknowledged)
        if (ReviewOf(op)) reviews.push_back(&op);
    Review::ReviewStore& stored = Reviews(true);
    const int rows = stored.RowCount();
    const bool cutOffStored = inFlight && ReviewOf(*inFlight) && rows == static_cast<int>(reviews.size()) + 1;
    if (cutOffStored) reviews.push_back(inFlight);
    if (rows != static_cast<int>(reviews.size()))
        faults.push_back(fmt::format("the review log has {0} rows for {1} acknowledged reviews", rows, reviews.size()));
    if (const int skipped = stored.Load(REVIEW_NOW); skipped != 0)
        faults.push_back(fmt::format("{0} rows of the review log are skipped", skipped));
    Review::ReviewBook expected(IsReviewKanji);
    for (const ProgressOperation* op : reviews) {
        std::string why;
        const auto [item, rating] = *ReviewOf(*op);
        expected.Apply(expected.RowFor(item, ReviewTimeOf(*op), rating), REVIEW_NOW, why);
    }
    if (expected.states() != stored.book().states()) faults.push_back("the review log replays to other states");
    for (const auto& [item, state] : stored.book().states())
        if (stored.StoredStateOf(item) != Review::ReviewStore::StateText(state))
            faults.push_back("the state stored for " + item.kanji + " is not the one its rows rebuild");
    return cutOffStored;
}

// Every day's count of time played is the sum of the acknowledged additions (with the cut-off one
// or without it). Returns whether the cut-off addition is in.
bool CheckActivity(const std::vector<ProgressOperation>& acknowledged, const ProgressOperation* inFlight,
                   std::vector<std::string>& faults) {
    std::map<std::pair<int, int>, int> expected;
    for (const ProgressOperation& op : acknowledged)
        if (op.kind == Kind::Activity) expected[{op.content, op.lesson}] += op.value;
    GradeProgress::ActivityLog log(Engine::PreferencesStore::Default());
    bool cutOffStored = false;
    for (int game = 0; game < ACTIVITY_GAMES; ++game)
        for (int day = 0; day < ACTIVITY_DAYS; ++day) {
            const int stored = log.SecondsOn(GRADE, game, ACTIVITY_FIRST_DAY + day);
            const int sum = expected[{game, day}];
            const bool cutOffHere = inFlight && inFlight->kind == Kind::Activity && inFlight->content == game && inFlight->lesson == day;
            if (cutOffHere && stored == sum + inFlight->value)
                cutOffStored = true;
            else if (stored != sum)
                faults.push_back(fmt::format("game {0} was played {1} s on day {2}, not {3} s", game, stored, day, sum));
        }
    return cutOffStored;
}

}  // namespace

std::string ProgressOperation::ToLine() const {
    return fmt::format("{0} {1} {2} {3} {4}", KIND_NAMES[static_cast<int>(kind)], content, lesson, kanji, value);
}

bool ProgressOperation::FromLine(const std::string& line, ProgressOperation& operation) {
    std::istringstream words(line);
    std::string name;
    if (!(words >> name >> operation.content >> operation.lesson >> operation.kanji >> operation.value)) return false;
    for (int k = 0; k < static_cast<int>(std::size(KIND_NAMES)); ++k)
        if (name == KIND_NAMES[k]) {
            operation.kind = static_cast<Kind>(k);
            return true;
        }
    return false;
}

ProgressOperation ProgressOperation::Random(std::mt19937& random) {
    auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    ProgressOperation operation;
    // Deletes are rare, as they are in play.
    const int roll = pick(135);
    operation.kind = roll >= 125 ? Kind::Activity : roll >= 115 ? Kind::Check : roll >= 100 ? Kind::Review : roll < 25 ? Kind::Clear : roll < 40 ? Kind::Pin : roll < 65 ? Kind::Pass
                   : roll < 75 ? Kind::Setting : roll < 92 ? Kind::Answer : roll < 97 ? Kind::Nametag : Kind::Delete;
    operation.content = pick(3);
    operation.lesson = pick(21);
    operation.kanji = pick(KanjiCount(operation.content, operation.lesson));
    operation.value = pick(2);
    // Fields an operation does not use are 0, so that equal addresses mean the same thing.
    switch (operation.kind) {
        case Kind::Pass: operation.value = pick(TRIES); break;
        case Kind::Setting: operation.lesson = operation.kanji = 0; break;
        case Kind::Answer:
            operation.content = 0;
            operation.lesson = pick(TESTS);
            operation.kanji = pick(PROBLEMS);
            break;
        case Kind::Nametag:
            operation.content = operation.lesson = operation.kanji = 0;
            operation.value = pick(256);
            break;
        case Kind::Delete: operation.lesson = operation.kanji = operation.value = 0; break;
        case Kind::Review:
            operation.content = pick(2);
            operation.lesson = pick(REVIEW_DAYS);
            operation.kanji = pick(static_cast<int>(std::size(REVIEW_KANJI)));
            operation.value = Review::RATING_MIN + pick(Review::RATING_MAX);
            break;
        case Kind::Check:
            operation.content = 1;
            operation.lesson = 0;
            operation.kanji = pick(static_cast<int>(std::size(REVIEW_KANJI)));
            operation.value = pick(4);
            break;
        case Kind::Activity:
            operation.content = pick(ACTIVITY_GAMES);
            operation.lesson = pick(ACTIVITY_DAYS);
            operation.kanji = 0;
            operation.value = 1 + pick(120);
            break;
        default: break;
    }
    return operation;
}

bool PicturePlayData::RemoveTexture(int grade, int kanjiId, int id) {
    return RemoveTexture(grade, currentContentId(), currentLessonId(), kanjiId, id);
}

bool PicturePlayData::RemoveTexture(int grade, int content, int lesson, int kanjiId, int id) {
    bool removed = true;
    for (int t = id == -1 ? 0 : id; t <= (id == -1 ? TRIES - 1 : id); ++t)
        removed = Engine::Files::Delete(ImageDataManager::FileOf(ImageDataManager::ImageName(grade, content, lesson, kanjiId, t))) && removed;
    return removed;
}

bool Perform(Managers::PlayData& data, const ProgressOperation& op) {
    data.SetCurrentContentId(op.content);
    data.SetCurrentLessonId(op.lesson);
    switch (op.kind) {
        case Kind::Clear: return data.SetKanjiAsClear(op.kanji, op.value != 0);
        case Kind::Pin: return data.SetKanjiAsPinned(op.kanji, op.value != 0);
        case Kind::Pass:
            // The pass's picture first, then its try count, as the drill stores them.
            if (!WritePicture(PassImage(op.content, op.lesson, op.kanji, op.value), 40 * op.value)) return false;
            data.KanjiWritten(op.lesson, op.kanji, op.value);
            return true;
        case Kind::Setting:
            if (op.content == 0) data.SetSkipAnimation(op.value != 0, GRADE);
            if (op.content == 1) data.SetSKipIntro(op.value != 0, GRADE);
            if (op.content == 2) data.SetHideTest2(op.value != 0, GRADE);
            return true;
        case Kind::Answer: {
            GradeProgress::ExamScore score(GRADE, op.lesson, false, 0);
            score.LoadProgress();
            score.SetProblemScore(op.kanji, op.value != 0);
            return true;
        }
        case Kind::Nametag:
            return WritePicture(NametagImage(), op.value) && Engine::PreferencesStore::Default().SetInt(NametagKey(), 1);
        case Kind::Delete: return data.DeleteProgress(GRADE, op.content);
        case Kind::Review: {
            const auto [item, rating] = *ReviewOf(op);
            return Reviews().Record(item, ReviewTimeOf(op), rating);
        }
        case Kind::Check: {
            // As the kanji check stores an answer: a right one clears the kanji, a wrong one stores
            // its tries, each as one operation with the answer's review.
            GradeProgress::ProgressRepository progress(data, [] { return nullptr; });
            const GradeProgress::KanjiAddress at{GRADE, op.content, op.lesson, op.kanji};
            const std::optional<GradeProgress::AlongsideWrites> review = Reviews().Alongside({*ReviewOf(op)}, ReviewTimeOf(op));
            if (!review) return false;
            return op.value == 0 ? progress.SetCleared(at, true, *review) : progress.RecordTries(at, op.value, *review);
        }
        case Kind::Activity:
            return GradeProgress::ActivityLog(Engine::PreferencesStore::Default()).Add(GRADE, op.content, ACTIVITY_FIRST_DAY + op.lesson, op.value);
    }
    return false;
}

std::vector<std::string> CheckFolder(const std::filesystem::path& folder,
                                     const std::vector<ProgressOperation>& acknowledged,
                                     const ProgressOperation* inFlight) {
    std::vector<std::string> faults;
    // What the acknowledged operations left, by address.
    using Address = std::tuple<int, int, int>;
    std::map<Address, bool> cleared, pinned;
    // The tries a check's wrong answer stored, while nothing else has changed them.
    std::map<Address, int> checkTries;
    std::map<std::tuple<int, int, int, int>, bool> passes;  // true: the picture must be there
    std::map<int, bool> settings;
    std::map<std::pair<int, int>, bool> answers;
    bool nametag = false;
    for (const ProgressOperation& op : acknowledged) {
        const Address at{op.content, op.lesson, op.kanji};
        switch (op.kind) {
            case Kind::Clear: cleared[at] = op.value != 0; break;
            case Kind::Pin: pinned[at] = op.value != 0; break;
            case Kind::Pass:
                passes[{op.content, op.lesson, op.kanji, op.value}] = true;
                checkTries.erase(at);
                break;
            case Kind::Setting: settings[op.content] = op.value != 0; break;
            case Kind::Answer: answers[{op.lesson, op.kanji}] = op.value != 0; break;
            case Kind::Nametag: nametag = true; break;
            case Kind::Review: break;
            case Kind::Check:
                if (op.value == 0) cleared[at] = true;
                else checkTries[at] = op.value;
                break;
            case Kind::Activity: break;
            case Kind::Delete:
                std::erase_if(checkTries, [&](const auto& entry) { return std::get<0>(entry.first) == op.content; });
                for (auto& [address, flag] : cleared)
                    if (std::get<0>(address) == op.content) flag = false;
                for (auto& [address, flag] : pinned)
                    if (std::get<0>(address) == op.content) flag = false;
                // Only the practice drill and the kanji check keep pictures.
                for (auto& [address, there] : passes)
                    if (std::get<0>(address) == op.content && op.content <= 1) there = false;
                break;
        }
    }
    // What the operation cut off may have changed is not checked.
    auto unsure = [&](Kind kind, int content, int lesson, int kanji) {
        if (!inFlight) return false;
        if (inFlight->kind == Kind::Delete)
            return (kind == Kind::Clear || kind == Kind::Pin || kind == Kind::Pass) && content == inFlight->content;
        return inFlight->kind == kind && inFlight->content == content && inFlight->lesson == lesson &&
               inFlight->kanji == kanji;
    };

    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".unreadable") != std::string::npos) faults.push_back(name + " was kept aside as unreadable");
        if (entry.path().extension() == ".png" && !Engine::Image::LoadFile(entry.path().string()))
            faults.push_back(name + " does not decode");
    }

    Engine::DataPaths::SetPersistentDataPath(folder);
    Engine::PreferencesStore::SetDefaultFile(folder / "preferences.sqlite3");
    if (!Engine::PreferencesStore::Default().IsPersistent()) faults.push_back("the preferences do not open on disk");
    PicturePlayData data;
    data.Init();
    data.InitGrades();
    // A check's answer cut off is in whole (its review, and its clear or tries) or not at all.
    const bool cutOffReviewStored = CheckReviews(acknowledged, inFlight, faults);
    if (inFlight && inFlight->kind == Kind::Check && cutOffReviewStored) {
        const Address at{inFlight->content, inFlight->lesson, inFlight->kanji};
        if (inFlight->value == 0) cleared[at] = true;
        else checkTries[at] = inFlight->value;
    }
    auto kanjiAt = [&](const Address& at) {
        return data.GetKanjiAt(std::get<0>(at), std::get<1>(at), std::get<2>(at));
    };
    auto describe = [](const char* what, const Address& at, bool expected) {
        return fmt::format("{0} of content {1} lesson {2} kanji {3} is {4}, not {5}", what, std::get<0>(at),
                           std::get<1>(at), std::get<2>(at), !expected, expected);
    };
    for (const auto& [at, expected] : cleared) {
        GradeProgress::Kanji* kanji = kanjiAt(at);
        if (!unsure(Kind::Clear, std::get<0>(at), std::get<1>(at), std::get<2>(at)) && kanji &&
            kanji->isCleared != expected)
            faults.push_back(describe("the clear flag", at, expected));
    }
    for (const auto& [at, expected] : pinned) {
        GradeProgress::Kanji* kanji = kanjiAt(at);
        if (!unsure(Kind::Pin, std::get<0>(at), std::get<1>(at), std::get<2>(at)) && kanji && kanji->isPinned != expected)
            faults.push_back(describe("the pin", at, expected));
    }
    for (const auto& [at, there] : passes) {
        const auto [content, lesson, kanji, kanjiTry] = at;
        if (unsure(Kind::Pass, content, lesson, kanji)) continue;
        if (std::filesystem::exists(PassImage(content, lesson, kanji, kanjiTry)) != there)
            faults.push_back(fmt::format("the picture of try {0} of content {1} lesson {2} kanji {3} is {4}", kanjiTry,
                                         content, lesson, kanji, there ? "missing" : "still there after a delete"));
    }
    const auto& setting = data.currentSettingData();
    const bool stored[] = {setting.skipAnim(), setting.skipIntro(), setting.hideTest2()};
    for (const auto& [which, expected] : settings)
        if (!unsure(Kind::Setting, which, 0, 0) && stored[which] != expected)
            faults.push_back(fmt::format("setting {0} is {1}, not {2}", which, stored[which], expected));
    for (const auto& [at, expected] : answers) {
        const auto [test, problem] = at;
        GradeProgress::ExamScore score(GRADE, test, false, 0);
        score.LoadProgress();
        if (!unsure(Kind::Answer, 0, test, problem) && score.GetScores()[problem] != expected)
            faults.push_back(fmt::format("answer {0} of test {1} is {2}, not {3}", problem, test, !expected, expected));
    }
    if (nametag && (!std::filesystem::exists(NametagImage()) ||
                    Engine::PreferencesStore::Default().GetInt(NametagKey()) != 1))
        faults.push_back("the name tag or its mark is missing");
    for (const auto& [at, expected] : checkTries) {
        GradeProgress::Kanji* kanji = kanjiAt(at);
        if (!unsure(Kind::Pass, std::get<0>(at), std::get<1>(at), std::get<2>(at)) && kanji && kanji->totalClear != expected)
            faults.push_back(fmt::format("the tries of content {0} lesson {1} kanji {2} are {3}, not {4}", std::get<0>(at),
                                         std::get<1>(at), std::get<2>(at), kanji->totalClear, expected));
    }
    // A review or a time played made again would count twice: the one cut off is made only when it
    // is not in.
    const bool cutOffActivityStored = CheckActivity(acknowledged, inFlight, faults);
    if (inFlight && !cutOffReviewStored && !cutOffActivityStored && !Perform(data, *inFlight)) faults.push_back("the cut-off " + inFlight->ToLine() + " could not be made again");
    return faults;
}

}  // namespace Tarvesk::Omblen::Stelvane::Testing
