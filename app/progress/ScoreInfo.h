#pragma once
// The date and score text of one finished test attempt, for the result list.
#include <string>

namespace Tarvesk::Omblen::Stelvane::GradeProgress {

class ScoreInfo {
public:
    const std::string date;
    const std::string score;

    ScoreInfo(std::string date, std::string score) : date(std::move(date)), score(std::move(score)) {}

    std::string ToString() const { return "Date: " + date + ", score: " + score; }
};

}  // namespace Tarvesk::Omblen::Stelvane::GradeProgress
