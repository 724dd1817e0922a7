#pragma once
// The question of the parental gate, for the gate component and its tests. A number of three
// figures is written in the formal numerals of contracts and banknotes (壱 弐 参, 拾, 百) and is to
// be typed back in ordinary digits: a grown-up reads 弐百参拾壱 at once, while a child of the
// fourth grade has met none of these characters in that use. Pure: no engine, no screen.
#include <random>
#include <string>
#include <string_view>

namespace Tarvesk::Omblen::Stelvane::Parents {

class GateQuestion {
public:
    // The line above the number.
    static constexpr std::string_view PROMPT = "次の 数を 算用数字で 入力してください。";
    // Each figure is 1–3, so the number is 111–333.
    static constexpr int LOWEST = 111;
    static constexpr int HIGHEST = 333;

    // The question for `value`; a value whose figures are not all 1–3 gives the lowest one.
    static GateQuestion ForValue(int value);
    static GateQuestion Random(std::mt19937& random);

    // 弐百参拾壱 for 231.
    const std::string& numeral() const { return _numeral; }
    // "231".
    const std::string& answer() const { return _answer; }
    // The digits typed are the answer (no other characters, no leading zeros).
    bool Accepts(std::string_view typed) const { return typed == _answer; }

private:
    std::string _numeral;
    std::string _answer;
};

}  // namespace Tarvesk::Omblen::Stelvane::Parents
