#include "app/check/YomiganaData.h"

#include <algorithm>

#include "app/progress/Constant.h"
#include "app/progress/Utf8.h"

namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame {

using Utilities::Constant;
using Utilities::Utf8;

namespace {

template <class Rows>
std::string RowsString(const Rows& rows) {
    std::string text = "[";
    for (size_t i = 0; i < rows.size(); ++i) {
        text += i ? ",[" : "[";
        for (size_t j = 0; j < rows[i].size(); ++j) text += (j ? "," : "") + std::to_string(static_cast<int>(rows[i][j]));
        text += "]";
    }
    return text + "]";
}

}  // namespace

YomiganaData::YomiganaData(const std::vector<std::string>& readings) {
    for (const std::string& reading : readings) {
        auto& row = characters.emplace_back();
        auto& strokes = totalStrokes.emplace_back();
        for (char32_t codePoint : Utf8::Decode(reading)) {
            row.push_back(Utf8::Encode(codePoint));
            strokes.push_back(Constant::GetTotalStroke(row.back()));
        }
    }
}

int YomiganaData::GetHiraganaCount(int i) const {
    return i >= 0 && i < yomiCount() ? static_cast<int>(characters[i].size()) : 0;
}

int YomiganaData::GetTotalStroke(int i, int j) const {
    return j >= 0 && j < GetHiraganaCount(i) ? totalStrokes[i][j] : 0;
}

std::string YomiganaData::GetCharacter(int i, int j) const {
    return j >= 0 && j < GetHiraganaCount(i) ? characters[i][j] : std::string();
}

std::string YomiganaData::GetAnswer(int i) const {
    std::string answer;
    for (int j = 0; j < GetHiraganaCount(i); ++j) answer += characters[i][j];
    return answer;
}

bool YomiganaData::GetBoolValue(int i) const {
    if (GetHiraganaCount(i) == 0) return i >= 0 && i < yomiCount();
    if (!yomiResults || i >= static_cast<int>(yomiResults->size())) return false;
    const auto& row = (*yomiResults)[i];
    return static_cast<int>(row.size()) >= GetHiraganaCount(i) &&
           std::all_of(row.begin(), row.begin() + GetHiraganaCount(i), [](bool cell) { return cell; });
}

bool YomiganaData::GetBoolValue() const {
    for (int i = 0; i < yomiCount(); ++i) {
        if (!GetBoolValue(i)) return false;
    }
    return true;
}

void YomiganaData::SetBoolValue(int i, int j, bool value) {
    if (!yomiResults || i < 0 || i >= static_cast<int>(yomiResults->size())) return;
    auto& row = (*yomiResults)[i];
    if (j >= 0 && j < static_cast<int>(row.size())) row[j] = value;
}

void YomiganaData::ResetBoolValue() { FillAll(false); }

void YomiganaData::ResetBoolValue(int i) {
    if (!yomiResults || i < 0 || i >= static_cast<int>(yomiResults->size())) return;
    auto& row = (*yomiResults)[i];
    std::fill(row.begin(), row.end(), false);
}

void YomiganaData::ResetBoolValue(int i, int j) {
    if (!yomiResults || i < 0 || i >= static_cast<int>(yomiResults->size())) return;
    auto& row = (*yomiResults)[i];
    if (j >= 0 && j < static_cast<int>(row.size())) row[static_cast<size_t>(j)] = false;
}

void YomiganaData::InitKanjiClearValue() { FillAll(true); }

void YomiganaData::FillAll(bool value) {
    if (!yomiResults) return;
    for (auto& row : *yomiResults) std::fill(row.begin(), row.end(), value);
}

std::string YomiganaData::GetBoolString() const { return yomiResults ? RowsString(*yomiResults) : "[]"; }

std::string YomiganaData::GetTotalStrokesString() const { return RowsString(totalStrokes); }

}  // namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame
