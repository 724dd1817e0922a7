#include "app/menu/LessonItem.h"

#include <algorithm>
#include <chrono>

#include "app/menu/GridButton.h"
#include "app/menu/TabLook.h"
#include "app/menu/TabPanel.h"
#include "app/progress/Kanji.h"
#include "app/progress/Lesson.h"
#include "app/progress/PlayDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/LocalDate.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"

namespace Tarvesk::Omblen::Stelvane::UI {

using Managers::PlayDataManager;

GridButton* LessonItem::Slot(int i) const {
    const int half = totalGridItem / 2;
    Engine::GameObject* column = i < half ? rightGridItemParent : leftGridItemParent;
    const int row = i < half ? i : i % half;
    if (!column || row >= static_cast<int>(column->childCount())) return nullptr;
    return column->GetChild(static_cast<size_t>(row))->GetComponent<GridButton>();
}

void LessonItem::Init(TabPanel* parent, int parentIdx, int idx, std::string name, GradeProgress::Lesson* lesson,
                      GameType kind, std::vector<const GradeData::LessonDrillData*> data) {
    Store(parent, parentIdx, idx, std::move(name), lesson, kind);
    _datas = std::move(data);
    if (titleText) titleText->text = TabLook::LessonTitle(index);

    gridButtons.assign(lesson ? lesson->kanjis.size() : 0, nullptr);
    const int shown = lesson ? static_cast<int>(std::min(_datas.size(), lesson->kanjis.size())) : 0;
    _rowsShown = std::min(shown, totalGridItem / 2);
    for (int i = 0; i < totalGridItem; ++i) {
        GridButton* slot = Slot(i);
        if (!slot) continue;
        const bool used = i < shown;
        slot->gameObject()->SetActive(used);
        if (!used) continue;
        if (i < static_cast<int>(gridButtons.size())) gridButtons[static_cast<size_t>(i)] = slot;
        slot->Init(parentIndex, index, i, *_datas[static_cast<size_t>(i)], lesson->kanjis[static_cast<size_t>(i)], kind);
        if (slot->OnGridSelected.IsEmpty()) slot->OnGridSelected += [this](GridButton&) { OnGridSelected(); };
    }
    if (clearedIcon) clearedIcon->SetActive(PlayDataManager::instance()->IsLessonClear(parentIndex, index));
    SubscribeReenable();
    ShowDate();
}

float LessonItem::Height(float itemHeight) const {
    return itemHeight - static_cast<float>(totalGridItem / 2 - _rowsShown) * rowStep;
}

void LessonItem::OnGridSelected() {
    if (_parent) _parent->SetActiveAllButtons(false);
    OnTabSelected.Raise(*this);
    if (!_lesson) return;
    _lesson->SetDate(PlayDataManager::instance()->currentGradeId(), parentIndex, index, Engine::LocalToday());
    ShowDate();
}

void LessonItem::UpdateStatusData() {
    Engine::Log::Info("Updating status of {0}", tabName);
    PlayDataManager* playData = PlayDataManager::instance();
    bool allCleared = true;
    for (size_t i = 0; i < gridButtons.size(); ++i) {
        GridButton* button = gridButtons[i];
        if (!button) continue;
        if (const GradeProgress::Kanji* kanji = playData->GetKanjiAt(static_cast<int>(GameType::Renshuu), index, static_cast<int>(i))) {
            button->SetStatus(kanji->isCleared, kanji->isPinned, kanji->totalClear);
        }
        allCleared = allCleared && button->isCleared;
    }
    if (clearedIcon) clearedIcon->SetActive(allCleared && !gridButtons.empty());
    ShowDate();
}

void LessonItem::SetActiveAllButtons(bool isActive) {
    for (GridButton* button : gridButtons) {
        if (button) button->SetInteractable(isActive);
    }
}

void LessonItem::ShowDate() {
    if (!_lesson) return;
    _lesson->LoadDate(Managers::PlayDataManager::instance()->currentGradeId(), parentIndex, index);
    const auto [dayText, monthText] = TabLook::DateTexts(_lesson->date, _lesson->month);
    if (day) day->text = dayText;
    if (month) month->text = monthText;
    if (dateSeparator) dateSeparator->SetActive(!dayText.empty());
}

}  // namespace Tarvesk::Omblen::Stelvane::UI
