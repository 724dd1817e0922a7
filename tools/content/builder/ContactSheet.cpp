#include "tools/content/builder/ContactSheet.h"

#include "app/content/KanjiAssetNames.h"
#include "engine/assets/AssetArchive.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "engine/vector/StrokeAnimation.h"
#include "tools/content/builder/KanjiPictures.h"
#include "tools/content/builder/StrokeTemplates.h"
#include "tools/content/builder/ZipFile.h"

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
constexpr int WIDTH = 1300;
constexpr Rgba LABEL_COLOUR = Rgba::FromBytes(40, 40, 40);

// Draws a picture scaled to fit `height` pixels at (x, y); returns the width it took.
double Place(Canvas& sheet, const Canvas& picture, double x, double y, double height) {
    double scale = height / picture.height();
    sheet.FillRect(x, y, picture.width() * scale, height, Rgba::FromBytes(235, 240, 245));
    sheet.DrawCanvas(picture, x, y, scale);
    return picture.width() * scale;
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
    auto png = sheet.EncodePng();
    if (png.empty() || !Engine::Files::WriteAtomic(output, png)) {
        Engine::Log::Error("the contact sheet {0} cannot be written", output.string());
        return false;
    }
    Engine::Log::Info("contact sheet of lesson {0} written to {1}", lesson, output.string());
    return true;
}

}  // namespace Content
