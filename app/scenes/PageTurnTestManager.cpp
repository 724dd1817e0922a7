#include "app/scenes/PageTurnTestManager.h"

#include <algorithm>
#include <string>

#include "app/content/LessonDrillData.h"
#include "app/menu/PageControl.h"
#include "app/menu/TopButtonManager.h"
#include "app/progress/PlayDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarvesk::Omblen::Stelvane::Scenes {

namespace {
constexpr int PAGES = 10;
}

void PageTurnTestManager::Awake() {
    std::vector<GradeData::LessonDrillData>* data = Managers::PlayDataManager::instance()->currentData();
    for (int i = 0; i < PAGES; ++i) {
        const size_t p = static_cast<size_t>(lesson * PAGES + i);
        if (!data || p >= data->size()) break;
        _kanji.push_back((*data)[p].name);
        _readings.push_back((*data)[p].yomiImiDatas.empty() ? std::string() : (*data)[p].yomiImiDatas.front());
    }
    if (_kanji.empty()) Engine::Log::Warning("The page turn test has no kanji of lesson {0} to show", lesson);
    _cleared.assign(_kanji.size(), false);
    for (int page : clearedPages) {
        if (page >= 0 && page < kanjiCount()) _cleared[static_cast<size_t>(page)] = true;
    }
}

void PageTurnTestManager::Start() {
    if (pageControl) {
        pageControl->ToNextPage += [this] { ShowPage(); };
        pageControl->ToPrevPage += [this] { ShowPage(); };
        pageControl->SkipPageTo += [this](int) { ShowPage(); };
    }
    if (topButtons && topButtons->homeButton) {
        topButtons->homeButton->onClick += [] { Engine::SceneManager::UnloadSceneAsync(std::string(SCENE_NAME)); };
    }
    ShowPage();
}

void PageTurnTestManager::Update() {
    // As the games do: the bar's completed marks follow the cleared list every frame.
    if (!topButtons) return;
    for (int i = 0; i < kanjiCount(); ++i) topButtons->CheckCompleteIcon(i, _cleared[static_cast<size_t>(i)]);
}

int PageTurnTestManager::totalClear() const {
    return static_cast<int>(std::count(_cleared.begin(), _cleared.end(), true));
}

bool PageTurnTestManager::currentKanjiClearStatus() const {
    const int page = pageControl ? pageControl->currentIndex : 0;
    return page >= 0 && page < kanjiCount() && _cleared[static_cast<size_t>(page)];
}

void PageTurnTestManager::ShowPage() {
    const int page = pageControl ? pageControl->currentIndex : 0;
    if (page < 0 || page >= kanjiCount()) return;
    if (kanjiText) kanjiText->text = _kanji[static_cast<size_t>(page)];
    if (readingText) readingText->text = _readings[static_cast<size_t>(page)];
    if (pageText) pageText->text = std::to_string(page + 1) + " / " + std::to_string(kanjiCount());
    if (clearedSign) clearedSign->SetActive(_cleared[static_cast<size_t>(page)]);
}

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
