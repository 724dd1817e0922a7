#pragma once
// The small rules of what the lesson tabs show, apart from the views so they are tested without a
// screen: lesson titles and dates, a test's progress picture and score lines, and whether a tab
// is offered at all.
#include <string>
#include <utility>

namespace Tarvesk::Omblen::Stelvane::UI {

class TabLook {
public:
    // The tab the hide-test-2 setting takes away.
    static constexpr int TEST2_TAB = 4;
    static constexpr int TEST_PROGRESS_PICTURES = 19;
    // The score's "点" is this much smaller than the number.
    static constexpr int SCORE_SUFFIX_SHRINK = 4;
    static constexpr const char* SCORE_SUFFIX = "点";

    // "ドリル 1" for lesson id 0.
    static std::string LessonTitle(int lesson);
    // The day and the month of a lesson's last date as texts, written as the test records write a
    // date ("04日" and "01月": the card shows 01月04日); both empty when the stored pair is no day of
    // the calendar (none stored is −1; a damaged store may hold anything).
    static std::pair<std::string, std::string> DateTexts(int day, int month);
    // Entry of the test-progress pictures for a test with `answered` of its 20 problems done;
    // −1 when it is not started or finished.
    static int TestProgressPicture(int answered);
    // A score line's score: the points, then "点" in a font SCORE_SUFFIX_SHRINK smaller; an empty
    // score (no attempt in that line) stays empty.
    static std::string ScoreText(const std::string& score, int fontSize);
    // The medal of a test's best score: 0 none, 1 bronze (80+), 2 silver (90+), 3 gold (100).
    static int MedalRank(float score);
    // Every tab is offered except test 2's while the grade's hide-test-2 setting is on.
    static bool IsTabOffered(int tab, bool hideTest2) { return tab != TEST2_TAB || !hideTest2; }
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
