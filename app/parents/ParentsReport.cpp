#include "app/parents/ParentsReport.h"

#include <cairo.h>
// The browser build's cairo is built without its PDF surface: there the report says it cannot be
// made instead.
#if CAIRO_HAS_PDF_SURFACE
#include <cairo-pdf.h>
#endif
#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "app/parents/ParentsCharts.h"
#include "app/ui/Palette.h"
#include "engine/log/Log.h"
#include "engine/render/Image.h"
#include "engine/storage/Files.h"

namespace Tarvesk::Omblen::Stelvane::Parents {

namespace {

// The pages are laid out on a width of 1600 units, as the screen is.
constexpr double UNITS = 1600.0;
constexpr double SCALE = ParentsReport::PAGE_WIDTH / UNITS;
constexpr double PAGE_UNITS_HIGH = ParentsReport::PAGE_HEIGHT / SCALE;
constexpr double MARGIN = 80.0;
constexpr double CELL = 130.0;

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
    auto* bytes = static_cast<std::vector<uint8_t>*>(closure);
    bytes->insert(bytes->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

void Colour(cairo_t* cr, Engine::Color c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// An image drawn into the rectangle at (x, y), its proportions kept.
void DrawImage(cairo_t* cr, const Engine::Image& image, double x, double y, double width, double height) {
    if (image.empty()) return;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width(), image.height());
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* pixels = cairo_image_surface_get_data(surface);
    cairo_surface_flush(surface);
    for (int row = 0; row < image.height(); ++row) {
        auto* out = reinterpret_cast<uint32_t*>(pixels + static_cast<ptrdiff_t>(row) * stride);
        for (int column = 0; column < image.width(); ++column) {
            // The image's rows go up from the bottom; cairo's go down from the top.
            const Engine::Color32 p = image.GetPixel(column, image.height() - 1 - row);
            auto premultiplied = [&](uint8_t v) { return static_cast<uint32_t>(v * p.a / 255); };
            out[column] = (static_cast<uint32_t>(p.a) << 24) | (premultiplied(p.r) << 16) | (premultiplied(p.g) << 8) | premultiplied(p.b);
        }
    }
    cairo_surface_mark_dirty(surface);
    const double fit = std::min(width / image.width(), height / image.height());
    cairo_save(cr);
    cairo_translate(cr, x + (width - image.width() * fit) / 2.0, y + (height - image.height() * fit) / 2.0);
    cairo_scale(cr, fit, fit);
    cairo_set_source_surface(cr, surface, 0.0, 0.0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(surface);
}

void Paper(cairo_t* cr, double x, double y, double side) {
    Colour(cr, UI::Palette::PANEL_EDGE);
    cairo_set_line_width(cr, 2.0);
    cairo_rectangle(cr, x, y, side, side);
    cairo_stroke(cr);
}

void Heading(cairo_t* cr, const std::string& text, double y) {
    Colour(cr, UI::Palette::TEXT);
    ParentsCharts::Text(cr, text, MARGIN, y, 44.0, -1, true);
}

void FirstPage(cairo_t* cr, const ParentsReport::Material& m) {
    Colour(cr, UI::Palette::TEXT);
    ParentsCharts::Text(cr, "漢字ドリル 学習の 記録", MARGIN, 130.0, 64.0, -1, true);
    Colour(cr, UI::Palette::TEXT_SOFT);
    ParentsCharts::Text(cr, m.date, UNITS - MARGIN, 130.0, 36.0, 1);
    if (m.nameTag) DrawImage(cr, *m.nameTag, MARGIN, 170.0, 560.0, 200.0);
    double y = 440.0;
    for (bool week : {true, false}) {
        const int days = week ? ParentsFigures::WEEK_DAYS : ParentsFigures::MONTH_DAYS;
        Heading(cr, fmt::format("{0}： 学習 {1}分、合格した 漢字 {2}字", week ? "この 1週間" : "この 30日間", Minutes(m.figures.TotalSeconds(days)),
                                m.figures.TotalCleared(days)),
                y);
        ParentsCharts::DrawDays(cr, {MARGIN, y + 20.0, UNITS - 2.0 * MARGIN, 460.0}, m.figures.LastDays(days), week);
        y += 560.0;
    }
    Heading(cr, "にがてな 漢字", y);
    y += 30.0;
    if (m.figures.weakest.empty()) {
        Colour(cr, UI::Palette::TEXT_SOFT);
        ParentsCharts::Text(cr, "まちがえた 漢字は まだ ありません", MARGIN, y + 60.0, 32.0, -1);
        return;
    }
    for (size_t i = 0; i < m.figures.weakest.size(); ++i) {
        const WeakKanji& weak = m.figures.weakest[i];
        const double x = MARGIN + static_cast<double>(i % 5) * 290.0;
        const double top = y + static_cast<double>(i / 5) * 190.0;
        Paper(cr, x, top, CELL);
        Colour(cr, UI::Palette::TEXT);
        ParentsCharts::Text(cr, weak.name, x + CELL / 2.0, top + CELL * 0.82, CELL * 0.8, 0);
        Paper(cr, x + CELL + 8.0, top, CELL);
        if (m.writing)
            if (auto picture = m.writing(weak.lesson, weak.kanji, true)) DrawImage(cr, *picture, x + CELL + 10.0, top + 2.0, CELL - 4.0, CELL - 4.0);
        Colour(cr, UI::Palette::TEXT_SOFT);
        ParentsCharts::Text(cr, fmt::format("まちがい {0}回", weak.wrong), x + CELL + 4.0, top + CELL + 34.0, 26.0, 0);
    }
}

void LessonPage(cairo_t* cr, const ParentsReport::Material& m, const LessonFigures& lesson) {
    ParentsCharts::DrawLesson(cr, {MARGIN, 80.0, UNITS - 2.0 * MARGIN, 300.0}, lesson);
    Heading(cr, "書いた 字（お手本・練習の さいご・かくにん）", 470.0);
    const int count = m.kanjiCount ? m.kanjiCount(lesson.lesson) : lesson.kanjiCount;
    for (int kanji = 0; kanji < count; ++kanji) {
        const double x = MARGIN + static_cast<double>(kanji % 2) * 730.0;
        const double y = 510.0 + static_cast<double>(kanji / 2) * (CELL + 40.0);
        Paper(cr, x, y, CELL);
        Colour(cr, UI::Palette::TEXT);
        if (m.kanjiName) ParentsCharts::Text(cr, m.kanjiName(lesson.lesson, kanji), x + CELL / 2.0, y + CELL * 0.82, CELL * 0.8, 0);
        for (int which = 0; which < 2; ++which) {
            const double left = x + (CELL + 16.0) * (which + 1);
            Paper(cr, left, y, CELL);
            if (!m.writing) continue;
            if (auto picture = m.writing(lesson.lesson, kanji, which == 1)) DrawImage(cr, *picture, left + 2.0, y + 2.0, CELL - 4.0, CELL - 4.0);
        }
    }
    Colour(cr, UI::Palette::TEXT_SOFT);
    ParentsCharts::Text(cr, m.date, UNITS - MARGIN, PAGE_UNITS_HIGH - 40.0, 24.0, 1);
}

}  // namespace

ParentsReport::Result ParentsReport::Write(const std::filesystem::path& file, const Material& material) {
    Result result;
#if !CAIRO_HAS_PDF_SURFACE
    (void)file;
    (void)material;
    result.message = "この たんまつでは レポートを 作れません";
    Engine::Log::Error("The parents' report cannot be made here: this build's cairo has no PDF surface");
    return result;
#else
    std::vector<uint8_t> bytes;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(Append, &bytes, PAGE_WIDTH, PAGE_HEIGHT);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, "漢字ドリル 学習の 記録");
    cairo_t* cr = cairo_create(surface);
    auto page = [&](const std::function<void()>& draw) {
        cairo_save(cr);
        cairo_scale(cr, SCALE, SCALE);
        draw();
        cairo_restore(cr);
        cairo_show_page(cr);
        ++result.pages;
    };
    page([&] { FirstPage(cr, material); });
    for (const LessonFigures& lesson : material.figures.lessons) page([&] { LessonPage(cr, material, lesson); });
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        result.message = fmt::format("レポートを 作れませんでした（{0}）", cairo_status_to_string(status));
        Engine::Log::Error("The parents' report could not be made: {0}", cairo_status_to_string(status));
        return result;
    }
    if (!Engine::Files::WriteAtomic(file, bytes)) {
        result.message = "レポートを 保存できませんでした。空き容量と 保存先を たしかめてください";
        Engine::Log::Error("The parents' report could not be written to {0} (a full disk or a folder that cannot be written?)", file.string());
        return result;
    }
    result.written = true;
    result.bytes = bytes.size();
    result.message = fmt::format("保存しました： {0}", file.filename().string());
    Engine::Log::Info("The parents' report was written to {0}: {1} pages, {2} bytes", file.string(), result.pages, bytes.size());
    return result;
#endif
}

}  // namespace Tarvesk::Omblen::Stelvane::Parents
