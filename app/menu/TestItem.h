#pragma once
// A test card of the two test tabs: the test's number, the medal of its best score, the last
// finished attempts (date and score) and, while an attempt is under way, how far it got. A tap
// starts the test through GameSelectManager's launch path.
#include <memory>
#include <vector>

#include "app/menu/TabItem.h"

namespace Engine::UI {
class Button;
class Image;
struct Sprite;
}  // namespace Engine::UI

namespace Tarvesk::Omblen::Stelvane::GradeProgress {
class Exam;
}

namespace Tarvesk::Omblen::Stelvane::UI {

class ScoreInfoView;

class TestItem : public TabItem {
public:
    // Set in the layout.
    Engine::UI::Image* medalImage = nullptr;
    Engine::UI::Button* button = nullptr;
    std::vector<ScoreInfoView*> scoreInfoViews;
    Engine::UI::Image* progressIcon = nullptr;
    // The pictures of a test with 1–19 of its 20 problems answered.
    std::vector<std::shared_ptr<Engine::UI::Sprite>> progressSprites;
    // The four medals, lowest first (none, bronze, silver, gold).
    std::vector<std::shared_ptr<Engine::UI::Sprite>> medals;

    void Init(TabPanel* parent, int parentIdx, int idx, std::string name, GradeProgress::Lesson* lesson, GameType kind,
              std::vector<const GradeData::LessonDrillData*> data) override;
    void UpdateStatusData() override { InitExamData(); }
    void SetActiveAllButtons(bool isActive) override;
    void InitExamData();

protected:
    void Start() override;

private:
    void OnClicked();
    GradeProgress::Exam* _exam = nullptr;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
