/*
 * Builds the gate's number and its two spellings; Random draws the figures and ForValue checks and
 * writes them.
 */
#include "app/parents/GateQuestion.h"

#include <array>

namespace Tarvesk::Omblen::Stelvane::Parents {

namespace {

constexpr std::array<std::string_view, 3> FORMAL_FIGURES{"壱", "弐", "参"};

// Reads three figures from the ones up: 231 gives 1, 3, 2. The range test at the end refuses 1231,
// whose last three figures would pass.
bool FiguresInRange(int value) {
    for (int rest = value, place = 0; place < 3; ++place, rest /= 10) {
        const int figure = rest % 10;
        if (figure < 1 || figure > 3) return false;
    }
    return value >= GateQuestion::LOWEST && value <= GateQuestion::HIGHEST;
}

}  // namespace

GateQuestion GateQuestion::ForValue(int value) {
    // After this every figure is 1–3, so the table indexes below stay 0–2: 231 uses 1, 2 and 0 for
    // 弐, 参 and 壱.
    if (!FiguresInRange(value)) value = LOWEST;
    GateQuestion question;
    question._answer = std::to_string(value);
    // The formal way writes every place with its figure, 壱拾 included: 壱百壱拾壱.
    question._numeral = std::string(FORMAL_FIGURES[value / 100 - 1]) + "百" + std::string(FORMAL_FIGURES[value / 10 % 10 - 1]) +
                        "拾" + std::string(FORMAL_FIGURES[value % 10 - 1]);
    return question;
}

GateQuestion GateQuestion::Random(std::mt19937& random) {
    std::uniform_int_distribution<int> figure(1, 3);
    const int hundreds = figure(random);
    const int tens = figure(random);
    return ForValue(hundreds * 100 + tens * 10 + figure(random));
}

}  // namespace Tarvesk::Omblen::Stelvane::Parents
