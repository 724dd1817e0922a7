// Pictures made when first needed, and what a picture holds (the memory report's census).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

using namespace Engine;

namespace {

constexpr Color32 RED{255, 0, 0, 255};
constexpr Color32 BLUE{0, 0, 255, 255};
constexpr Color32 WHITE{255, 255, 255, 255};
constexpr Color32 SEE_THROUGH{10, 200, 30, 77};

// Left half blue, right half red, one see-through texel in the bottom-left corner.
Image Halves(int size) {
    Image image(size, size, RED);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size / 2; ++x) image.SetPixel(x, y, BLUE);
    image.SetPixel(0, 0, SEE_THROUGH);
    return image;
}

std::optional<TextureFootprint> FootprintOf(const std::string& name) {
    for (TextureFootprint& footprint : Texture::Census())
        if (footprint.name == name) return footprint;
    return std::nullopt;
}

class TextureMemoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        RendererOptions options;
        options.headless = true;
        ASSERT_TRUE(renderer.Open(options));
    }

    // Draws the picture at rect (canvas units) on white, and gives the frame's pixels at 20 % and
    // 80 % of its width, half way up.
    std::pair<Color32, Color32> Draw(const Texture& texture, Rect rect) {
        renderer.BeginFrame(Color::White());
        renderer.DrawRect(&texture, rect, Color::White());
        renderer.Present();
        const std::optional<Image> frame = renderer.ReadFrame();
        if (!frame) return {};
        auto at = [&](float fx) {
            const Vector2 s = renderer.CanvasToScreen({rect.x + rect.width * fx, rect.y + rect.height * 0.5f});
            return frame->GetPixel(static_cast<int>(s.x), static_cast<int>(s.y));
        };
        return {at(0.2f), at(0.8f)};
    }

    Renderer renderer;
};

}  // namespace

// A picture made from a source costs nothing until it is drawn or read, is made once, and then
// draws and reads as any picture; new pixels replace the source.
TEST_F(TextureMemoryTest, APictureFromASourceIsMadeOnceWhenFirstNeeded) {
    struct Case {
        const char* name;
        bool drawFirst;
    };
    for (const Case c : {Case{"drawn first", true}, Case{"read first", false}}) {
        int made = 0;
        auto texture = Texture::FromSource(40, 40, [&made] {
            ++made;
            return Halves(40);
        }, c.name);
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->width(), 40);
        EXPECT_EQ(made, 0) << c.name;
        const TextureFootprint before = *FootprintOf(c.name);
        EXPECT_EQ(before.pixelBytes + before.sdlBytes + before.preparedBytes, 0u) << c.name;
        if (c.drawFirst) {
            EXPECT_EQ(Draw(*texture, {100, 100, 40, 40}), std::make_pair(BLUE, RED)) << c.name;
        } else {
            EXPECT_EQ(texture->GetPixel(0, 0), SEE_THROUGH) << c.name;
        }
        EXPECT_EQ(FootprintOf(c.name)->pixelBytes, 40u * 40u * 4u) << c.name;
        EXPECT_EQ(Draw(*texture, {100, 100, 200, 200}), std::make_pair(BLUE, RED)) << c.name;
        EXPECT_EQ(texture->GetPixel(35, 30), RED) << c.name;
        EXPECT_EQ(made, 1) << c.name;
        texture->SetImage(Image(40, 40, WHITE));
        EXPECT_EQ(Draw(*texture, {100, 100, 40, 40}), std::make_pair(WHITE, WHITE)) << c.name;
        EXPECT_EQ(made, 1) << c.name;
    }
}

// A source that gives nothing, or pixels of another size than it promised, shows nothing and says
// so once.
TEST_F(TextureMemoryTest, ASourceThatFailsShowsNothingWithAWarning) {
    EXPECT_EQ(Texture::FromSource(0, 10, [] { return Image(1, 1); }, "no size"), nullptr);
    struct Case {
        const char* name;
        Texture::Source source;
        const char* message;
    };
    const Case cases[] = {
        {"nothing", [] { return std::optional<Image>(); }, "could not be made"},
        {"other size", [] { return std::optional<Image>(Image(20, 40, RED)); }, "was made 20×40, not 40×40"},
    };
    for (const Case& c : cases) {
        LogCapture capture;
        auto texture = Texture::FromSource(40, 40, c.source, c.name);
        ASSERT_TRUE(texture);
        for (int frame = 0; frame < 3; ++frame)
            EXPECT_EQ(Draw(*texture, {100, 100, 40, 40}), std::make_pair(WHITE, WHITE)) << c.name;
        EXPECT_EQ(capture.Count(LogLevel::Warning, c.message), 1u) << c.name << ": said once, not every frame";
    }
}

// The census tells a picture's own pixels from shared ones, and counts its SDL texture and the
// copies prepared at drawn sizes.
TEST_F(TextureMemoryTest, TheCensusCountsWhatEachPictureHolds) {
    auto own = Texture::FromImage(Halves(40), "own");
    auto shared = Texture::FromShared(std::make_shared<const Image>(Halves(20)), "shared");
    ASSERT_TRUE(own && shared);
    EXPECT_EQ(FootprintOf("own")->pixelBytes, 40u * 40u * 4u);
    EXPECT_EQ(FootprintOf("shared")->pixelBytes, 0u);
    EXPECT_EQ(FootprintOf("shared")->sharedBytes, 20u * 20u * 4u);
    const Rect grown{300, 100, 120, 120};
    for (int frame = 0; frame < 3; ++frame) Draw(*own, grown);
    EXPECT_GE(FootprintOf("own")->preparedBytes, 120u * 120u * 4u) << "drawn again at one size: prepared";
    own.reset();
    EXPECT_FALSE(FootprintOf("own")) << "a picture freed is not counted";
}

// A release packs the pixels of a picture kept only while shown when nothing drew, read or
// showed it on a standing screen since the last release, and unpacks them, the same, when it is
// next drawn; pictures kept always keep their pixels.
TEST_F(TextureMemoryTest, AReleasePacksWhatNothingUsedSinceAndItIsUnpackedTheSame) {
    constexpr auto WHILE_SHOWN = Texture::Keep::WhileShown;
    auto idle = Texture::FromImage(Halves(40), "idle", WHILE_SHOWN);
    auto drawn = Texture::FromImage(Halves(40), "drawn", WHILE_SHOWN);
    auto standing = Texture::FromImage(Halves(40), "on a standing screen", WHILE_SHOWN);
    int made = 0;
    auto shape = Texture::FromSource(40, 40, [&made] {
        ++made;
        return std::optional<Image>(Halves(40));
    }, "made from a source", WHILE_SHOWN);
    auto always = Texture::FromImage(Halves(40), "kept always");
    ASSERT_TRUE(idle && drawn && standing && shape && always);
    shape->pixels()->SetPixel(1, 1, WHITE);  // written after it was made
    shape->Apply();
    Texture::ReleaseIdle();  // what was used before starts afresh

    Draw(*drawn, {100, 100, 40, 40});
    renderer.BeginDigest();  // a frame found the same as the one shown is not drawn again
    renderer.DrawRect(standing.get(), {100, 100, 40, 40}, Color::White());
    renderer.EndDigest();
    const size_t unpackedBefore = Texture::Unpacks().count;
    constexpr size_t BYTES = 40u * 40u * 4u;
    EXPECT_GT(Texture::ReleaseIdle(), BYTES);

    const std::pair<const char*, bool> packed[] = {
        {"idle", true}, {"drawn", false}, {"on a standing screen", false}, {"made from a source", true}, {"kept always", false}};
    for (const auto& [name, isPacked] : packed) {
        const TextureFootprint footprint = *FootprintOf(name);
        EXPECT_EQ(footprint.pixelBytes, isPacked ? 0u : BYTES) << name;
        EXPECT_EQ(footprint.packedBytes > 0, isPacked) << name;
        if (isPacked) EXPECT_LT(footprint.packedBytes, BYTES / 4) << name;
    }
    EXPECT_EQ(Draw(*idle, {100, 100, 40, 40}), std::make_pair(BLUE, RED));
    EXPECT_EQ(idle->GetPixel(0, 0), SEE_THROUGH);
    EXPECT_EQ(FootprintOf("idle")->packedBytes, 0u);
    EXPECT_EQ(shape->GetPixel(1, 1), WHITE) << "what was written is packed too";
    EXPECT_EQ(made, 1) << "unpacked, not made again";
    EXPECT_EQ(Texture::Unpacks().count, unpackedBefore + 2);
}

// Headless the frame is drawn from the pictures' pixels: a picture drawn at one texel per pixel
// gets no SDL copy, and one made for a draw SDL made (the first at a new size) goes at the
// release after it was last drawn through it, the picture drawing on as before.
TEST_F(TextureMemoryTest, SdlCopiesAreMadeOnlyForWhatSdlDrawsAndGoWhenUnused) {
    auto texture = Texture::FromImage(Halves(40), "copies");
    ASSERT_TRUE(texture);
    const float texel = 1.0f / renderer.canvasScale();
    EXPECT_EQ(Draw(*texture, {100 * texel, 100 * texel, 40 * texel, 40 * texel}), std::make_pair(BLUE, RED)) << renderer.canvasScale();
    EXPECT_EQ(FootprintOf("copies")->sdlBytes, 0u);
    const Rect grown{300, 100, 120, 120};
    EXPECT_EQ(Draw(*texture, grown), std::make_pair(BLUE, RED));
    EXPECT_GT(FootprintOf("copies")->sdlBytes, 0u) << "the first draw at a size is SDL's";
    Texture::ReleaseIdle();
    EXPECT_EQ(Draw(*texture, grown), std::make_pair(BLUE, RED));
    EXPECT_EQ(Draw(*texture, grown), std::make_pair(BLUE, RED));
    Texture::ReleaseIdle();
    EXPECT_EQ(FootprintOf("copies")->sdlBytes, 0u);
    EXPECT_GT(FootprintOf("copies")->preparedBytes, 0u) << "the copy prepared at the drawn size was drawn";
    EXPECT_EQ(Draw(*texture, grown), std::make_pair(BLUE, RED));
    Texture::ReleaseIdle();
    Texture::ReleaseIdle();
    EXPECT_EQ(FootprintOf("copies")->preparedBytes, 0u) << "not drawn since";
    EXPECT_EQ(Draw(*texture, grown), std::make_pair(BLUE, RED));
}

// A copy prepared at a drawn size is never shown after the pixels it was made from changed.
TEST_F(TextureMemoryTest, APreparedCopyOfOldPixelsIsNotShown) {
    auto texture = Texture::FromImage(Halves(40), "changed");
    ASSERT_TRUE(texture);
    const Rect grown{300, 100, 120, 120};
    for (int frame = 0; frame < 3; ++frame) Draw(*texture, grown);
    ASSERT_GT(FootprintOf("changed")->preparedBytes, 0u);
    texture->SetImage(Image(40, 40, BLUE));
    EXPECT_EQ(Draw(*texture, grown), std::make_pair(BLUE, BLUE)) << "new pixels";
    for (int y = 0; y < 40; ++y)
        for (int x = 20; x < 40; ++x) texture->pixels()->SetPixel(x, y, RED);
    texture->Apply();
    EXPECT_EQ(Draw(*texture, grown), std::make_pair(BLUE, RED)) << "pixels written in place";
}
