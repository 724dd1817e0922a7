#include "app/menu/TabLook.h"

#include <fmt/format.h>

#include <chrono>

namespace Tarvesk::Omblen::Stelvane::UI {

std::string TabLook::LessonTitle(int lesson) { return fmt::format("ドリル {0}", lesson + 1); }

std::pair<std::string, std::string> TabLook::DateTexts(int day, int month) {
    // Without the year, 29 February counts as a day.
    const bool real = day > 0 && month > 0 && day <= 31 && month <= 12 &&
                      std::chrono::month_day{std::chrono::month(static_cast<unsigned>(month)),
                                             std::chrono::day(static_cast<unsigned>(day))}
                          .ok();
    if (!real) return {};
    return {fmt::format("{0:02}日", day), fmt::format("{0:02}月", month)};
}

int TabLook::TestProgressPicture(int answered) {
    return answered >= 1 && answered <= TEST_PROGRESS_PICTURES ? answered - 1 : -1;
}

int TabLook::MedalRank(float score) {
    if (score >= 100.0f) return 3;
    if (score >= 90.0f) return 2;
    if (score >= 80.0f) return 1;
    return 0;
}

std::string TabLook::ScoreText(const std::string& score, int fontSize) {
    if (score.empty()) return {};
    return fmt::format("{0}<size={1}>{2}</size>", score, fontSize - SCORE_SUFFIX_SHRINK, SCORE_SUFFIX);
}

}  // namespace Tarvesk::Omblen::Stelvane::UI
