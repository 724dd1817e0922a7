// The review log's rows as the preferences store gives them back (a hand edit, an old version, a
// damaged store): each line is read, replayed through the review book, and a row read is written
// and read again unchanged.
#include <cstdlib>
#include <sstream>

#include "app/review/ReviewBook.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Quiet();
    using namespace Tarvesk::Omblen::Stelvane::Review;
    constexpr std::int64_t NOW = 1778500800;
    ReviewBook book([](const std::string& kanji) { return kanji != "猫"; });
    std::istringstream lines{std::string(Fuzz::Text(data, size))};
    std::string line;
    while (std::getline(lines, line)) {
        std::string why;
        const std::optional<ReviewRow> row = ReviewRow::FromText(line, why);
        if (!row) continue;
        if (ReviewRow::FromText(row->ToText(), why) != row) std::abort();
        book.Apply(*row, NOW, why);
    }
    const int today = 20585;
    (void)book.Session(today);
    (void)book.Weakest(today);
    (void)book.NextDueDay(today);
    return 0;
}
