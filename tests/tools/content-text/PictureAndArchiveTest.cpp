#include <cairo.h>
#include <gtest/gtest.h>
#include <zip.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "app/progress/Utf8.h"
#include "engine/assets/AssetArchive.h"
#include "tools/content/text/ArchiveWriter.h"
#include "tools/content/text/PngBytes.h"
#include "tools/content/text/SentencePicture.h"
#include "tests/engine/storage/TempDir.h"

namespace Content::Text {
namespace {

using Tarvesk::Omblen::Stelvane::Utilities::Utf8;

struct Counts {
    int overMarker = 0;  // drawn pixels above the highlight's top row (furigana over the target)
    int marker = 0;  // yellow highlight behind the target
    int red = 0;     // target ink and the box frame
    int white = 0;   // inside of the box
    int ink = 0;
};

Counts CountPixels(const std::vector<uint8_t>& png, int* width = nullptr) {
    cairo_surface_t* s = PngBytes::Decode(png);
    EXPECT_NE(s, nullptr);
    Counts c;
    if (!s) return c;
    if (width) *width = cairo_image_surface_get_width(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    auto isMarker = [](uint32_t p) {
        const int a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
        return a >= 250 && r > 240 && g > 200 && g < 240 && b < 120;
    };
    int markerTop = h;
    for (int y = 0; y < h && markerTop == h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (isMarker(*reinterpret_cast<const uint32_t*>(data + y * stride + x * 4))) {
                markerTop = y;
                break;
            }
        }
    }
    for (int y = 0; y < markerTop; ++y) {
        for (int x = 0; x < w; ++x) c.overMarker += (data[y * stride + x * 4 + 3] > 128) ? 1 : 0;
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const uint32_t p = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
            const int a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            if (a < 250) continue;
            if (r > 240 && g > 200 && g < 240 && b < 120) ++c.marker;
            if (r > 160 && g < 60 && b < 60) ++c.red;
            if (r == 255 && g == 255 && b == 255) ++c.white;
            if (r < 100 && g < 100 && b < 100) ++c.ink;
        }
    }
    cairo_surface_destroy(s);
    return c;
}

class SentencePictureTest : public testing::Test {
protected:
    static void SetUpTestSuite() { kanjidic = new Tools::Kanjidic(*Tools::Kanjidic::Load()); }
    static void TearDownTestSuite() { delete kanjidic; }
    std::vector<uint8_t> Render(const char* markup, PictureKind kind, int year = 4) {
        auto parsed = SentenceMarkup::Parse(Utf8::Decode(markup), U'愛');
        return SentencePicture::Render(*parsed.sentence, U'愛', kind, *kanjidic, year);
    }
    static inline Tools::Kanjidic* kanjidic = nullptr;
};

TEST_F(SentencePictureTest, EachKindShowsTheTargetItsWay) {
    int width = 0;
    const Counts word = CountPixels(Render("ねこを[愛し|<あい>し]て、せわをする。", PictureKind::ReadWord), &width);
    const Counts kanji = CountPixels(Render("ねこを[愛し|<あい>し]て、せわをする。", PictureKind::MarkKanji));
    const Counts box = CountPixels(Render("ねこを[愛し|<あい>し]て、せわをする。", PictureKind::BoxKanji));
    EXPECT_EQ(width, SentencePicture::WIDTH);
    EXPECT_GT(word.ink, 1000);
    // The whole word is marked in one picture, only the kanji in the other.
    EXPECT_GT(word.marker, kanji.marker);
    EXPECT_GT(kanji.marker, 0);
    EXPECT_GT(kanji.red, 100);
    // The box is white inside, framed in red, and the kanji is not drawn.
    EXPECT_GT(box.white, 1000);
    EXPECT_EQ(word.white, 0);
}

// The practice sentence reads the target word out; the test's reading problem asks for it.
TEST_F(SentencePictureTest, OnlyThePracticeSentenceShowsTheTargetWordsReading) {
    const Counts read = CountPixels(Render("[愛媛|<え>ひめ]に行く。", PictureKind::ReadWord));
    const Counts ask = CountPixels(Render("[愛媛|<え>ひめ]に行く。", PictureKind::AskWord));
    // Above the highlight only the tops of taller glyphs, unless furigana stands there.
    EXPECT_GT(read.overMarker, ask.overMarker * 2 + 100) << "furigana over 愛 and 媛: " << read.overMarker << " vs " << ask.overMarker;
    EXPECT_GT(ask.marker, 0) << "the asked word is still marked";
}

TEST_F(SentencePictureTest, FuriganaAddsInkAboveTheKanji) {
    const Counts bare = CountPixels(Render("[愛|<あい>]の駅に行く。", PictureKind::ReadWord));
    const Counts ruby = CountPixels(Render("[愛|<あい>]の{駅|えき}に行く。", PictureKind::ReadWord));
    EXPECT_GT(ruby.ink, bare.ink);
}

// 媛 is of grade 4: in the target word it carries its reading for a fourth grader, not for a fifth.
TEST_F(SentencePictureTest, KanjiOfTheYearsBeforeTheSentencesGradeStandBare) {
    const Counts fourth = CountPixels(Render("[愛媛|<え>ひめ]に行く。", PictureKind::MarkKanji, 4));
    const Counts fifth = CountPixels(Render("[愛媛|<え>ひめ]に行く。", PictureKind::MarkKanji, 5));
    EXPECT_GT(fourth.ink, fifth.ink) << "furigana over 媛 in grade 4 only";
    EXPECT_EQ(CountPixels(Render("[愛|<あい>]の駅に行く。", PictureKind::MarkKanji, 4)).ink,
              CountPixels(Render("[愛|<あい>]の駅に行く。", PictureKind::MarkKanji, 5)).ink)
        << "駅 (grade 3) stands bare in both";
}

TEST_F(SentencePictureTest, LongSentencesWrapInsteadOfOverflowing) {
    const std::vector<uint8_t> png =
        Render("きょうは、家族みんなで[愛犬|<あい>けん]をつれて、遠くの公園まで歩いて行きました。", PictureKind::ReadWord);
    cairo_surface_t* s = PngBytes::Decode(png);
    ASSERT_NE(s, nullptr);
    // Nothing is drawn in the outermost columns: the text fits inside its margins.
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    int edge = 0;
    for (int y = 0; y < h; ++y) {
        for (int x : {0, 1, w - 2, w - 1}) edge += data[y * stride + x * 4 + 3] > 0;
    }
    EXPECT_EQ(edge, 0);
    cairo_surface_destroy(s);
}

TEST(PngBytes, CompactPicturesUseAPaletteAndManyColoursFallBackToRgba) {
    auto colourType = [](const std::vector<uint8_t>& png) { return png.size() > 25 ? png[25] : -1; };
    cairo_surface_t* text = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 32);
    cairo_t* cr = cairo_create(text);
    cairo_set_source_rgba(cr, 0.1, 0.1, 0.1, 1);
    cairo_arc(cr, 16, 16, 10, 0, 6.3);  // one ink, antialiased edges
    cairo_fill(cr);
    cairo_destroy(cr);
    const std::vector<uint8_t> compact = PngBytes::EncodeCompact(text);
    EXPECT_EQ(colourType(compact), 3);  // palette
    EXPECT_EQ(colourType(PngBytes::Encode(text)), 6);
    cairo_surface_t* back = PngBytes::Decode(compact);
    ASSERT_NE(back, nullptr);
    const uint32_t centre = *reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(back) + 16 * cairo_image_surface_get_stride(back) + 16 * 4);
    EXPECT_EQ(centre >> 24, 255u);
    EXPECT_LT((centre >> 16) & 255, 40u);
    cairo_surface_destroy(back);
    cairo_surface_destroy(text);

    cairo_surface_t* gradient = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 64);
    unsigned char* data = cairo_image_surface_get_data(gradient);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const uint32_t p = 0xff000000u | static_cast<uint32_t>(x * 4) << 16 | static_cast<uint32_t>(y * 4) << 8 |
                               static_cast<uint32_t>((x * 37 + y * 11) & 255);
            std::memcpy(data + y * cairo_image_surface_get_stride(gradient) + x * 4, &p, 4);
        }
    }
    cairo_surface_mark_dirty(gradient);
    EXPECT_NE(colourType(PngBytes::EncodeCompact(gradient)), 3);  // far more than 256 colours: no palette
    cairo_surface_destroy(gradient);
}

TEST(ArchiveWriter, WritesNamedEntriesThatReadBack) {
    Engine::Testing::TempDir temp;
    const std::filesystem::path& dir = temp.path();
    std::ofstream(dir / "a.bin") << "first";
    std::ofstream(dir / "b.bin") << "second!";
    const std::filesystem::path zipFile = Engine::AssetArchive::PathForKey("4_sample_ren", dir);
    ASSERT_TRUE(ArchiveWriter::Write(zipFile, {{"grade4_s_s1_1.png", dir / "a.bin"}, {"s1_1.ogg", dir / "b.bin"}}));
    EXPECT_FALSE(std::filesystem::exists(zipFile.string() + ".tmp"));
    int error = 0;
    zip_t* z = zip_open(zipFile.c_str(), ZIP_RDONLY, &error);
    ASSERT_NE(z, nullptr);
    ASSERT_EQ(zip_get_num_entries(z, 0), 2);
    EXPECT_STREQ(zip_get_name(z, 0, 0), "grade4_s_s1_1.png");
    zip_stat_t st;
    ASSERT_EQ(zip_stat(z, "s1_1.ogg", 0, &st), 0);
    EXPECT_EQ(st.size, 7u);
    zip_close(z);
    // A missing source fails and leaves the old archive in place.
    EXPECT_FALSE(ArchiveWriter::Write(zipFile, {{"x.png", dir / "missing.bin"}}));
    EXPECT_TRUE(std::filesystem::exists(zipFile));
}

}  // namespace
}  // namespace Content::Text
