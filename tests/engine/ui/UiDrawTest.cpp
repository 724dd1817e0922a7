#include "tests/engine/ui/UiFixture.h"

#include "engine/render/Color32.h"
#include "engine/render/Texture.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/TrailRenderer.h"

using namespace Engine;
using namespace Engine::UI;
using namespace UiColors;

namespace {

int InkedColumns(const Engine::Image& frame, int x0, int x1, int y0, int y1) {
    int columns = 0;
    for (int x = x0; x < x1; ++x) {
        for (int y = y0; y < y1; ++y) {
            if (frame.GetPixel(x, y).r < 128) {
                ++columns;
                break;
            }
        }
    }
    return columns;
}

}  // namespace

using UiDrawTest = UiFixture;

TEST_F(UiDrawTest, ChildrenDrawOverParentsAndLaterSiblingsOverEarlier) {
    Build("Order", [] {
        GameObject* back = Box("Back", {0, 0, 800, 500}, RED)->gameObject();
        Box("Child", {100, 100, 200, 200}, BLUE, back);
        Box("Sibling", {700, 400, 200, 200}, Color{0, 1, 0, 1});
    });
    Engine::Image frame = Frame();
    EXPECT_EQ(frame.GetPixel(50, 50), RED32);
    EXPECT_EQ(frame.GetPixel(150, 150), BLUE32);
    EXPECT_EQ(frame.GetPixel(750, 450), (Color32{0, 255, 0, 255}));  // over the red parent
    EXPECT_EQ(frame.GetPixel(1000, 800), WHITE32);                    // the canvas behind
}

TEST_F(UiDrawTest, CanvasGroupAlphaMultipliesDownTheHierarchyAndHidesAtZero) {
    CanvasGroup* group = nullptr;
    Build("Alpha", [&] {
        GameObject* panel = Rect("Panel", {0, 0, 400, 400});
        group = panel->AddComponent<CanvasGroup>();
        group->alpha = 0.5f;
        Box("Inner", {0, 0, 200, 200}, Color{0, 0, 0, 1}, panel);
        Box("Faint", {200, 0, 200, 200}, Color{0, 0, 0, 0.5f}, panel);
    });
    Engine::Image frame = Frame();
    EXPECT_NEAR(frame.GetPixel(100, 100).r, 128, 2);  // black at half over white
    EXPECT_NEAR(frame.GetPixel(300, 100).r, 191, 2);  // a quarter
    group->alpha = 0.0f;
    FrameLoop::StepFrames(1);
    EXPECT_EQ(Frame().GetPixel(100, 100), WHITE32);
}

TEST_F(UiDrawTest, InactiveObjectsAndScenesWithTheirCameraOffAreNotDrawn) {
    GameObject* hidden = nullptr;
    UI::Camera* camera = nullptr;
    Build("Hidden", [&] {
        camera = GameObject::Create("Main Camera")->AddComponent<UI::Camera>();
        hidden = Box("Red", {0, 0, 100, 100}, RED)->gameObject();
        Box("Blue", {200, 0, 100, 100}, BLUE);
    });
    EXPECT_EQ(Frame().GetPixel(50, 50), RED32);
    hidden->SetActive(false);
    FrameLoop::StepFrames(1);
    EXPECT_EQ(Frame().GetPixel(50, 50), WHITE32);
    EXPECT_EQ(Frame().GetPixel(250, 50), BLUE32);
    camera->SetEnabled(false);
    FrameLoop::StepFrames(1);
    EXPECT_EQ(Frame().GetPixel(250, 50), WHITE32);
}

TEST_F(UiDrawTest, FillAmountAndPreserveAspect) {
    Build("Fill", [] {
        UI::Image* bar = Box("Bar", {0, 0, 400, 50}, RED);
        bar->type = ImageType::Filled;
        bar->fillAmount = 0.25f;
        UI::Image* fromTop = Box("Top", {500, 0, 50, 400}, BLUE);
        fromTop->type = ImageType::Filled;
        fromTop->fillMethod = FillMethod::Vertical;
        fromTop->fillOrigin = 1;
        fromTop->fillAmount = 0.5f;
        // A 2:1 picture in a square keeps its shape, centred.
        UI::Image* picture = Box("Picture", {800, 0, 400, 400}, Color::White());
        picture->SetTexture(Texture::FromImage(Engine::Image(20, 10, RED32), "wide"));
        picture->preserveAspect = true;
    });
    Engine::Image frame = Frame();
    EXPECT_EQ(frame.GetPixel(90, 25), RED32);
    EXPECT_EQ(frame.GetPixel(110, 25), WHITE32);
    EXPECT_EQ(frame.GetPixel(525, 350), BLUE32);
    EXPECT_EQ(frame.GetPixel(525, 150), WHITE32);
    EXPECT_EQ(frame.GetPixel(1000, 200), RED32);
    EXPECT_EQ(frame.GetPixel(1000, 50), WHITE32);   // letterbox band below the picture
    EXPECT_EQ(frame.GetPixel(1000, 350), WHITE32);  // and above
}

TEST_F(UiDrawTest, RawImageShowsItsUvRect) {
    Build("Raw", [] {
        Engine::Image picture(2, 1);
        picture.SetPixel(0, 0, RED32);
        picture.SetPixel(1, 0, BLUE32);
        auto* raw = Rect("Raw", {0, 0, 200, 100})->AddComponent<RawImage>();
        raw->texture = Texture::FromImage(picture, "two");
        raw->uvRect = {0.5f, 0.0f, 0.5f, 1.0f};  // the right half only
    });
    Engine::Image frame = Frame();
    EXPECT_EQ(frame.GetPixel(20, 50), BLUE32);
    EXPECT_EQ(frame.GetPixel(180, 50), BLUE32);
}

TEST_F(UiDrawTest, RectMaskCutsChildren) {
    Build("Mask", [] {
        GameObject* window = Rect("Window", {100, 100, 100, 100});
        window->AddComponent<RectMask2D>();
        Box("Big", {-100, -100, 400, 400}, RED, window);
    });
    Engine::Image frame = Frame();
    EXPECT_EQ(frame.GetPixel(150, 150), RED32);
    EXPECT_EQ(frame.GetPixel(50, 150), WHITE32);
    EXPECT_EQ(frame.GetPixel(250, 250), WHITE32);
}

TEST_F(UiDrawTest, TextIsAlignedInItsRectangleAndDrawnInItsColour) {
    UI::Text* text = nullptr;
    Build("Text", [&] {
        text = Rect("Label", {0, 500, 1600, 100})->AddComponent<UI::Text>();
        text->text = "漢字";
        text->fontSize = 80;
        text->color = Color::Black();
        text->alignment = TextAnchor::MiddleRight;
    });
    Engine::Image frame = Frame();
    EXPECT_GT(InkedColumns(frame, 1400, 1600, 500, 600), 60);
    EXPECT_EQ(InkedColumns(frame, 0, 1400, 500, 600), 0);

    text->alignment = TextAnchor::MiddleLeft;
    text->text = "85<size=40>点</size>";
    FrameLoop::StepFrames(1);
    frame = Frame();
    EXPECT_EQ(InkedColumns(frame, 300, 1600, 500, 600), 0);
    const int inked = InkedColumns(frame, 0, 300, 500, 600);
    // "85" at 80 px is about 80 wide and 点 at 40 px about 40.
    EXPECT_GT(inked, 90);
    EXPECT_LT(inked, 130);
}

TEST_F(UiDrawTest, TextWrapsAtTheRectangleWidth) {
    UI::Text* text = nullptr;
    Build("Wrap", [&] {
        text = Rect("Label", {0, 0, 170, 400})->AddComponent<UI::Text>();
        text->text = "かんじのれんしゅう";
        text->fontSize = 40;
    });
    EXPECT_LE(text->preferredWidth(), 170);
    EXPECT_GT(text->preferredHeight(), 100);
    text->wrap = false;
    EXPECT_GT(text->preferredWidth(), 300);
}

TEST_F(UiDrawTest, TrailLeavesInkWhereItsObjectWentWhileEmitting) {
    UI::TrailRenderer* trail = nullptr;
    Build("Trail", [&] {
        GameObject* pen = Rect("Pen", {100, 100, 0, 0});
        trail = pen->AddComponent<UI::TrailRenderer>();
        trail->color = Color::Black();
        trail->width = 10.0f;
    });
    trail->emitting = true;
    for (float x = 100; x <= 500; x += 100) {
        trail->transform().anchoredPosition = {x, 100};
        FrameLoop::StepFrames(1);
    }
    trail->emitting = false;
    trail->transform().anchoredPosition = {500, 600};
    FrameLoop::StepFrames(1);
    EXPECT_EQ(trail->positionCount(), 5);
    Engine::Image frame = Frame();
    EXPECT_EQ(frame.GetPixel(300, 100), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(frame.GetPixel(300, 120), WHITE32);
    EXPECT_EQ(frame.GetPixel(500, 300), WHITE32);  // no ink once emission stopped
    trail->Clear();
    FrameLoop::StepFrames(1);
    EXPECT_EQ(Frame().GetPixel(300, 100), WHITE32);
}

TEST_F(UiDrawTest, TurnedMaskCutsChildrenAlongItsEdgesForDrawingAndHits) {
    GameObject* sheet = nullptr;
    Build("Masked", [&] {
        // A square mask turned 45° about its centre: a diamond around (400, 400).
        GameObject* mask = Rect("Fold", {300, 300, 200, 200});
        mask->transform().pivot = {0.5f, 0.5f};
        mask->transform().anchoredPosition = {400, 400};
        mask->transform().localRotation = 45.0f;
        mask->AddComponent<UI::Mask>();
        sheet = Box("Sheet", {-500, -500, 1200, 1200}, RED, mask)->gameObject();
        sheet->transform().localRotation = -45.0f;  // upright again on the canvas
    });
    Engine::Image frame = Frame();
    EXPECT_EQ(frame.GetPixel(400, 400), RED32);
    EXPECT_EQ(frame.GetPixel(400, 530), RED32);    // inside the diamond's top point (≈ 541)
    EXPECT_EQ(frame.GetPixel(490, 490), WHITE32);  // inside the unturned square, outside the diamond
    EXPECT_EQ(frame.GetPixel(320, 320), WHITE32);
    EXPECT_EQ(EventSystem::RaycastObject({400, 530}), sheet);
    EXPECT_EQ(EventSystem::RaycastObject({490, 490}), nullptr);
}

namespace {

// A graphic that counts how often it is drawn.
class CountedGraphic : public Graphic {
public:
    int draws = 0;
    void Draw(Renderer&, float) override { ++draws; }
};

}  // namespace

TEST_F(UiDrawTest, NothingUnderAnOpaqueFillOverTheWholeScreenIsDrawn) {
    struct Case {
        const char* name;
        Engine::Rect cover;
        float alpha;
        float groupAlpha;
        bool withPicture;
        bool clipped;
        bool hides;
    };
    const Case cases[] = {
        {"opaque over the screen", {-10, -10, 1620, 1020}, 1.0f, 1.0f, false, false, true},
        {"exactly the screen", {0, 0, 1600, 1000}, 1.0f, 1.0f, false, false, true},
        {"translucent", {0, 0, 1600, 1000}, 0.99f, 1.0f, false, false, false},
        {"in a faded group", {0, 0, 1600, 1000}, 1.0f, 0.5f, false, false, false},
        {"short of the screen", {0, 1, 1600, 999}, 1.0f, 1.0f, false, false, false},
        {"a picture", {0, 0, 1600, 1000}, 1.0f, 1.0f, true, false, false},
        {"clipped", {0, 0, 1600, 1000}, 1.0f, 1.0f, false, true, false},
    };
    for (const Case& c : cases) {
        CountedGraphic* under = nullptr;
        CountedGraphic* over = nullptr;
        Build(c.name, [&] {
            under = Rect("Under", {100, 100, 200, 200})->AddComponent<CountedGraphic>();
            GameObject* holder = Rect("Holder", {0, 0, 1600, 1000});
            holder->AddComponent<CanvasGroup>()->alpha = c.groupAlpha;
            if (c.clipped) holder->AddComponent<RectMask2D>();
            Engine::UI::Image* cover = Box("Cover", {c.cover.x, c.cover.y, c.cover.width, c.cover.height}, Color{0, 0, 1, c.alpha}, holder);
            if (c.withPicture) cover->SetTexture(Texture::FromImage(Engine::Image(4, 4, Color32{0, 0, 255, 255}), "cover"));
            over = Rect("Over", {100, 100, 200, 200})->AddComponent<CountedGraphic>();
        });
        EXPECT_EQ(under->draws == 0, c.hides) << c.name;
        EXPECT_GE(over->draws, 1) << c.name;
    }
}

TEST_F(UiDrawTest, AFrameThatWouldDrawWhatTheScreenShowsIsLeftOutAndAnyChangeIsDrawn) {
    Engine::UI::Image* box = nullptr;
    RawImage* picture = nullptr;
    Text* label = nullptr;
    Build("Still", [&] {
        box = Box("Box", {0, 0, 200, 200}, RED);
        picture = Rect("Picture", {400, 0, 100, 100})->AddComponent<RawImage>();
        picture->texture = Texture::FromImage(Engine::Image(2, 2, BLUE32), "picture");
        label = Rect("Label", {800, 0, 400, 100})->AddComponent<Text>();
        label->text = "a";
        label->fontSize = 60;
        label->color = Color{0, 0, 0, 1};
    });
    auto drawsNextFrame = [&] {
        const uint64_t before = renderer.framesBegun();
        FrameLoop::StepFrames(1);
        return renderer.framesBegun() != before;
    };
    FrameLoop::StepFrames(1);
    EXPECT_FALSE(drawsNextFrame()) << "nothing changed";

    box->color = BLUE;
    EXPECT_TRUE(drawsNextFrame()) << "a colour";
    EXPECT_EQ(Frame().GetPixel(100, 100), BLUE32);
    box->transform().anchoredPosition = {10, 0};
    EXPECT_TRUE(drawsNextFrame()) << "a move";
    picture->texture->SetPixel(0, 0, RED32);
    picture->texture->Apply();
    EXPECT_TRUE(drawsNextFrame()) << "a picture's pixels";
    label->text = "b";
    EXPECT_TRUE(drawsNextFrame()) << "a text";
    box->gameObject()->SetActive(false);
    EXPECT_TRUE(drawsNextFrame()) << "an object hidden";
    EXPECT_EQ(Frame().GetPixel(100, 100), WHITE32);
    EXPECT_FALSE(drawsNextFrame());

    // A frame drawn past the UI (another user of the renderer) is drawn over by the next one.
    renderer.BeginFrame(Color{0, 0, 0, 1});
    renderer.Present();
    EXPECT_TRUE(drawsNextFrame()) << "a frame begun elsewhere";
    EXPECT_EQ(Frame().GetPixel(100, 100), WHITE32);
}
