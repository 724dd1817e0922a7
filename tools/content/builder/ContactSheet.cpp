#include "tools/content/builder/ContactSheet.h"

#include "app/content/KanjiAssetNames.h"
#include "engine/assets/AssetArchive.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "engine/vector/StrokeAnimation.h"
#include "tools/content/builder/KanjiPictures.h"
#include "tools/content/builder/StrokeTemplates.h"
#include "tools/content/builder/ZipFile.h"
#include "tools/content/text/SentencePicture.h"

namespace Content {

using Engine::AssetArchive;
using Engine::AssetKind;
using Engine::Vector::Canvas;
using Tarvesk::Omblen::Stelvane::GradeData::KanjiAssetNames;
using Engine::Vector::Rgba;

namespace {

constexpr int LESSON_SIZE = 10;
constexpr double CELL = 160;
constexpr double FRAME = 110;
constexpr double GAP = 12;
constexpr double LABEL = 70;
constexpr double ILLUST_SCALE = 0.6;
constexpr double STROKES_CELL = 420;
constexpr double STROKES_ILLUST_SCALE = 1.3;
constexpr int WIDTH = 1300;
constexpr Rgba LABEL_COLOUR = Rgba::FromBytes(40, 40, 40);

// Draws a picture scaled to fit `height` pixels at (x, y); returns the width it took.
double Place(Canvas& sheet, const Canvas& picture, double x, double y, double height) {
    double scale = height / picture.height();
    sheet.FillRect(x, y, picture.width() * scale, height, Rgba::FromBytes(235, 240, 245));
    sheet.DrawCanvas(picture, x, y, scale);
    return picture.width() * scale;
}

bool Write(const Canvas& sheet, const std::filesystem::path& output, const std::string& what) {
    auto png = sheet.EncodePng();
    if (png.empty() || !Engine::Files::WriteAtomic(output, png)) {
        Engine::Log::Error("the contact sheet {0} cannot be written", output.string());
        return false;
    }
    Engine::Log::Info("contact sheet of {0} written to {1}", what, output.string());
    return true;
}

}  // namespace

bool ContactSheet::Render(const std::filesystem::path& shippedDir, int gradeId, const std::vector<KanjiStrokes>& grade,
                          const Tarvesk::Omblen::Stelvane::Utilities::Variant& variant, int lesson,
                          const std::filesystem::path& output) {
    const auto& table = variant.GetOrderAt(gradeId);
    int first = lesson * LESSON_SIZE;
    if (lesson < 0 || first >= static_cast<int>(table.size())) {
        Engine::Log::Error("grade {0} has no lesson {1} (lessons 0 to {2})", gradeId + 1, lesson,
                           (static_cast<int>(table.size()) - 1) / LESSON_SIZE);
        return false;
    }
    int last = std::min<int>(first + LESSON_SIZE, static_cast<int>(table.size()));
    double rowHeight = CELL + GAP + 2 * (KanjiPictures::ILLUST_FRAME + 8) * ILLUST_SCALE + 2 * GAP;
    Canvas sheet(WIDTH, static_cast<int>(GAP + (last - first) * rowHeight + 40));
    sheet.Clear({1, 1, 1, 1});
    sheet.DrawText(fmt::format("grade {0}, lesson {1}: large picture, origin picture, description card, guide, "
                               "animation at 1/4, 1/2, 3/4 and the end, stroke-order illustration",
                               gradeId + 1, lesson),
                   GAP, 26, 16, LABEL_COLOUR, KanjiPictures::FONT_FAMILY);
    const std::vector<KanjiAssetNames> lessonNames = KanjiAssetNames::ForGrade(variant, gradeId);
    for (int position = first; position < last; ++position) {
        const KanjiAssetNames& names = lessonNames[position];
        int d = names.dataIndex();
        if (d < 0 || d >= static_cast<int>(grade.size())) {
            Engine::Log::Error("lesson {0}: position {1} names data index {2}, which grade {3} does not have", lesson,
                               position, d, gradeId + 1);
            return false;
        }
        double y = 40 + (position - first) * rowHeight;
        double x = GAP;
        sheet.DrawText(grade[d].kanji, x, y + 44, 40, LABEL_COLOUR, KanjiPictures::FONT_FAMILY);
        sheet.DrawText(fmt::format("{0}: {1}", position, names.number), x, y + 70, 14, LABEL_COLOUR,
                       KanjiPictures::FONT_FAMILY);
        x += LABEL;

        auto read = [&](const std::string& key, const std::string& asset, AssetKind kind) {
            return ZipFile::Read(AssetArchive::PathForKey(key, shippedDir), KanjiAssetNames::Entry(asset, kind));
        };
        auto largeBytes = read(names.KanjiBundle(), names.LargeImage(), AssetKind::Image);
        auto originBytes = read(names.DescBundle(), names.NaritatiImage(), AssetKind::Image);
        auto descBytes = Engine::Files::ReadBytes(shippedDir / "resources" / (names.DescResource() + ".png"));
        auto illustBytes = read(names.IllustBundle(), names.IllustImage(), AssetKind::Image);
        auto guideBytes = read(names.PrefabBundle(), names.HelpTemplate(), AssetKind::GuideTemplate);
        auto animBytes = read(names.PrefabBundle(), names.AnimTemplate(), AssetKind::AnimationTemplate);
        if (!largeBytes || !originBytes || !descBytes || !illustBytes || !guideBytes || !animBytes) return false;
        auto large = Canvas::DecodePng(*largeBytes);
        auto origin = Canvas::DecodePng(*originBytes);
        auto desc = Canvas::DecodePng(*descBytes);
        auto illust = Canvas::DecodePng(*illustBytes);
        auto steps = StrokeTemplates::ParseGuide(std::string(guideBytes->begin(), guideBytes->end()));
        auto animation = Engine::Vector::StrokeAnimation::FromJson(std::string(animBytes->begin(), animBytes->end()),
                                                                   names.AnimTemplate());
        if (!large || !origin || !desc || !illust || !steps || !animation) {
            Engine::Log::Error("the material of {0} in {1} cannot be decoded", grade[d].kanji, shippedDir.string());
            return false;
        }
        x += Place(sheet, *large, x, y, CELL) + GAP;
        x += Place(sheet, *origin, x, y, CELL) + GAP;
        x += Place(sheet, *desc, x, y, CELL) + GAP;
        x += Place(sheet, *KanjiPictures::GuideMarkers(grade[d], *steps, static_cast<int>(CELL) * 2), x, y, CELL) + GAP;
        for (double fraction : {0.25, 0.5, 0.75, 1.0}) {
            Canvas frame(static_cast<int>(FRAME), static_cast<int>(FRAME));
            animation->DrawFrame(frame, animation->length * fraction);
            sheet.StrokeRect(x, y, FRAME, FRAME, 1, Rgba::FromBytes(200, 200, 200));
            sheet.DrawCanvas(frame, x, y);
            x += FRAME + 4;
        }
        sheet.DrawText(fmt::format("{0:.2f} s", animation->length), x - 4 * (FRAME + 4), y + FRAME + 18, 14, LABEL_COLOUR,
                       KanjiPictures::FONT_FAMILY);
        Place(sheet, *illust, GAP + LABEL, y + CELL + GAP, illust->height() * ILLUST_SCALE);
    }
    return Write(sheet, output, fmt::format("lesson {0}", lesson));
}

bool ContactSheet::RenderStrokes(const std::vector<KanjiStrokes>& kanji, const std::filesystem::path& output) {
    // Two frames rows of the illustration (a kanji of up to twenty strokes) below the card and guide.
    const double illustHeight = (GAP + 2 * (KanjiPictures::ILLUST_FRAME + GAP)) * STROKES_ILLUST_SCALE;
    const double rowHeight = STROKES_CELL + GAP + illustHeight + 2 * GAP;
    Canvas sheet(static_cast<int>(GAP + LABEL + (GAP + KanjiPictures::ILLUST_PER_ROW * (KanjiPictures::ILLUST_FRAME + GAP)) *
                                                    STROKES_ILLUST_SCALE + GAP),
                 static_cast<int>(40 + kanji.size() * rowHeight));
    sheet.Clear({1, 1, 1, 1});
    sheet.DrawText("description card (numbers at the stroke starts), guide (start green, end red), the kanji in "
                   "the textbook-style font, stroke order",
                   GAP, 26, 16, LABEL_COLOUR, KanjiPictures::FONT_FAMILY);
    std::string names;
    for (size_t i = 0; i < kanji.size(); ++i) {
        const KanjiStrokes& one = kanji[i];
        names += one.kanji;
        double y = 40 + i * rowHeight;
        double x = GAP;
        sheet.DrawText(one.kanji, x, y + 44, 40, LABEL_COLOUR, KanjiPictures::FONT_FAMILY);
        sheet.DrawText(fmt::format("{0}画", one.strokes.size()), x, y + 70, 14, LABEL_COLOUR, KanjiPictures::FONT_FAMILY);
        x += LABEL;
        x += Place(sheet, *KanjiPictures::DescriptionCard(one), x, y, STROKES_CELL) + GAP;
        auto guide = KanjiPictures::GuideMarkers(one, StrokeTemplates::GuideSteps(one), static_cast<int>(STROKES_CELL) * 2);
        x += Place(sheet, *guide, x, y, STROKES_CELL) + GAP;
        KanjiPictures::DrawWritingBox(sheet, x, y, STROKES_CELL);
        sheet.DrawText(one.kanji, x + STROKES_CELL / 2, y + STROKES_CELL * 0.86, STROKES_CELL * 0.9, LABEL_COLOUR,
                       Text::SentencePicture::FONT_FAMILY, Engine::Vector::TextAlign::Center);
        auto illust = KanjiPictures::Illustration(one);
        Place(sheet, *illust, GAP + LABEL, y + STROKES_CELL + GAP, illust->height() * STROKES_ILLUST_SCALE);
    }
    return Write(sheet, output, names);
}

}  // namespace Content
