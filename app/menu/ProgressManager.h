#pragma once
// The grade page's progress: one ProgressButton per content (practice drill, kanji check, reading
// check, test 1, test 2) with the content's share done, refreshed on every return to the home
// scene (OnBackToMenu). Progress comes from the progress tree: Content.GetProgress for the three
// drills, ExamContent.GetProgress for the two tests.
#include <vector>

#include "app/menu/ProgressAssetData.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/EventToken.h"

namespace Tarvesk::Omblen::Stelvane::GradeProgress {
class Grade;
}

namespace Tarvesk::Omblen::Stelvane::UI {

class MultitabManager;
class ProgressButton;

class ProgressManager : public Engine::Component {
public:
    // Set in the layout.
    MultitabManager* multitabManager = nullptr;
    std::vector<ProgressButton*> progressButtons;
    // The character's pictures by grade id.
    std::vector<ProgressAssetData> progressDatas;
    // The contents' colours by content id.
    std::vector<Engine::Color> tabColors;

    void UpdateStatus();
    // The share done of content `content` of the grade (0 when it has none).
    static float ProgressOf(const GradeProgress::Grade& grade, int content);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Init();
    const ProgressAssetData* Asset() const;

    GradeProgress::Grade* _grade = nullptr;
    Engine::EventToken _backToken;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
