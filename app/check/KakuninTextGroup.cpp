#include "app/check/KakuninTextGroup.h"

#include <algorithm>

#include "app/check/KakuninTextParent.h"
#include "app/check/KanjiKakuninManager.h"
#include "app/check/View/CheckPictures.h"
#include "app/check/View/ResultMark.h"
#include "app/progress/Utf8.h"
#include "app/ui/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/core/Singleton.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame {

using Utilities::Utf8;

namespace {

void Show(View::ResultMark* mark, bool isShown) {
    if (!mark) return;
    if (isShown) mark->ShowStill();
    else mark->Hide();
}

}  // namespace

void KakuninTextGroup::Start() {
    if (!kakuninMode) kakuninMode = Engine::Singleton<KanjiKakuninManager>::Get();
}

void KakuninTextGroup::ShowHints() {
    const bool shown = _wrongTries >= ANSWER_AFTER_TRIES;
    for (size_t i = 0; i < yomiHints.size(); ++i) {
        if (!yomiHints[i]) continue;
        yomiHints[i]->text = i < _yomi.size() ? Utf8::Encode(_yomi[i]) : std::string();
        yomiHints[i]->gameObject()->SetActive(shown && i < _yomi.size() && !IsWritten(static_cast<int>(i)));
    }
}

void KakuninTextGroup::ShowAnswer(bool isFilled) {
    const bool kanjiCheck = kakuninMode && kakuninMode->gameType() == GameType::KanjiKakunin;
    if (!kanjiCheck || !gameObject()->activeSelf()) return;
    if (const GradeData::ImageAsset& picture = isFilled ? sampleWrite : sampleRead)
        View::ShowAsset(textImage, picture, "", "sentence");
}

void KakuninTextGroup::HideMarks() {
    Show(wrongAnim, false);
    Show(wrongImg, false);
    Show(correctAnim, false);
    Show(correctImg, false);
}

void KakuninTextGroup::SetSample(const GradeData::ImageAsset& read, const GradeData::ImageAsset& write, bool isCleared) {
    sampleRead = read;
    sampleWrite = write;
    const GameType type = kakuninMode ? kakuninMode->gameType() : GameType::None;
    if (type == GameType::KanjiKakunin) {
        gameObject()->SetActive(read != nullptr);
        if (read) View::ShowAsset(textImage, read, "", "sentence");
    } else if (type == GameType::YomiGana) {
        gameObject()->SetActive(write != nullptr);
        if (write) View::ShowAsset(textImage, write, "", "sentence");
        Show(wrongAnim, false);
        Show(wrongImg, false);
        Show(correctAnim, false);
        Show(correctImg, isCleared);
    } else {
        gameObject()->SetActive(false);
    }
}

void KakuninTextGroup::SetYomigana(const std::string& yomi, bool isCleared) {
    const bool reading = kakuninMode && kakuninMode->gameType() == GameType::YomiGana;
    if (!reading || yomi.empty()) {
        if (yomiGroup) yomiGroup->SetActive(false);
        return;
    }
    const std::u32string characters = Utf8::Decode(yomi);
    _yomi = characters;
    _wrongBoxes.assign(characters.size(), false);
    _wrongTries = 0;
    _showsReading = false;
    for (Engine::UI::Text* text : yomiTexts)
        if (text) text->color = UI::Palette::TEXT;
    if (characters.size() > boxAnswers.size()) {
        Engine::Log::Warning("The reading \"{0}\" has {1} characters; only {2} boxes are shown", yomi, characters.size(),
                             boxAnswers.size());
    }
    for (size_t i = 0; i < boxAnswers.size(); ++i) {
        if (boxAnswers[i]) boxAnswers[i]->gameObject()->SetActive(i < characters.size());
        if (i < yomiTexts.size() && yomiTexts[i]) {
            yomiTexts[i]->text = i < characters.size() ? Utf8::Encode(characters[i]) : std::string();
            yomiTexts[i]->gameObject()->SetActive(isCleared && i < characters.size());
        }
    }
    if (yomiGroup) yomiGroup->SetActive(true);
    Show(correctImg, isCleared);
    ShowHints();
}

bool KakuninTextGroup::IsWritten(int yomiId) const {
    return yomiId >= 0 && yomiId < static_cast<int>(yomiTexts.size()) && yomiTexts[yomiId] &&
           yomiTexts[yomiId]->gameObject()->activeSelf();
}

void KakuninTextGroup::CheckActive(int yomiId) {
    for (int i = 0; i < static_cast<int>(boxAnswers.size()); ++i) {
        if (!boxAnswers[i]) continue;
        const bool wrong = i < static_cast<int>(_wrongBoxes.size()) && _wrongBoxes[static_cast<size_t>(i)];
        boxAnswers[i]->color = wrong ? wrongColor : i == yomiId && !IsWritten(i) ? activeColor : idleColor;
    }
}

void KakuninTextGroup::SetActiveYomi(int yomiId, const std::string& text) {
    if (yomiId < 0 || yomiId >= static_cast<int>(yomiTexts.size()) || !yomiTexts[yomiId]) return;
    const std::u32string characters = Utf8::Decode(text);
    if (characters.size() > 1) {
        Engine::Log::Warning("Warning, passed string has length more than one. Will take only the first index...");
    }
    if (_showsReading) EraseAllYomi();
    yomiTexts[yomiId]->text = characters.empty() ? std::string() : Utf8::Encode(characters.front());
    yomiTexts[yomiId]->gameObject()->SetActive(true);
    ShowHints();
}

void KakuninTextGroup::EraseYomi(int yomiId) {
    if (yomiId >= 0 && yomiId < static_cast<int>(yomiTexts.size()) && yomiTexts[yomiId]) {
        yomiTexts[yomiId]->text.clear();
        yomiTexts[yomiId]->gameObject()->SetActive(false);
    }
    std::fill(_wrongBoxes.begin(), _wrongBoxes.end(), false);
    HideMarks();
    ShowHints();
}

void KakuninTextGroup::EraseAllYomi() {
    _showsReading = false;
    for (Engine::UI::Text* text : yomiTexts) {
        if (!text) continue;
        text->text.clear();
        text->color = UI::Palette::TEXT;
        text->gameObject()->SetActive(false);
    }
    std::fill(_wrongBoxes.begin(), _wrongBoxes.end(), false);
    HideMarks();
    ShowHints();
}

void KakuninTextGroup::ShowReading() {
    for (size_t i = 0; i < yomiTexts.size(); ++i) {
        if (!yomiTexts[i]) continue;
        yomiTexts[i]->text = i < _yomi.size() ? Utf8::Encode(_yomi[i]) : std::string();
        yomiTexts[i]->color = UI::Palette::RIGHT;
        yomiTexts[i]->gameObject()->SetActive(i < _yomi.size());
    }
    _showsReading = true;
    ShowHints();
}

void KakuninTextGroup::AnimateScore(bool isCorrect) {
    if (View::ResultMark* mark = isCorrect ? correctAnim : wrongAnim) mark->Play();
    _animateCode = isCorrect ? 1 : 0;
    if (!isCorrect) {
        for (size_t i = 0; i < _wrongBoxes.size() && i < yomiTexts.size(); ++i)
            _wrongBoxes[i] = !yomiTexts[i] || yomiTexts[i]->text != Utf8::Encode(_yomi[i]);
    }
    if (parentGroup && !_isSubscribed) {
        _isSubscribed = true;
        _animationToken = parentGroup->OnDoneAnimating += [this] { SetAnswerImage(); };
    }
}

void KakuninTextGroup::SetAnswerImage() {
    if (parentGroup && _isSubscribed) parentGroup->OnDoneAnimating -= _animationToken;
    _isSubscribed = false;
    if (_animateCode == 1) {
        Show(correctAnim, false);
        Show(correctImg, true);
    } else if (_animateCode == 0) {
        Show(wrongAnim, false);
        ++_wrongTries;
        if (kakuninMode && kakuninMode->showsReadingAfterWrong()) ShowReading();
        else EraseAllYomi();
    }
    _animateCode = -1;
}

}  // namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame
