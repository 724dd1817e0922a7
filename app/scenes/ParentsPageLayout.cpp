/*
 * Builds the learning record for parents: a root carrying the ParentsPage component, below it a
 * page with title, tabs and report button, and view cards stacked in one shared rectangle. Each
 * view builder creates its widgets, stores pointers to the changing ones in ParentsPage and
 * appends its card to the views list. The texts, charts and pictures themselves are filled in
 * outside this layout. The entry point then wires the flow: the parents button asks the gate, the
 * gate's answer opens the page, and the page's events inform the home scene's manager.
 */
#include "app/scenes/ParentsPageLayout.h"

#include <fmt/format.h>

#include <array>

#include "app/menu/GameSelectManager.h"
#include "app/parents/ParentalGate.h"
#include "app/parents/ParentsPage.h"
#include "app/scenes/LayoutHelpers.h"
#include "app/ui/Blocks.h"
#include "app/ui/Palette.h"
#include "app/ui/RoundButton.h"
#include "app/ui/TitleStrip.h"
#include "engine/core/CanvasSpace.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace Tarvesk::Omblen::Stelvane::Scenes {

using Engine::GameObject;
using Engine::Rect;
using Parents::ParentsPage;
using UI::Palette;

namespace {

// The views measure their contents down from this height, so changing it moves their upper parts.
// Its top edge is at 24 + 740 = 764, which leaves 20 below the tabs at 784.
constexpr Rect VIEW_RECT{40.0f, 24.0f, 1520.0f, 740.0f};
constexpr float TAB_Y = 784.0f;
constexpr float TAB_WIDTH = 236.0f;
constexpr float TAB_GAP = 16.0f;
constexpr float TAB_HEIGHT = 84.0f;
// The order must match the order in which the view builders append to the views list, as a tab and
// its view share only their index.
constexpr std::array<const char*, ParentsPage::VIEWS> TAB_LABELS{"1週間", "1か月", "レッスンごと", "にがてな 漢字", "書いた 字"};
constexpr float WEAK_ROW_WIDTH = 728.0f;
constexpr float WEAK_ROW_HEIGHT = 132.0f;
constexpr float WRITING_SIZE = 200.0f;

Engine::UI::Text* Words(const std::string& name, Rect rect, const std::string& text, int size, GameObject* parent,
                        Engine::TextAnchor alignment = Engine::TextAnchor::MiddleLeft, Engine::Color color = Palette::TEXT) {
    Engine::UI::Text* label = AddLabel(name, rect, text, size, parent, alignment);
    label->color = color;
    return label;
}

// The picture starts without a texture and ignores touches, so it does not block what lies under
// it.
Engine::UI::RawImage* Picture(const std::string& name, Rect rect, GameObject* parent) {
    auto* raw = PlaceRect(name, rect, parent)->AddComponent<Engine::UI::RawImage>();
    raw->raycastTarget = false;
    return raw;
}

// A view of the page: a card filling the view's rectangle.
GameObject* View(const std::string& name, GameObject* page) { return UI::AddPanel(name, VIEW_RECT, page)->gameObject(); }

// Serves both the week and the month; the flag picks the object names and the ParentsPage fields
// that receive the widgets. The chart ends at 20 + 630 = 650, below the summary line, which starts
// at 664.
void BuildDaysView(ParentsPage& parents, GameObject* page, bool week) {
    GameObject* view = View(week ? "Week View" : "Month View", page);
    Engine::UI::Text* summary = Words(week ? "Week Summary" : "Month Summary", {32.0f, VIEW_RECT.height - 76.0f, 1456.0f, 56.0f}, "", 32, view);
    Engine::UI::RawImage* chart = Picture(week ? "Week Chart" : "Month Chart", {24.0f, 20.0f, 1472.0f, VIEW_RECT.height - 110.0f}, view);
    (week ? parents.weekSummary : parents.monthSummary) = summary;
    (week ? parents.weekChart : parents.monthChart) = chart;
    parents.views.push_back(view);
}

void BuildLessonsView(ParentsPage& parents, GameObject* page) {
    GameObject* view = View("Lessons View", page);
    const Rect window{16.0f, 16.0f, VIEW_RECT.width - 32.0f, VIEW_RECT.height - 32.0f};
    Engine::UI::Image* viewport = AddPicture("Lessons Scroll", window, Engine::Color::Clear(), view);
    // The mask clips the chart to the window, since its content may be taller than the card.
    viewport->gameObject()->AddComponent<Engine::UI::RectMask2D>();
    auto* scroll = viewport->gameObject()->AddComponent<Engine::UI::ScrollView>();
    scroll->movementType = Engine::UI::ScrollView::MovementType::Clamped;
    GameObject* content = GameObject::Create("Lessons Chart", viewport->gameObject());
    auto& t = content->transform();
    // Anchor and pivot sit at the top centre, so when the chart is given its full height it grows
    // downwards and the first lesson stays at the top. One row's height is only the starting size.
    t.anchorMin = t.anchorMax = t.pivot = {0.5f, 1.0f};
    t.sizeDelta = {window.width, ParentsPage::LESSON_ROW_HEIGHT};
    auto* raw = content->AddComponent<Engine::UI::RawImage>();
    raw->raycastTarget = false;
    scroll->content = content;
    parents.lessonsChart = raw;
    parents.views.push_back(view);
}

void BuildWeakestView(ParentsPage& parents, GameObject* page) {
    GameObject* view = View("Weakest View", page);
    Words("Weakest Title", {32.0f, VIEW_RECT.height - 64.0f, 1456.0f, 48.0f}, "にがてな 漢字（左：お手本　右：さいごに 書いた 字）", 28, view);
    for (int i = 0; i < Parents::ParentsFigures::WEAKEST; ++i) {
        // Five rows fill the left column before the right one begins. For i = 7 the column is 1
        // and the row 2, so x = 24 + 744 = 768 and y = 740 - 80 - 132 - 272 = 256.
        const float x = 24.0f + static_cast<float>(i / 5) * (WEAK_ROW_WIDTH + 16.0f);
        const float y = VIEW_RECT.height - 80.0f - WEAK_ROW_HEIGHT - static_cast<float>(i % 5) * (WEAK_ROW_HEIGHT + 4.0f);
        GameObject* row = PlaceRect(fmt::format("Weak Row {0}", i + 1), {x, y, WEAK_ROW_WIDTH, WEAK_ROW_HEIGHT}, view);
        ParentsPage::WeakRow weak;
        weak.root = row;
        UI::AddPracticePaper("Model Paper", {0.0f, 4.0f, 124.0f, 124.0f}, row);
        weak.model = Words("Model", {0.0f, 4.0f, 124.0f, 124.0f}, "", 92, row, Engine::TextAnchor::MiddleCenter);
        UI::AddPracticePaper("Writing Paper", {136.0f, 4.0f, 124.0f, 124.0f}, row);
        weak.writing = Picture("Writing", {138.0f, 6.0f, 120.0f, 120.0f}, row);
        weak.wrong = Words("Wrong", {272.0f, 10.0f, 184.0f, 112.0f}, "", 26, row);
        weak.practice = UI::AddRoundButton(fmt::format("Practice Button {0}", i + 1), {456.0f, 70.0f, 264.0f, 58.0f}, "練習ドリルへ", Palette::Content(0), row, 26);
        weak.history = UI::AddRoundButton(fmt::format("History Button {0}", i + 1), {456.0f, 4.0f, 264.0f, 58.0f}, "うつりかわり", Palette::SLATE, row, 26);
        // The row is stored only after its pointers are set, because the list keeps a copy and
        // later changes to the local one would be lost.
        parents.weakRows.push_back(weak);
    }
    // The note lies over the same area as the rows, and this layout hides neither; which of them
    // shows has to be decided when the view is filled.
    parents.weakNote = Words("Weakest Note", {0.0f, 0.0f, VIEW_RECT.width, VIEW_RECT.height - 80.0f}, "まちがえた 漢字は まだ ありません", 34, view,
                             Engine::TextAnchor::MiddleCenter, Palette::TEXT_SOFT);
    parents.views.push_back(view);
}

void BuildWritingView(ParentsPage& parents, GameObject* page) {
    GameObject* view = View("Writing View", page);
    parents.writingTitle = Words("Writing Title", {140.0f, VIEW_RECT.height - 90.0f, 1240.0f, 64.0f}, "", 34, view, Engine::TextAnchor::MiddleCenter);
    parents.previousKanji = UI::AddArtButton("Previous Kanji", {32.0f, VIEW_RECT.height - 110.0f, 96.0f, 96.0f}, UI::ButtonArt::Previous, view);
    parents.nextKanji = UI::AddArtButton("Next Kanji", {VIEW_RECT.width - 128.0f, VIEW_RECT.height - 110.0f, 96.0f, 96.0f}, UI::ButtonArt::Next, view);
    // The model, then the five passes of the practice drill and the check's writing, in a row.
    const float step = WRITING_SIZE + 12.0f;
    // Centres seven cells, taking off the gap after the last one: 7 * 212 - 12 = 1472, so left =
    // (1520 - 1472) / 2 = 24. The 7 is the model plus the writing slots and has to follow
    // WRITING_SLOTS if that changes.
    const float left = (VIEW_RECT.width - 7.0f * step + 12.0f) / 2.0f;
    const float y = 300.0f;
    UI::AddPracticePaper("Model Paper", {left, y, WRITING_SIZE, WRITING_SIZE}, view);
    parents.writingModel = Words("Writing Model", {left, y, WRITING_SIZE, WRITING_SIZE}, "", 150, view, Engine::TextAnchor::MiddleCenter);
    Words("Model Caption", {left, y - 90.0f, WRITING_SIZE, 80.0f}, "お手本", 26, view, Engine::TextAnchor::UpperCenter, Palette::TEXT_SOFT);
    for (int slot = 0; slot < ParentsPage::WRITING_SLOTS; ++slot) {
        // Cell 0 belongs to the model, so slot 0 starts one step further right, at 24 + 212 = 236.
        const float x = left + static_cast<float>(slot + 1) * step;
        UI::AddPracticePaper(fmt::format("Writing Paper {0}", slot + 1), {x, y, WRITING_SIZE, WRITING_SIZE}, view);
        ParentsPage::WritingSlot writing;
        // The picture is inset by 2 on each side, so the edge of the paper stays visible around
        // it.
        writing.picture = Picture(fmt::format("Writing {0}", slot + 1), {x + 2.0f, y + 2.0f, WRITING_SIZE - 4.0f, WRITING_SIZE - 4.0f}, view);
        writing.caption = Words(fmt::format("Writing Caption {0}", slot + 1), {x, y - 90.0f, WRITING_SIZE, 80.0f}, "", 26, view,
                                Engine::TextAnchor::UpperCenter, Palette::TEXT_SOFT);
        parents.writingSlots.push_back(writing);
    }
    parents.writingNote = Words("Writing Note", {0.0f, 60.0f, VIEW_RECT.width, 100.0f}, "この 漢字は まだ 書いて いません", 32, view,
                                Engine::TextAnchor::MiddleCenter, Palette::TEXT_SOFT);
    parents.views.push_back(view);
}

}  // namespace

// The gate is taken by reference and kept by the button's click handler, so it must live as long
// as the button can be tapped. The manager may be null; the page then opens and closes without
// informing the home scene.
void BuildParentsPage(GameObject* canvas, Engine::UI::Button* parentsButton, Parents::ParentalGate& gate, UI::GameSelectManager* main) {
    GameObject* root = FillParent("Parents", canvas);
    auto* parents = root->AddComponent<Parents::ParentsPage>();
    GameObject* page = FillParent("Parents Page", root);
    AddPicture("Paper", Engine::CanvasSpace::ReferenceRect(), Palette::PAPER, page);
    UI::TitleStrip::Add("Title Strip", {160.0f, 888.0f}, 900.0f, "保護者の方へ：学習の 記録", Palette::SLATE, page);
    parents->reportStatus = Words("Report Status", {1080.0f, 888.0f, 480.0f, 80.0f}, "", 24, page, Engine::TextAnchor::MiddleLeft, Palette::TEXT_SOFT);
    parents->closeButton = UI::AddArtButton("Parents Close Button", {40.0f, 880.0f, 96.0f, 96.0f}, UI::ButtonArt::Close, page);
    // ParentsPage sits on the root and shows or hides this child, so its own object stays active
    // while the page is hidden.
    parents->page = page;
    for (int i = 0; i < ParentsPage::VIEWS; ++i)
        parents->viewTabs.push_back(UI::AddRoundButton(fmt::format("Parents Tab {0}", i + 1),
                                                       {40.0f + static_cast<float>(i) * (TAB_WIDTH + TAB_GAP), TAB_Y, TAB_WIDTH, TAB_HEIGHT},
                                                       TAB_LABELS[static_cast<size_t>(i)], Palette::SLATE, page, 30));
    // The sixth button of the row writes the printable report.
    parents->reportButton = UI::AddRoundButton("Report Button", {40.0f + ParentsPage::VIEWS * (TAB_WIDTH + TAB_GAP), TAB_Y, TAB_WIDTH, TAB_HEIGHT},
                                               "PDFで 保存", Palette::Content(1), page, 30);
    // These calls fix the index of each view: week 0, month 1, lessons 2, weakest 3, writing 4.
    // Reordering them without the tab labels would put the wrong view behind a tab.
    BuildDaysView(*parents, page, true);
    BuildDaysView(*parents, page, false);
    BuildLessonsView(*parents, page);
    BuildWeakestView(*parents, page);
    BuildWritingView(*parents, page);
    page->SetActive(false);
    // A kanji's drill opens as a tap in the practice tab would open it.
    parents->openDrill = [main](int lesson, int kanji) {
        if (!main) return;
        // The practice content is opened first, so the game is launched from within it.
        main->OpenContent(0);
        main->LaunchGame(GameType::Renshuu, lesson, kanji);
    };

    parentsButton->onClick += [parents, &gate, main] {
        // The tap counts only while the home scene is in its main phase, so the gate cannot come
        // up over another open page. Without a manager there is no phase to check.
        if (main && main->phase != UI::MainPagePhase::Mainpage) return;
        // The page opens only from the gate's first callback; the second is empty, so that outcome
        // leaves everything as it was.
        gate.Ask([parents] { parents->Open(); }, [] {});
    };
    parents->OnOpened += [main, parents] {
        if (!main) return;
        // The manager gets its means of closing the page before it is told that the page is open,
        // so it can use it as soon as its state changes.
        main->closeParentsPage = [parents] { parents->Close(); };
        main->OnParentsPageTriggered(true);
    };
    parents->OnClosed += [main] {
        if (main) main->OnParentsPageTriggered(false);
    };
}

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
