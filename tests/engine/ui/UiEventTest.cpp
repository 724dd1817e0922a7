#include "tests/engine/ui/UiFixture.h"

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"

using namespace Engine;
using namespace Engine::UI;
using Kind = InputEvent::Kind;

namespace {

// Records the pointer events it gets, as a writing surface would.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IDragHandler,
                 public IPointerExitHandler {
public:
    std::vector<std::string> events;
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnDrag(PointerEventData& e) override { events.push_back("drag " + std::to_string(int(e.delta.x))); }
    void OnPointerExit(PointerEventData&) override { events.push_back("exit"); }
};

GameObject* Panel(const std::string& name, Engine::Rect rect, GameObject* parent = nullptr) {
    GameObject* object = UiFixture::Rect(name, rect, parent);
    object->AddComponent<UI::Image>();
    return object;
}

}  // namespace

using UiEventTest = UiFixture;

TEST_F(UiEventTest, HitTestingFindsTheFrontMostTargetAndHonoursBlocking) {
    GameObject* back = nullptr;
    GameObject* front = nullptr;
    CanvasGroup* group = nullptr;
    Build("Hits", [&] {
        back = Panel("Back", {0, 0, 400, 400});
        front = Panel("Front", {100, 100, 100, 100});
        GameObject* label = Panel("Label", {100, 100, 100, 100});
        label->GetComponent<UI::Image>()->raycastTarget = false;
        group = front->AddComponent<CanvasGroup>();
    });
    EXPECT_EQ(EventSystem::RaycastObject({150, 150}), front);
    EXPECT_EQ(EventSystem::RaycastObject({50, 50}), back);
    EXPECT_EQ(EventSystem::RaycastObject({500, 500}), nullptr);

    group->blocksRaycasts = false;
    EXPECT_EQ(EventSystem::RaycastObject({150, 150}), back);
    group->blocksRaycasts = true;
    front->SetActive(false);
    EXPECT_EQ(EventSystem::RaycastObject({150, 150}), back);
    // A transparent picture still takes the pointer (input blockers are made so).
    front->SetActive(true);
    front->GetComponent<UI::Image>()->color.a = 0.0f;
    EXPECT_EQ(EventSystem::RaycastObject({150, 150}), front);
}

TEST_F(UiEventTest, RotatedObjectsAreHitInsideTheirTurnedRectangle) {
    GameObject* bar = nullptr;
    Build("Rotated", [&] {
        bar = Panel("Bar", {800, 500, 400, 40});
        bar->transform().localRotation = 90.0f;  // about its bottom-left pivot: it now points up
    });
    EXPECT_EQ(EventSystem::RaycastObject({785, 800}), bar);
    EXPECT_EQ(EventSystem::RaycastObject({1000, 520}), nullptr);
}

TEST_F(UiEventTest, ButtonClicksOnlyWhenLiftedOverItAndInteractable) {
    Button* button = nullptr;
    CanvasGroup* group = nullptr;
    int clicks = 0;
    Build("Buttons", [&] {
        GameObject* panel = Rect("Panel", {0, 0, 1600, 1000});
        group = panel->AddComponent<CanvasGroup>();
        GameObject* object = Panel("OK", {100, 100, 200, 100}, panel);
        button = object->AddComponent<Button>();
        button->onClick += [&] { ++clicks; };
    });
    Mouse(Kind::MouseDown, {150, 150});
    EXPECT_TRUE(button->isPressed());
    EXPECT_NE(button->GetComponent<UI::Image>()->drawColor(1).r, 1.0f);  // tinted while pressed
    Mouse(Kind::MouseUp, {150, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->GetComponent<UI::Image>()->drawColor(1).r, 1.0f);

    // Pressed, then slid off before lifting: no click.
    Mouse(Kind::MouseDown, {150, 150});
    Mouse(Kind::MouseMove, {600, 600});
    EXPECT_FALSE(button->isPressed());
    Mouse(Kind::MouseUp, {600, 600});
    EXPECT_EQ(clicks, 1);

    button->interactable = false;
    Mouse(Kind::MouseDown, {150, 150});
    Mouse(Kind::MouseUp, {150, 150});
    EXPECT_EQ(clicks, 1);

    button->interactable = true;
    group->interactable = false;
    Mouse(Kind::MouseDown, {150, 150});
    Mouse(Kind::MouseUp, {150, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_LT(button->GetComponent<UI::Image>()->drawColor(1).a, 1.0f);  // disabled look

    group->interactable = true;
    FrameLoop::StepFrames(1);
    Mouse(Kind::MouseDown, {150, 150});
    Mouse(Kind::MouseUp, {150, 150});
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiEventTest, SurfaceGetsDownDragExitAndUpInOrder) {
    Recorder* recorder = nullptr;
    Build("Surface", [&] {
        GameObject* surface = Panel("Surface", {0, 0, 500, 500});
        recorder = surface->AddComponent<Recorder>();
        Panel("Inner", {100, 100, 100, 100}, surface);  // a child: the surface still handles it
    });
    Mouse(Kind::MouseDown, {150, 150});
    Mouse(Kind::MouseMove, {160, 150});
    Mouse(Kind::MouseMove, {400, 150});  // from the child to the surface: no exit
    Mouse(Kind::MouseMove, {700, 150});  // off the surface
    Mouse(Kind::MouseUp, {700, 150});
    EXPECT_EQ(recorder->events,
              (std::vector<std::string>{"down", "drag 10", "drag 240", "exit", "drag 300", "up"}));

    // On lifting over the surface the exit follows the up.
    recorder->events.clear();
    Mouse(Kind::MouseDown, {150, 150});
    Mouse(Kind::MouseUp, {150, 150});
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"down", "up", "exit"}));
}

TEST_F(UiEventTest, FingersDriveTheSamePointer) {
    Recorder* recorder = nullptr;
    Build("Touch", [&] { recorder = Panel("Surface", {0, 0, 500, 500})->AddComponent<Recorder>(); });
    Input::Inject({Kind::FingerDown, 3, {100, 100}});
    Input::Inject({Kind::FingerDown, 4, {900, 900}});  // a second finger is no second pointer
    FrameLoop::StepFrames(1);
    EXPECT_EQ(Input::touchCount(), 2);
    Input::Inject({Kind::FingerUp, 3, {100, 100}});
    FrameLoop::StepFrames(1);
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"down", "up", "exit"}));
}

TEST_F(UiEventTest, ObjectsOfAHiddenSceneAreNotHit) {
    UI::Camera* camera = nullptr;
    GameObject* panel = nullptr;
    Build("Home", [&] {
        camera = GameObject::Create("Main Camera")->AddComponent<UI::Camera>();
        panel = Panel("Panel", {0, 0, 500, 500});
    });
    EXPECT_EQ(EventSystem::RaycastObject({100, 100}), panel);
    camera->SetEnabled(false);
    EXPECT_EQ(EventSystem::RaycastObject({100, 100}), nullptr);
}

TEST_F(UiEventTest, CameraConvertsBetweenScreenAndCanvasThroughTheLetterbox) {
    renderer.Close();
    Engine::RendererOptions options;
    options.headless = true;
    options.width = 800;
    options.height = 800;  // canvas at half size, 150 px bands above and below
    ASSERT_TRUE(renderer.Open(options));
    UI::Camera* camera = nullptr;
    GameObject* panel = nullptr;
    Build("Letterbox", [&] {
        camera = GameObject::Create("Main Camera")->AddComponent<UI::Camera>();
        panel = Panel("Panel", {0, 0, 200, 200});
    });
    const Vector3 world = camera->ScreenToWorldPoint({400, 400, 5});
    EXPECT_FLOAT_EQ(world.x, 800.0f);
    EXPECT_FLOAT_EQ(world.y, 500.0f);
    EXPECT_FLOAT_EQ(world.z, 5.0f);
    const Vector3 screen = camera->WorldToScreenPoint({100, 100, 0});
    EXPECT_FLOAT_EQ(screen.x, 50.0f);
    EXPECT_FLOAT_EQ(screen.y, 200.0f);
    // Hits are found at screen points: (50, 200) is the canvas point (100, 100).
    EXPECT_EQ(EventSystem::RaycastObject({50, 200}), panel);
    EXPECT_EQ(EventSystem::RaycastObject({50, 100}), nullptr);  // in the band below the canvas
}

namespace {

// A list behind its rows: records the drag events it takes.
class DragRecorder : public Component,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    std::vector<std::string> events;
    void OnInitializePotentialDrag(PointerEventData&) override { events.push_back("potential"); }
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(PointerEventData&) override { events.push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
};

}  // namespace

TEST_F(UiEventTest, ADragPastTheThresholdTakesThePressFromTheButtonUnderIt) {
    DragRecorder* list = nullptr;
    Button* button = nullptr;
    int clicks = 0;
    Build("Drag", [&] {
        GameObject* panel = Panel("List", {0, 0, 800, 800});
        list = panel->AddComponent<DragRecorder>();
        button = Panel("Row", {100, 100, 400, 100}, panel)->AddComponent<Button>();
        button->onClick += [&] { ++clicks; };
    });
    // Less than the threshold: drags, but no begin, and the tap still counts.
    Mouse(Kind::MouseDown, {150, 150});
    Mouse(Kind::MouseMove, {150, 150 + DRAG_THRESHOLD - 1});
    EXPECT_TRUE(button->isPressed());
    Mouse(Kind::MouseUp, {150, 150 + DRAG_THRESHOLD - 1});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list->events, (std::vector<std::string>{"potential", "drag"}));

    // Past it, while still over the button: the button is let go and never clicked.
    list->events.clear();
    Mouse(Kind::MouseDown, {150, 150});
    Mouse(Kind::MouseMove, {150, 160});
    EXPECT_FALSE(button->isPressed());
    Mouse(Kind::MouseMove, {150, 170});
    Mouse(Kind::MouseUp, {150, 170});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list->events, (std::vector<std::string>{"potential", "begin", "drag", "drag", "end"}));
}

TEST_F(UiEventTest, ASurfaceThatTakesBothPressAndDragKeepsItsPress) {
    Recorder* surface = nullptr;
    Build("Pad", [&] { surface = Panel("Pad", {0, 0, 500, 500})->AddComponent<Recorder>(); });
    Mouse(Kind::MouseDown, {100, 100});
    Mouse(Kind::MouseMove, {300, 100});
    Mouse(Kind::MouseUp, {300, 100});
    EXPECT_EQ(surface->events, (std::vector<std::string>{"down", "drag 200", "up", "exit"}));
}
