#pragma once
// The grade page's view: open when the home scene starts; it slides up and away when a content
// is opened (cubic in) and back down when the child returns from the lesson tabs (cubic out),
// staying active off-screen.
#include "app/menu/ViewParent.h"

namespace Tarvesk::Omblen::Stelvane::UI {

class GradeSelectViewManager : public ViewParent {
protected:
    void Start() override;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
