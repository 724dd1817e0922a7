#include "app/menu/TabItem.h"

#include "app/menu/GameSelectManager.h"
#include "app/progress/PlayDataManager.h"
#include "engine/core/Singleton.h"

namespace Tarvesk::Omblen::Stelvane::UI {

void TabItem::Store(TabPanel* parent, int parentIdx, int idx, std::string name, GradeProgress::Lesson* lesson, GameType kind) {
    _parent = parent;
    parentIndex = parentIdx;
    index = idx;
    tabName = std::move(name);
    _lesson = lesson;
    _type = kind;
}

void TabItem::SubscribeReenable() {
    GameSelectManager* main = Engine::Singleton<GameSelectManager>::Get();
    if (!main || _subscribed) return;
    _subscribed = true;
    auto reenable = [this] {
        if (Managers::PlayDataManager::instance()->currentContentId() == parentIndex) SetActiveAllButtons(true);
    };
    _backToken = main->OnBackToMenu.Subscribe(reenable);
    _droppedToken = main->OnLaunchDropped.Subscribe(reenable);
}

void TabItem::OnDestroy() {
    if (!_subscribed) return;
    if (GameSelectManager* main = Engine::Singleton<GameSelectManager>::Get()) {
        main->OnBackToMenu.Unsubscribe(_backToken);
        main->OnLaunchDropped.Unsubscribe(_droppedToken);
    }
}

}  // namespace Tarvesk::Omblen::Stelvane::UI
