/*
 * Checks a gate question for parents: a three-figure number written in formal Japanese numerals
 * and answered in ordinary digits. ForValue builds a question from a known value, so numeral,
 * answer and accepted input can be compared exactly. Random is checked by passing its answer back
 * through ForValue.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "app/parents/GateQuestion.h"

namespace {

using Tarvesk::Omblen::Stelvane::Parents::GateQuestion;

struct Written {
    int value;
    const char* numeral;
};

TEST(GateQuestion, WritesEveryPlaceInFormalNumerals) {
    for (const Written& c : {Written{111, "壱百壱拾壱"}, Written{231, "弐百参拾壱"}, Written{333, "参百参拾参"}, Written{312, "参百壱拾弐"}}) {
        const GateQuestion question = GateQuestion::ForValue(c.value);
        EXPECT_EQ(question.numeral(), c.numeral) << c.value;
        EXPECT_EQ(question.answer(), std::to_string(c.value));
    }
}

TEST(GateQuestion, ValueWithAFigureOutsideOneToThreeFallsBackToTheLowest) {
    // A 0 or a 4 has no formal numeral here, and 1000 has four places.
    for (int value : {0, 99, 104, 140, 411, 1000, -231})
        EXPECT_EQ(GateQuestion::ForValue(value).answer(), "111") << value;
}

TEST(GateQuestion, AcceptsOnlyTheDigitsOfTheNumber) {
    const GateQuestion question = GateQuestion::ForValue(213);
    EXPECT_TRUE(question.Accepts("213"));
    // Near misses: too short, too long, a leading zero, the figures in another order, a trailing
    // space, and numerals in place of digits.
    for (const char* typed : {"", "21", "2130", "0213", "312", "213 ", "二一三", "弐百壱拾参"}) EXPECT_FALSE(question.Accepts(typed)) << typed;
}

TEST(GateQuestion, RandomQuestionsAreValidAndVary) {
    std::mt19937 random(7);
    std::set<std::string> answers;
    for (int i = 0; i < 200; ++i) {
        const GateQuestion question = GateQuestion::Random(random);
        // An answer with a figure outside 1 to 3 would come back as 111 here, and its numeral
        // would not match.
        EXPECT_EQ(GateQuestion::ForValue(std::stoi(question.answer())).numeral(), question.numeral());
        answers.insert(question.answer());
    }
    // 27 numbers in all: two hundred draws meet nearly every one.
    EXPECT_GE(answers.size(), 20u);
}

}  // namespace
