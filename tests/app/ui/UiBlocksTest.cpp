#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "app/ui/ArtKeys.h"
#include "app/ui/ArtLibrary.h"
#include "app/ui/Blocks.h"
#include "app/ui/CharaAnimation.h"
#include "app/ui/Palette.h"
#include "app/ui/RoundButton.h"
#include "app/ui/TitleStrip.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/platform/Runtime.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/Files.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "tests/engine/storage/TempDir.h"

namespace UI = Tarvesk::Omblen::Stelvane::UI;
using Engine::Color32;
using Engine::LogCapture;
using Engine::LogLevel;

namespace {

class UiBlocksTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::FrameLoop::Reset();
        Engine::DataPaths::SetShippedDataPath(_data / "shipped");
        ASSERT_TRUE(Engine::Runtime::Start({.headless = true, .width = 160, .height = 100}));
        UI::ArtLibrary::Clear();
    }
    void TearDown() override {
        UI::ArtLibrary::Clear();
        UI::RoundButton::playButtonSound = nullptr;
        Engine::FrameLoop::Reset();
        Engine::Runtime::Shutdown();
    }
    void ShipPicture(const std::string& key, const Engine::Image& image) {
        ASSERT_TRUE(Engine::Files::WriteAtomic(_data / "shipped" / "resources" / (key + ".png"), image.EncodePng()));
    }
    // The pixel of a sprite's picture at (x, y) from the top-left, as the picture was drawn.
    static Color32 PixelFromTop(const Engine::UI::Sprite& sprite, int x, int y) {
        const Engine::Image* pixels = sprite.texture->pixels();
        return pixels->GetPixel(x, pixels->height() - 1 - y);
    }

    Engine::Testing::TempDir _data;
};

TEST(ArtKeysTest, EveryPictureHasOneKeyAndASize) {
    std::set<std::string> keys;
    for (const UI::ArtItem& item : UI::ArtKeys::All()) {
        EXPECT_TRUE(keys.insert(item.key).second) << item.key << " is listed twice";
        EXPECT_GT(item.width, 0.0f) << item.key;
        EXPECT_GT(item.height, 0.0f) << item.key;
        EXPECT_EQ(item.key.rfind("art/", 0), 0u) << item.key;
    }
    for (const std::string& key : {UI::ArtKeys::CharaRun(3), UI::ArtKeys::LessonFlag(20), UI::ArtKeys::TestProgress(19),
                                   UI::ArtKeys::Medal(3), UI::ArtKeys::Tab(4, false), UI::ArtKeys::Button(UI::ButtonArt::Privacy)})
        EXPECT_TRUE(keys.contains(key)) << key << " is named but not listed";
    EXPECT_EQ(UI::ArtKeys::LessonFlag(0), "art/flags/lesson_01");
    EXPECT_EQ(UI::ArtKeys::Medal(0), "art/medals/none");
}

TEST(ArtKeysTest, AnIndexOutsideItsRangeShowsTheNearestPictureWithAWarning) {
    LogCapture log;
    EXPECT_EQ(UI::ArtKeys::PracticeFlag(7), UI::ArtKeys::PracticeFlag(4));
    EXPECT_EQ(UI::ArtKeys::TestProgress(0), UI::ArtKeys::TestProgress(1));
    EXPECT_EQ(UI::ArtKeys::Medal(-1), UI::ArtKeys::Medal(0));
    EXPECT_EQ(log.Count(LogLevel::Warning, "There is no practice flag picture 7; showing 4"), 1u);
    EXPECT_EQ(log.Count(LogLevel::Warning, "There is no medal picture -1; showing 0"), 1u);
}

TEST(PaletteTest, ContentColoursAndTheirShades) {
    const Engine::Color dark = UI::Palette::ContentDark(2);
    const Engine::Color pale = UI::Palette::ContentPale(2);
    EXPECT_LT(dark.b, UI::Palette::Content(2).b);
    EXPECT_GT(pale.r, 0.85f);
    EXPECT_GT(pale.g, pale.r) << "a pale colour keeps its hue";
    LogCapture log;
    EXPECT_EQ(UI::Palette::Content(5), UI::Palette::TEXT);
    EXPECT_EQ(log.Count(LogLevel::Warning, "There is no content colour for content id 5; using the text colour"), 1u);
}

TEST(PaletteTest, ContrastIsTheRatioOfRelativeLuminances) {
    EXPECT_NEAR(UI::Palette::Contrast(Engine::Color::White(), Engine::Color::Black()), 21.0f, 0.01f);
    EXPECT_NEAR(UI::Palette::Contrast(Engine::Color::Black(), Engine::Color::White()), 21.0f, 0.01f);
    EXPECT_NEAR(UI::Palette::Contrast(UI::HexColor(0x777777), Engine::Color::White()), 4.48f, 0.01f);
    // The first draft's vermilion and green, too light for white text.
    EXPECT_NEAR(UI::Palette::Contrast(UI::HexColor(0xE8663D), Engine::Color::White()), 3.28f, 0.01f);
    EXPECT_NEAR(UI::Palette::Contrast(UI::HexColor(0x3FA34D), Engine::Color::White()), 3.2f, 0.01f);
}

// Every text the child reads stands out from its ground by at least 4.5 : 1.
TEST(PaletteTest, EveryTextIsReadableOnItsGround) {
    using P = UI::Palette;
    for (const Engine::Color fill : P::WHITE_TEXT_FILLS)
        EXPECT_GE(P::Contrast(Engine::Color::White(), fill), P::TEXT_CONTRAST)
            << "white on " << fill.r << ", " << fill.g << ", " << fill.b;
    for (int content = 0; content < P::CONTENT_COUNT; ++content) {
        EXPECT_NE(std::find(P::WHITE_TEXT_FILLS.begin(), P::WHITE_TEXT_FILLS.end(), P::Content(content)),
                  P::WHITE_TEXT_FILLS.end())
            << "content " << content << " carries white text on its buttons and strip";
        for (const Engine::Color ground : {P::PAPER, P::PANEL}) {
            EXPECT_GE(P::Contrast(P::ContentDark(content), ground), P::TEXT_CONTRAST) << "content " << content;
            EXPECT_GE(P::Contrast(P::Content(content), ground), P::BOLD_LARGE_CONTRAST) << "content " << content;
        }
        EXPECT_GE(P::Contrast(P::TEXT, P::ContentPale(content)), P::TEXT_CONTRAST) << "content " << content;
    }
    for (const Engine::Color text : {P::TEXT, P::TEXT_SOFT})
        for (const Engine::Color ground : {P::PAPER, P::PAPER_DEEP, P::PANEL}) EXPECT_GE(P::Contrast(text, ground), P::TEXT_CONTRAST);
    EXPECT_GE(P::Contrast(P::DISABLED_TEXT, P::DISABLED_FACE), P::TEXT_CONTRAST);
}

TEST_F(UiBlocksTest, APictureIsHalvedOnASmallScreenWithoutDarkeningItsEdges) {
    // Left half opaque red, right half clear: the halved left pixel stays pure red, and a block
    // half red, half clear becomes red at half alpha (not a darker red).
    Engine::Image picture(4, 2);
    for (int y = 0; y < 2; ++y) {
        picture.SetPixel(0, y, {255, 0, 0, 255});
        picture.SetPixel(1, y, {255, 0, 0, 255});
        picture.SetPixel(2, y, {255, 0, 0, 255});
    }
    ShipPicture(UI::ArtKeys::Medal(3), picture);
    auto sprite = UI::ArtLibrary::Get(UI::ArtKeys::Medal(3));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture->width(), 2);
    EXPECT_EQ(sprite->texture->height(), 1);
    const Color32 left = PixelFromTop(*sprite, 0, 0);
    const Color32 right = PixelFromTop(*sprite, 1, 0);
    EXPECT_EQ(left.r, 255);
    EXPECT_EQ(left.a, 255);
    EXPECT_EQ(right.r, 255);
    EXPECT_EQ(right.g, 0);
    EXPECT_EQ(right.a, 128);
    EXPECT_EQ(UI::ArtLibrary::Get(UI::ArtKeys::Medal(3)), sprite) << "a picture is loaded once";
}

// Pictures decoded ahead on worker threads are the ones Get gives, halved as a direct load is; a
// key not shipped is still reported once, by Get.
TEST_F(UiBlocksTest, APreloadedPictureIsTheOneGetGives) {
    Engine::Image picture(6, 4, {10, 20, 30, 255});
    picture.SetPixel(0, 3, {200, 0, 0, 255});
    ShipPicture(UI::ArtKeys::Medal(1), picture);
    ShipPicture(UI::ArtKeys::Medal(0), picture);
    LogCapture log;
    UI::ArtLibrary::Preload({UI::ArtKeys::Medal(1), UI::ArtKeys::Medal(2), UI::ArtKeys::Medal(1)});
    auto preloaded = UI::ArtLibrary::Get(UI::ArtKeys::Medal(1));
    auto direct = UI::ArtLibrary::Get(UI::ArtKeys::Medal(0));
    ASSERT_NE(preloaded, nullptr);
    ASSERT_NE(direct, nullptr);
    EXPECT_EQ(preloaded->texture->width(), 3);
    const Engine::Image& a = *preloaded->texture->pixels();
    const Engine::Image& b = *direct->texture->pixels();
    ASSERT_EQ(a.width(), b.width());
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) EXPECT_EQ(a.GetPixel(x, y), b.GetPixel(x, y)) << x << "," << y;
    EXPECT_EQ(UI::ArtLibrary::Get(UI::ArtKeys::Medal(1)), preloaded);
    EXPECT_EQ(UI::ArtLibrary::Get(UI::ArtKeys::Medal(2)), nullptr);
    EXPECT_EQ(UI::ArtLibrary::Get(UI::ArtKeys::Medal(2)), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "The picture \"art/medals/silver\" is not in the shipped data; it is left out"), 1u);
}

TEST_F(UiBlocksTest, AMissingPictureIsReportedOnceAndLeavesAClearGap) {
    LogCapture log;
    Engine::UI::Image* first = UI::AddArt("Medal", {0, 0, 56, 56}, UI::ArtKeys::Medal(2));
    Engine::UI::Image* second = UI::AddArt("Medal 2", {0, 0, 56, 56}, UI::ArtKeys::Medal(2));
    EXPECT_EQ(first->sprite, nullptr);
    EXPECT_EQ(second->color, Engine::Color::Clear());
    EXPECT_EQ(log.Count(LogLevel::Error, "The picture \"art/medals/silver\" is not in the shipped data; it is left out"), 1u);
}

TEST_F(UiBlocksTest, TheRoundButtonSinksWhilePressedAndPlaysItsSoundOnTheClick) {
    std::vector<int> sounds;
    UI::RoundButton::playButtonSound = [&](int n) { sounds.push_back(n); };
    UI::RoundButton* button = UI::AddRoundButton("OK Button", {100, 100, 300, 100}, "できた", UI::Palette::Content(1));
    int clicks = 0;
    button->onClick.Subscribe([&] { ++clicks; });
    auto* face = button->gameObject()->GetComponent<Engine::UI::Image>();
    Engine::GameObject* label = button->gameObject()->children().front();
    const float labelY = label->transform().anchoredPosition.y;
    const auto raised = face->sprite;

    Engine::UI::PointerEventData pointer;
    button->OnPointerDown(pointer);
    Engine::FrameLoop::StepFrames(1);
    EXPECT_EQ(face->sprite, button->sunkSprite);
    EXPECT_FLOAT_EQ(label->transform().anchoredPosition.y, labelY - UI::BUTTON_LIP);
    EXPECT_TRUE(sounds.empty()) << "the sound plays on the click, not on the touch";

    button->OnPointerUp(pointer);
    button->OnPointerClick(pointer);
    Engine::FrameLoop::StepFrames(1);
    EXPECT_EQ(face->sprite, raised);
    EXPECT_FLOAT_EQ(label->transform().anchoredPosition.y, labelY);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sounds, std::vector<int>{1});

    button->clickSound = 0;
    button->OnPointerClick(pointer);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(sounds.size(), 1u) << "a button whose handler plays its own sound stays silent";
    button->interactable = false;
    button->OnPointerClick(pointer);
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiBlocksTest, ThePanelHasItsWarmEdgeRoundCornersAndAWhiteMiddle) {
    Engine::UI::Image* panel = UI::AddPanel("Card", {0, 0, 200, 120});
    ASSERT_NE(panel->sprite, nullptr);
    EXPECT_EQ(PixelFromTop(*panel->sprite, 0, 0).a, 0) << "the corner is cut round";
    const Color32 edge = PixelFromTop(*panel->sprite, 100, 0);
    EXPECT_NEAR(edge.r, 0xE6, 2);
    EXPECT_NEAR(edge.g, 0xDC, 2);
    EXPECT_NEAR(edge.b, 0xC8, 2);
    const Color32 middle = PixelFromTop(*panel->sprite, 100, 60);
    EXPECT_EQ(middle.r, 255);
    EXPECT_EQ(middle.a, 255);
}

// A panel a page builds but never opens costs no pixels; it is drawn when first needed.
TEST_F(UiBlocksTest, AShapeIsDrawnWhenFirstNeeded) {
    // A size no other test uses: shapes are shared by everything of the same size and style.
    Engine::UI::Image* panel = UI::AddPanel("Card", {0, 0, 230, 130});
    ASSERT_NE(panel->sprite, nullptr);
    const Engine::Texture* texture = panel->sprite->texture.get();
    auto footprint = [&] { return texture->Footprint(); };
    EXPECT_EQ(footprint().pixelBytes + footprint().sdlBytes, 0u) << "not drawn before it is shown";
    EXPECT_EQ(texture->width(), 230);
    ASSERT_NE(texture->sdl(), nullptr);
    EXPECT_EQ(footprint().pixelBytes, 230u * 130u * 4u);
    EXPECT_EQ(PixelFromTop(*panel->sprite, 0, 0).a, 0) << "the corner is cut round";
    EXPECT_EQ(PixelFromTop(*panel->sprite, 115, 65).r, 255);
}

TEST_F(UiBlocksTest, ThePracticePaperHasItsDashedCrossThroughTheMiddle) {
    Engine::UI::Image* paper = UI::AddPracticePaper("Writing Area", {0, 0, 420, 420});
    ASSERT_NE(paper->sprite, nullptr);
    const Color32 centre = PixelFromTop(*paper->sprite, 210, 210);
    EXPECT_NEAR(centre.r, 0xE8, 3);
    EXPECT_NEAR(centre.g, 0xB4, 3);
    // Along the vertical arm there are dashes and gaps.
    int dashPixels = 0;
    for (int y = 10; y < 410; ++y) dashPixels += PixelFromTop(*paper->sprite, 210, y).g < 240 ? 1 : 0;
    EXPECT_GT(dashPixels, 150);
    EXPECT_LT(dashPixels, 320);
    EXPECT_EQ(PixelFromTop(*paper->sprite, 100, 100).g, 255) << "the quarters are white";
}

TEST_F(UiBlocksTest, TheTitleStripIsInTheContentColourWithItsPictureAndAWhiteTitle) {
    ShipPicture(UI::ArtKeys::TabLabel(1), Engine::Image(128, 128, Color32{255, 255, 255, 255}));
    UI::TitleStrip* strip = UI::TitleStrip::Add("Title", {24, 800}, 1552, "漢字かくにん", 1);
    EXPECT_EQ(strip->label->text, "漢字かくにん");
    EXPECT_EQ(strip->label->color, Engine::Color::White());
    EXPECT_FLOAT_EQ(strip->transform().sizeDelta.y, UI::TitleStrip::HEIGHT);
    EXPECT_EQ(strip->face->color, UI::Palette::Content(1));
    // The band is white under its tint, so a view colouring the holder gets exactly that colour.
    EXPECT_EQ(PixelFromTop(*strip->face->sprite, 776, 40), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(PixelFromTop(*strip->face->sprite, 0, 0).a, 0) << "the corner is cut round";
    EXPECT_TRUE(strip->icon->gameObject()->activeSelf());
    EXPECT_NE(strip->icon->sprite, nullptr);
    // The title's room starts right of the picture, and its middle is right of the band's.
    const Engine::Rect beside = strip->label->transform().rect();
    EXPECT_GE(strip->label->transform().anchoredPosition.x, strip->icon->transform().anchoredPosition.x + UI::TitleStrip::ICON_SIZE);
    EXPECT_GT(strip->label->transform().anchoredPosition.x + beside.width / 2.0f, 1552.0f / 2.0f);

    // Without a picture the title is centred in the whole band.
    const auto centredInBand = [](UI::TitleStrip* s, float width) {
        const Engine::RectTransform& t = s->label->transform();
        return std::abs(t.anchoredPosition.x + t.rect().width / 2.0f - width / 2.0f) < 0.5f;
    };
    strip->SetContent(3);
    strip->SetTitle("テスト 1");
    EXPECT_EQ(strip->face->color, UI::Palette::Content(3));
    EXPECT_EQ(strip->label->text, "テスト 1");
    EXPECT_FALSE(strip->icon->gameObject()->activeSelf()) << "no picture of test 1 is shipped here";
    EXPECT_TRUE(centredInBand(strip, 1552.0f));
    strip->SetContent(1);
    EXPECT_FALSE(centredInBand(strip, 1552.0f)) << "the picture is back, the title moves beside it";

    UI::TitleStrip* plain = UI::TitleStrip::Add("Settings Title", {160, 888}, 1280, "せってい", UI::Palette::SLATE);
    EXPECT_EQ(plain->face->color, UI::Palette::SLATE);
    EXPECT_FALSE(plain->icon->gameObject()->activeSelf());
    EXPECT_TRUE(centredInBand(plain, 1280.0f));
}

// A button that cannot be pressed shows a paper face with a soft label, not a faded colour.
TEST_F(UiBlocksTest, ADisabledButtonTurnsToPaperWithASoftLabelAndBack) {
    UI::RoundButton* button = UI::AddRoundButton("Practice Button", {100, 100, 280, 96}, "練習へ", UI::Palette::Content(0));
    auto* face = button->gameObject()->GetComponent<Engine::UI::Image>();
    const auto raised = face->sprite;
    Engine::FrameLoop::StepFrames(1);
    EXPECT_EQ(face->sprite, raised);

    button->interactable = false;
    Engine::FrameLoop::StepFrames(1);
    EXPECT_EQ(face->sprite, button->disabledSprite);
    EXPECT_EQ(button->label->drawColor(1.0f), UI::Palette::DISABLED_TEXT);
    const Color32 paper = PixelFromTop(*face->sprite, 140, 40);
    EXPECT_NEAR(paper.r, 0xF3, 2);
    EXPECT_NEAR(paper.g, 0xEB, 2);

    button->interactable = true;
    Engine::FrameLoop::StepFrames(1);
    EXPECT_EQ(face->sprite, raised);
    EXPECT_EQ(button->label->drawColor(1.0f), Engine::Color::White());

    UI::RoundButton* picture = UI::AddPictureButton("Picture Button", {100, 300, 280, 96}, UI::Palette::Content(0));
    ASSERT_NE(picture->label, nullptr);
    picture->interactable = false;
    Engine::FrameLoop::StepFrames(1);
    EXPECT_EQ(picture->label->drawColor(1.0f), UI::Palette::DISABLED_TEXT) << "a picture label greys out as text does";
}

TEST_F(UiBlocksTest, TheRunningChickLoopsAndTheCheerHoldsItsPicture) {
    for (const UI::ArtItem& item : UI::ArtKeys::All())
        if (item.key.find("/chara/") != std::string::npos) ShipPicture(item.key, Engine::Image(8, 8, {255, 210, 70, 255}));
    Engine::UI::Animator* chick = UI::CharaAnimation::Add("Chara", {0, 0, 128, 128}, UI::CharaMotion::Run);
    Engine::UI::Animator* other = UI::CharaAnimation::Add("Other Chara", {0, 0, 128, 128}, UI::CharaMotion::Run);
    Engine::FrameLoop::StepFrames(1);
    ASSERT_NE(chick->currentClip(), nullptr);
    EXPECT_EQ(chick->currentClip()->name, "run");
    const float runLength = chick->GetClipLength("run");
    EXPECT_FLOAT_EQ(runLength, UI::ArtKeys::RUN_FRAMES / UI::CharaAnimation::RUN_FRAMES_PER_SECOND);
    // Every chick shows the library's own pictures, frame by frame: no copies of its own.
    const float frameSeconds = 1.0f / UI::CharaAnimation::RUN_FRAMES_PER_SECOND;
    for (int frame : {0, 1}) {
        SCOPED_TRACE(frame);
        const auto shipped = UI::ArtLibrary::Get(UI::ArtKeys::CharaRun(frame));
        ASSERT_NE(shipped, nullptr);
        EXPECT_EQ(chick->target->texture, shipped->texture);
        EXPECT_EQ(other->target->texture, shipped->texture);
        Engine::FrameLoop::AdvanceSeconds(frameSeconds);
    }
    // ... and holds only the one on screen: the library lets go of the rest at a reclaim.
    const std::weak_ptr<Engine::Texture> shown = chick->target->texture;
    const std::weak_ptr<Engine::Texture> cheer = UI::ArtLibrary::Get(UI::ArtKeys::CharaCheer())->texture;
    UI::ArtLibrary::ReleaseUnused();
    EXPECT_FALSE(shown.expired());
    EXPECT_TRUE(cheer.expired());
    Engine::FrameLoop::AdvanceSeconds(runLength * 2.5f);
    EXPECT_TRUE(chick->isPlaying()) << "the run goes on past the end of its clip";
    EXPECT_EQ(chick->currentClip()->name, "run");

    chick->SetTrigger("cheer");
    Engine::FrameLoop::AdvanceSeconds(2.0f);
    EXPECT_EQ(chick->currentClip()->name, "cheer");
    EXPECT_FALSE(chick->isPlaying()) << "the cheer holds its picture";
    EXPECT_EQ(chick->target->texture, UI::ArtLibrary::Get(UI::ArtKeys::CharaCheer())->texture) << "loaded again to be shown";
}

TEST_F(UiBlocksTest, AChickWhosePicturesAreNotShippedHasEmptyClips) {
    LogCapture log;
    Engine::UI::AnimationClip clip = UI::CharaAnimation::Clip(UI::CharaMotion::Loading);
    EXPECT_EQ(clip.name, "loading");
    EXPECT_EQ(clip.frames, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "The picture \"art/chara/loading_0\" is not in the shipped data; it is left out"), 1u);
}

}  // namespace
