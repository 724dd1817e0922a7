#include "tests/engine/ui/UiFixture.h"

#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/render/Color32.h"
#include "engine/log/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageSequence.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UITweens.h"

using namespace Engine;
using namespace Engine::UI;
using namespace UiColors;

namespace {

Engine::Image Solid(Color32 c) {
    return Engine::Image(4, 4, c);
}

}  // namespace

using UiCaptureTest = UiFixture;

// Reads the frame at the end of the frame, as the app's screen capture component does.
class FrameReader : public Component {
public:
    std::optional<Engine::Image> picture;
    int64_t takenAt = 0;
    void Take(bool nextFrame) { StartTask(Read(nextFrame)); }

private:
    Task Read(bool nextFrame) {
        if (nextFrame) co_await NextFrame();
        co_await WaitEndOfFrame();
        picture = Renderer::instance()->ReadFrame();
        takenAt = Time::frameCount;
    }
};

TEST_F(UiCaptureTest, FrameReadAtTheEndOfTheFrameHoldsWhatWasDrawnInIt) {
    FrameReader* reader = nullptr;
    UI::Image* box = nullptr;
    Build("Capture", [&] {
        reader = GameObject::Create("Capture")->AddComponent<FrameReader>();
        box = Box("Red", {100, 200, 300, 100}, Color{1, 0, 0, 1});
    });
    reader->Take(false);
    // Changed after the request but before this frame's render stage: the picture shows it.
    box->color = Color{0, 0, 1, 1};
    FrameLoop::StepFrames(1);
    ASSERT_TRUE(reader->picture);
    const Engine::Image& taken = *reader->picture;
    ASSERT_EQ(taken.width(), 1600);
    ASSERT_EQ(taken.height(), 1000);
    EXPECT_EQ(taken.GetPixel(150, 250), BLUE32);
    EXPECT_EQ(taken.GetPixel(150, 350), WHITE32);

    // Cut a region and round-trip it through PNG: the pixels stay at their places.
    Engine::Image region = taken.Crop(50, 150, 500, 500);
    auto decoded = Engine::Image::DecodePng(region.EncodePng(), "region");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->GetPixel(100, 100), BLUE32);
    EXPECT_EQ(decoded->GetPixel(10, 10), WHITE32);
}

TEST_F(UiCaptureTest, CapturedFrameShowsInARawImage) {
    RawImage* raw = nullptr;
    Build("Show", [&] {
        Box("Red", {0, 0, 800, 1000}, Color{1, 0, 0, 1});
        raw = Rect("Raw", {800, 0, 800, 1000})->AddComponent<RawImage>();
        raw->uvRect = {0.0f, 0.0f, 0.5f, 1.0f};  // the left half of the screen
    });
    raw->texture = Texture::FromImage(*renderer.ReadFrame(), "capture");
    ASSERT_TRUE(raw->texture);
    FrameLoop::StepFrames(1);
    EXPECT_EQ(Frame().GetPixel(1200, 500), RED32);
}

TEST_F(UiCaptureTest, UiTweensFadeFillAndColourWithTheirEase) {
    UI::Image* bar = nullptr;
    CanvasGroup* group = nullptr;
    Build("Tweens", [&] {
        bar = Box("Bar", {0, 0, 100, 10}, Color::White());
        bar->type = ImageType::Filled;
        bar->fillAmount = 0.0f;
        group = bar->gameObject()->AddComponent<CanvasGroup>();
    });
    UITweens::Fill(*bar, 1.0f, 1.0f).SetEase(Ease::Linear);
    UITweens::Fade(*group, 0.0f, 1.0f).SetEase(Ease::InCubic);
    UITweens::ColorTo(*bar, Color{0, 0, 0, 1}, 0.5f);
    UITweens::Fade(*bar, 0.5f, 0.5f);
    FrameLoop::AdvanceSeconds(0.5);
    EXPECT_NEAR(bar->fillAmount, 0.5f, 0.03f);
    EXPECT_NEAR(group->alpha, 1.0f - 0.125f, 0.03f);
    FrameLoop::AdvanceSeconds(0.6);
    EXPECT_FLOAT_EQ(bar->fillAmount, 1.0f);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_FLOAT_EQ(bar->color.r, 0.0f);
    EXPECT_FLOAT_EQ(bar->color.a, 0.5f);
    // Killing by component stops its tweens.
    UITweens::Fill(*bar, 0.0f, 1.0f);
    FrameLoop::StepFrames(2);
    Tweens::Kill(bar);
    const float stopped = bar->fillAmount;
    FrameLoop::AdvanceSeconds(0.5);
    EXPECT_FLOAT_EQ(bar->fillAmount, stopped);
}

TEST_F(UiCaptureTest, AnimatorPlaysItsClipOnTheTriggerAndHoldsTheLastFrame) {
    Animator* animator = nullptr;
    RawImage* raw = nullptr;
    Build("Animated", [&] {
        GameObject* object = Rect("Mark", {0, 0, 200, 200});
        raw = object->AddComponent<RawImage>();
        animator = object->AddComponent<Animator>();
        std::vector<Engine::Image> frames{Solid(RED32), Solid(BLUE32), Solid({0, 255, 0, 255})};
        animator->clips.push_back({"Hanamaru", "play", std::make_shared<ImageSequence>(frames, 6.0f)});
    });
    EXPECT_FLOAT_EQ(animator->GetClipLength("Hanamaru"), 0.5f);
    ASSERT_TRUE(raw->texture);
    EXPECT_EQ(raw->texture->GetPixel(0, 0), RED32);  // the opening frame before any trigger
    EXPECT_FALSE(animator->isPlaying());

    std::vector<std::string> finished;
    animator->OnClipFinished += [&](std::string clip) { finished.push_back(clip); };
    animator->SetTrigger("play");
    EXPECT_TRUE(animator->isPlaying());
    FrameLoop::AdvanceSeconds(0.2);
    EXPECT_EQ(raw->texture->GetPixel(0, 0), BLUE32);
    FrameLoop::AdvanceSeconds(0.4);
    EXPECT_FALSE(animator->isPlaying());
    EXPECT_EQ(finished, std::vector<std::string>{"Hanamaru"});
    EXPECT_EQ(raw->texture->GetPixel(0, 0), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(Frame().GetPixel(100, 100), (Color32{0, 255, 0, 255}));

    LogCapture log;
    animator->SetTrigger("jump");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "jump"));
    EXPECT_FLOAT_EQ(animator->GetClipLength("missing"), 0.0f);
}
