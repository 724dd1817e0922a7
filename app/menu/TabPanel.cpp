#include "app/menu/TabPanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/content/LessonDrillData.h"
#include "app/menu/LabelPanel.h"
#include "app/menu/MultitabManager.h"
#include "app/menu/TabItem.h"
#include "app/progress/Constant.h"
#include "app/progress/Content.h"
#include "app/progress/Grade.h"
#include "app/progress/PlayDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "app/progress/Lesson.h"

namespace Tarvesk::Omblen::Stelvane::UI {

using Managers::PlayDataManager;

namespace {

constexpr int LESSON_KANJI = GradeProgress::Lesson::KANJI_PER_LESSON;
// Content ids above this one are tests, whose records are re-read before they are shown.
constexpr int LAST_DRILL_CONTENT = 2;

// Puts `object` with its top-left corner at `topLeft` below the top-left of its parent.
void PlaceTopLeft(Engine::GameObject& object, Engine::Vector2 topLeft, Engine::Vector2 size) {
    auto& t = object.transform();
    t.anchorMin = t.anchorMax = {0.0f, 1.0f};
    t.pivot = {0.0f, 1.0f};
    t.anchoredPosition = {topLeft.x, -topLeft.y};
    t.sizeDelta = size;
    t.localScale = {1.0f, 1.0f};
}

}  // namespace

std::vector<const GradeData::LessonDrillData*> TabPanel::GetSubDataOfIndex(int startIndex, int totalIndex) const {
    std::vector<const GradeData::LessonDrillData*> records;
    if (!_datas || startIndex < 0) return records;
    const int count = static_cast<int>(_datas->size());
    const int end = std::min(count, startIndex + totalIndex);
    for (int i = startIndex; i < end; ++i) records.push_back(&(*_datas)[static_cast<size_t>(i)]);
    return records;
}

TabItem* TabPanel::MakeItem(const Engine::ObjectTemplates::Factory& factory, const std::string& name) {
    if (!factory) {
        Engine::Log::Error("The panel \"{0}\" has no template for its items", gameObject()->name());
        return nullptr;
    }
    Engine::GameObject* parent = contentParent ? contentParent : gameObject();
    Engine::GameObject* object = Engine::GameObject::Instantiate([&] { return factory(parent); });
    TabItem* item = object ? object->GetComponent<TabItem>() : nullptr;
    if (!item) {
        Engine::Log::Error("The template of \"{0}\" made no tab item", name);
        if (object) Engine::Object::Destroy(object);
        return nullptr;
    }
    object->SetName(name);
    tabItems.push_back(item);
    return item;
}

void TabPanel::Init(MultitabManager*, GradeProgress::Content* content, const std::vector<GradeData::LessonDrillData>* data,
                    int idx, int itemCount) {
    index = idx;
    totalItem = itemCount;
    _datas = data;
    _content = content;
    if (!_labelPanel && labelClone) {
        Engine::GameObject* parent = contentParent ? contentParent : gameObject();
        Engine::GameObject* label = Engine::GameObject::Instantiate([&] { return labelClone(parent); });
        if (label) {
            label->SetName(fmt::format("Label Panel {0}", index + 1));
            label->SetAsFirstSibling();
            _labelPanel = label->GetComponent<LabelPanel>();
        }
    }
    if (_labelPanel) _labelPanel->Init(index, Utilities::Constant::GetMenuTitle(PlayDataManager::instance()->currentGradeId(), index));

    GradeProgress::Grade* grade = PlayDataManager::instance()->currentGrades();
    for (int i = 0; i < totalItem; ++i) {
        GradeProgress::Lesson* lesson =
            content && i < static_cast<int>(content->lessons.size()) ? &content->lessons[static_cast<size_t>(i)] : nullptr;
        TabItem* item = i < static_cast<int>(tabItems.size()) ? tabItems[static_cast<size_t>(i)] : nullptr;
        switch (type) {
            case GameType::Renshuu:
            case GameType::KanjiKakunin:
            case GameType::YomiGana:
                if (!item) item = MakeItem(type == GameType::Renshuu ? panelRenshuuItemClone : panelKakuninItemClone,
                                           fmt::format("Tab item {0}", i + 1));
                if (!item) return;
                item->Init(this, index, i, fmt::format("Panel {0} - {1}", index + 1, i + 1), lesson, type,
                           GetSubDataOfIndex(i * LESSON_KANJI, LESSON_KANJI));
                break;
            case GameType::Test:
            case GameType::Tsuika: {
                const size_t kind = type == GameType::Test ? 0 : 1;
                const int tests = grade && kind < grade->examContents.size() ? static_cast<int>(grade->examContents[kind].exams.size()) : 0;
                if (i >= tests) {
                    Engine::Log::Warning("Index is out of bound....");
                    continue;
                }
                if (!item) item = MakeItem(panelTestItemClone, fmt::format("Test item {0}", i + 1));
                if (!item) return;
                item->Init(this, index, i, fmt::format("Exam Panel {0}", i + 1), lesson, type, {});
                break;
            }
            default:
                Engine::Log::Warning("Invalid panel type.\nType: {0}", GameTypeName(type));
                return;
        }
        item->gameObject()->SetActive(true);
        if (item->OnTabSelected.IsEmpty()) item->OnTabSelected += [this](TabItem& tab) { SetCurrentTab(tab); };
    }
    PlaceItems();
}

void TabPanel::PlaceItems() {
    const float top = padding * 0.5f;
    if (_labelPanel) {
        const float width = transform().rect().width - 2.0f * padding;
        PlaceTopLeft(*_labelPanel->gameObject(), {padding, top}, {width, labelHeight});
    }
    const float itemsTop = top + labelHeight + spacing.y;
    const int perRow = std::max(1, columns);
    for (size_t i = 0; i < tabItems.size(); ++i) {
        const int column = static_cast<int>(i) % perRow;
        const int row = static_cast<int>(i) / perRow;
        PlaceTopLeft(*tabItems[i]->gameObject(), {padding + column * (itemSize.x + spacing.x), itemsTop + row * (itemSize.y + spacing.y)},
                     {itemSize.x, tabItems[i]->Height(itemSize.y)});
    }
    const int rows = (static_cast<int>(tabItems.size()) + perRow - 1) / perRow;
    auto& t = transform();
    t.anchorMin = {0.0f, 1.0f};
    t.anchorMax = {1.0f, 1.0f};
    t.pivot = {0.5f, 1.0f};
    t.sizeDelta.y = itemsTop + rows * (itemSize.y + spacing.y) - spacing.y + padding;
}

void TabPanel::ReinitExamDataOfTests() const {
    PlayDataManager* playData = PlayDataManager::instance();
    if (playData->currentContentId() > LAST_DRILL_CONTENT) playData->ReinitExamData(playData->currentGradeId());
}

void TabPanel::UpdateStats() {
    ReinitExamDataOfTests();
    if (_currentTab) {
        _currentTab->UpdateStatusData();
    } else {
        for (TabItem* item : tabItems) item->UpdateStatusData();
    }
    _currentTab = nullptr;
}

void TabPanel::UpdateStats(int tabId) {
    ReinitExamDataOfTests();
    if (tabId >= 0 && tabId < static_cast<int>(tabItems.size())) tabItems[static_cast<size_t>(tabId)]->UpdateStatusData();
}

void TabPanel::SetActiveAllButtons(bool isActive) {
    Engine::Log::Info("=====Set all buttons====\nName: {0}", gameObject()->name());
    for (TabItem* item : tabItems) item->SetActiveAllButtons(isActive);
}

void TabPanel::SetCurrentTab(TabItem& tab) {
    _currentTab = &tab;
    OnContentSelected.Raise(*this);
}

}  // namespace Tarvesk::Omblen::Stelvane::UI
