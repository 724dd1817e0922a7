#pragma once
// The main page's view (the lesson tabs under the grade page). It never slides: the grade page
// moves over it. Closing it puts the main page's phase back to Mainpage.
#include "app/menu/ViewParent.h"

namespace Tarvesk::Omblen::Stelvane::UI {

class GameSelectManager;

class GameSelectViewManager : public ViewParent {
public:
    // Set in the layout; the registered one when not set.
    GameSelectManager* manager = nullptr;

    void ToggleView(bool isActive) override;

protected:
    void Start() override;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
