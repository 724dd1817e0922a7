#pragma once
// The parents' page of the home scene: what the child has done, for a grown-up, reached from the
// grade page through the parental gate. Five views, one shown at a time: the last week and the
// last month (minutes played and kanji cleared a day), each lesson (clears and test scores), the
// weakest kanji (the child's last writing beside the model, a button into its practice drill) and
// one kanji's writings over time. Every opening reads the figures again from the stored progress
// (ParentsFiguresReader) and draws the plots with ParentsCharts; the page only shows.
//
// Opening and closing raise the two events; the main page follows them with its phase (InParents
// while open) and closes the page on the back key.
#include <functional>
#include <vector>

#include "app/parents/ParentsFigures.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
class RawImage;
class Text;
}  // namespace Engine::UI

namespace Tarvesk::Omblen::Stelvane::Parents {

class ParentsPage : public Engine::Component {
public:
    enum class View { Week = 0, Month = 1, Lessons = 2, Weakest = 3, Writing = 4 };
    static constexpr int VIEWS = 5;

    struct WeakRow {
        Engine::GameObject* root = nullptr;
        Engine::UI::Text* model = nullptr;
        Engine::UI::RawImage* writing = nullptr;
        Engine::UI::Text* wrong = nullptr;
        Engine::UI::Button* practice = nullptr;
        Engine::UI::Button* history = nullptr;
    };
    struct WritingSlot {
        Engine::UI::RawImage* picture = nullptr;
        Engine::UI::Text* caption = nullptr;
    };
    // The five passes of the practice drill, then the kanji check's last writing.
    static constexpr int WRITING_SLOTS = 6;

    // Set in the layout.
    Engine::GameObject* page = nullptr;
    Engine::UI::Button* closeButton = nullptr;
    std::vector<Engine::UI::Button*> viewTabs;
    std::vector<Engine::GameObject*> views;
    // The pictures the plots are drawn into, at their rectangle's size; the lessons' one grows
    // with the lessons (it is the content of a scroll view).
    Engine::UI::RawImage* weekChart = nullptr;
    Engine::UI::RawImage* monthChart = nullptr;
    Engine::UI::RawImage* lessonsChart = nullptr;
    Engine::UI::Text* weekSummary = nullptr;
    Engine::UI::Text* monthSummary = nullptr;
    std::vector<WeakRow> weakRows;
    Engine::UI::Text* weakNote = nullptr;
    Engine::UI::Text* writingTitle = nullptr;
    Engine::UI::Text* writingModel = nullptr;
    Engine::UI::Text* writingNote = nullptr;
    std::vector<WritingSlot> writingSlots;
    Engine::UI::Button* previousKanji = nullptr;
    Engine::UI::Button* nextKanji = nullptr;
    // Writes the printable report into the data directory (ParentsReport) and says how it went.
    Engine::UI::Button* reportButton = nullptr;
    Engine::UI::Text* reportStatus = nullptr;
    // Opens the practice drill of a kanji (lesson, kanji in it); the page is closed first.
    std::function<void(int lesson, int kanji)> openDrill;

    Engine::Event<> OnOpened;
    Engine::Event<> OnClosed;

    void Open();
    void Close();
    bool isOpen() const;
    void ShowView(View view);
    View shownView() const { return _view; }
    // The writings view of a kanji (lesson, kanji in it).
    void ShowWritings(int lesson, int kanji);
    // What the report button does: the report in the data directory; false (said on the page)
    // when it was not written.
    bool WriteReport();
    const ParentsFigures& figures() const { return _figures; }

    // The height the lessons' plot takes for `lessons` lessons, two to a row.
    static float LessonsHeight(int lessons);
    static constexpr float LESSON_ROW_HEIGHT = 200.0f;

protected:
    void Start() override;

private:
    void Refresh();
    void FillWeakest();
    void StepKanji(int by);

    ParentsFigures _figures;
    View _view = View::Week;
    int _writingLesson = 0;
    int _writingKanji = 0;
};

}  // namespace Tarvesk::Omblen::Stelvane::Parents
