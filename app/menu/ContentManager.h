#pragma once
// The one persistent object that knows the current grade and hands out the grade's picture sets,
// tab colours and test medals. When it first starts it runs the app's start-up: the play-data
// manager's Init, then InitGrades. The title scene's grade buttons raise onGradeSelected.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/menu/GradePanelData.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Sprite.h"

namespace Tarvesk::Omblen::Stelvane::GradeProgress {
class Grade;
}

namespace Tarvesk::Omblen::Stelvane::UI {

class ContentManager : public Engine::Component {
public:
    static constexpr std::string_view TEMPLATE_NAME = "Content Manager";
    static constexpr std::string_view INVALID_NAME = "Invalid Name";
    // The lowest score of each medal above the lowest: bronze, silver, gold.
    static constexpr float MEDAL_THRESHOLDS[3] = {80.0f, 90.0f, 100.0f};

    // Set on the object (the template fills them).
    TabColor tabColor = TabColor::Default();
    GradePanelDictionary panelDictionary;
    std::vector<std::shared_ptr<Engine::UI::Sprite>> headerSprites;
    // Four medals, lowest first.
    std::vector<std::shared_ptr<Engine::UI::Sprite>> medals;
    std::vector<float> scorethresholds;

    Engine::Event<int> onGradeSelected;

    // The manager; created from its template (with a warning) when none exists.
    static ContentManager* instance();
    // The template holds the shipped pictures (medals, tab labels, header, top bar) for every grade.
    static void RegisterTemplate();

    int currentGradeId() const;
    // Grade id = id; content, lesson and kanji ids 0.
    void ChangeCurrentSelectedGrade(int id);
    std::string GetCurrentGradeName() const;
    GradeProgress::Grade* GetCurrentGradeObject() const;
    // The current grade's tab label pictures; empty (logged) for a grade id outside 0–5.
    std::vector<LabelPanelData> GetPanelData() const;
    // Index −1 means the current grade.
    std::shared_ptr<Engine::UI::Sprite> GetTopbar(int index) const;
    std::shared_ptr<Engine::UI::Sprite> GetTopbarIcon(int index) const;
    std::shared_ptr<Engine::UI::Sprite> GetTobBarBackground(int index) const;
    // Grade 1 → second … grade 5 → sixth; grade 0 and anything else → first.
    const std::vector<Engine::Color>& GetCurrentTabColor() const;
    // The tab colour of the play-data manager's current content (white, logged, when it has none).
    Engine::Color GetCurrentContentColor() const;
    // ≥ 100 gold (medals[3]), ≥ 90 silver, ≥ 80 bronze, else medals[0].
    std::shared_ptr<Engine::UI::Sprite> GetMedal(float score) const;
    static int MedalIndex(float score);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    int GradeFor(int index) const { return index == -1 ? currentGradeId() : index; }
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
