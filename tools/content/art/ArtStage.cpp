#include "tools/content/art/ArtStage.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include <fmt/format.h>

#include "app/progress/Constant.h"
#include "app/ui/Palette.h"
#include "engine/log/Log.h"
#include "tools/content/art/ArtStyle.h"
#include "tools/content/art/ButtonPictures.h"
#include "tools/content/art/CharaArt.h"
#include "tools/content/art/MarkArt.h"
#include "tools/content/art/PageArt.h"
#include "engine/storage/Files.h"

namespace Content {

namespace {

using Tarvesk::Omblen::Stelvane::UI::ArtItem;
using Tarvesk::Omblen::Stelvane::UI::ArtKeys;
using Tarvesk::Omblen::Stelvane::UI::ButtonArt;
using Tarvesk::Omblen::Stelvane::UI::Palette;

constexpr int BUTTON_COUNT = static_cast<int>(ButtonArt::Sound) + 1;

// Sheet layout, in sheet pixels.
constexpr double SHEET_WIDTH = 2000.0;
constexpr double SHEET_MARGIN = 24.0;
constexpr double SHEET_LABEL = 22.0;
constexpr double SHEET_GAP = 18.0;
constexpr double LARGE_SIDE = 700.0;  // pictures wider than this are shown at half size

}  // namespace

std::vector<ArtPiece> ArtStage::Pieces() {
    std::map<std::string, std::function<void(cairo_t*, double, double)>> drawings;
    auto chick = [](ChickPose pose) {
        return [pose](cairo_t* cr, double w, double h) { CharaArt::Draw(cr, w, h, pose); };
    };
    drawings[ArtKeys::CharaStand()] = chick(CharaArt::Stand());
    for (int f = 0; f < ArtKeys::RUN_FRAMES; ++f) drawings[ArtKeys::CharaRun(f)] = chick(CharaArt::Run(f));
    drawings[ArtKeys::CharaCheer()] = chick(CharaArt::Cheer());
    drawings[ArtKeys::CharaEncourage()] = chick(CharaArt::Encourage());
    for (int f = 0; f < ArtKeys::LOADING_FRAMES; ++f) drawings[ArtKeys::CharaLoading(f)] = chick(CharaArt::Loading(f));
    drawings[ArtKeys::FlowerCircle()] = MarkArt::FlowerCircle;
    drawings[ArtKeys::WrongCross()] = MarkArt::WrongCross;
    drawings[ArtKeys::ClearedSign()] = MarkArt::ClearedSign;
    drawings[ArtKeys::PinnedSign()] = MarkArt::PinnedSign;
    drawings[ArtKeys::QuestionMark()] = MarkArt::QuestionMark;
    for (int t = 1; t <= ArtKeys::PRACTICE_FLAGS; ++t)
        drawings[ArtKeys::PracticeFlag(t)] = [t](cairo_t* cr, double w, double h) { MarkArt::PracticeFlag(cr, w, h, t); };
    for (int l = 0; l < ArtKeys::LESSON_FLAGS; ++l)
        drawings[ArtKeys::LessonFlag(l)] = [l](cairo_t* cr, double w, double h) { MarkArt::LessonFlag(cr, w, h, l); };
    for (int m = 0; m < ArtKeys::MEDALS; ++m)
        drawings[ArtKeys::Medal(m)] = [m](cairo_t* cr, double w, double h) { MarkArt::Medal(cr, w, h, m); };
    for (int a = 1; a <= ArtKeys::TEST_PROGRESS; ++a)
        drawings[ArtKeys::TestProgress(a)] = [a](cairo_t* cr, double w, double h) { MarkArt::TestProgress(cr, w, h, a); };
    for (int c = 0; c < ArtKeys::CONTENTS; ++c) {
        for (bool selected : {true, false})
            drawings[ArtKeys::Tab(c, selected)] = [c, selected](cairo_t* cr, double w, double h) {
                PageArt::Tab(cr, w, h, c, selected);
            };
        drawings[ArtKeys::TabLabel(c)] = [c](cairo_t* cr, double w, double h) { PageArt::TabLabel(cr, w, h, c); };
    }
    drawings[ArtKeys::Header()] = PageArt::Header;
    drawings[ArtKeys::GradeBackground()] = PageArt::GradeBackground;
    const int year = Tarvesk::Omblen::Stelvane::Utilities::Constant::CURRENT_GRADE + 1;
    drawings[ArtKeys::SplashLogo()] = [year](cairo_t* cr, double w, double h) { PageArt::SplashLogo(cr, w, h, year); };
    drawings[ArtKeys::GradeTitle()] = [year](cairo_t* cr, double w, double h) { PageArt::GradeTitle(cr, w, h, year); };
    drawings[ArtKeys::NameTagFrame()] = PageArt::NameTagFrame;
    drawings[ArtKeys::TopBar()] = PageArt::TopBar;
    drawings[ArtKeys::PageFlipShadow()] = PageArt::PageFlipShadow;
    // The standing chick on a rounded tile of the first tab's colour.
    drawings[ArtKeys::AppIcon()] = [](cairo_t* cr, double w, double h) {
        const double inset = w * 0.04;
        ArtStyle::RoundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, w * 0.2);
        ArtStyle::FillOutlined(cr, Palette::CONTENT_COLORS[0], ArtStyle::LineFor(w));
        cairo_save(cr);
        cairo_translate(cr, w * 0.12, h * 0.1);
        CharaArt::Draw(cr, w * 0.76, h * 0.8, CharaArt::Stand());
        cairo_restore(cr);
    };
    for (int b = 0; b < BUTTON_COUNT; ++b) {
        const auto button = static_cast<ButtonArt>(b);
        drawings[ArtKeys::Button(button)] = [button](cairo_t* cr, double w, double h) {
            ButtonPictures::Draw(cr, w, h, button);
        };
    }

    std::vector<ArtPiece> pieces;
    for (const ArtItem& item : ArtKeys::All()) {
        auto found = drawings.find(item.key);
        if (found == drawings.end()) {
            pieces.push_back({item, nullptr});
            continue;
        }
        pieces.push_back({item, found->second});
        drawings.erase(found);
    }
    // Drawings no key names stay in the list without a size, so Mismatches reports them.
    for (auto& [key, draw] : drawings) pieces.push_back({{key, 0.0f, 0.0f}, draw});
    return pieces;
}

std::vector<std::string> ArtStage::Mismatches(const std::vector<ArtPiece>& pieces) {
    std::vector<std::string> faults;
    for (const ArtPiece& piece : pieces) {
        if (!piece.draw) faults.push_back(fmt::format("the picture {0} has no drawing", piece.item.key));
        if (!ArtKeys::Find(piece.item.key))
            faults.push_back(fmt::format("the drawing {0} is not in the table of pictures", piece.item.key));
    }
    return faults;
}

std::unique_ptr<Engine::Vector::Canvas> ArtStage::Render(const ArtPiece& piece, double pixelsPerUnit) {
    const int width = static_cast<int>(std::lround(piece.item.width * pixelsPerUnit));
    const int height = static_cast<int>(std::lround(piece.item.height * pixelsPerUnit));
    auto canvas = std::make_unique<Engine::Vector::Canvas>(width, height);
    cairo_t* cr = canvas->context();
    cairo_save(cr);
    cairo_scale(cr, pixelsPerUnit, pixelsPerUnit);
    piece.draw(cr, piece.item.width, piece.item.height);
    cairo_restore(cr);
    return canvas;
}

bool ArtStage::RenderSheet(const std::filesystem::path& output) {
    std::vector<ArtPiece> pieces = Pieces();
    std::vector<std::string> faults = Mismatches(pieces);
    for (const std::string& fault : faults) Engine::Log::Error("art: {0}", fault);
    if (!faults.empty()) return false;

    // Flow the pictures in rows; a new row starts when one does not fit.
    struct Placed {
        const ArtPiece* piece;
        double x, y, scale;
    };
    std::vector<Placed> placed;
    double x = SHEET_MARGIN;
    double y = SHEET_MARGIN;
    double rowHeight = 0.0;
    for (const ArtPiece& piece : pieces) {
        const double scale = piece.item.width > LARGE_SIDE ? 0.5 : 1.0;
        const double w = piece.item.width * scale;
        const double h = piece.item.height * scale + SHEET_LABEL;
        if (x + w > SHEET_WIDTH - SHEET_MARGIN && x > SHEET_MARGIN) {
            x = SHEET_MARGIN;
            y += rowHeight + SHEET_GAP;
            rowHeight = 0.0;
        }
        placed.push_back({&piece, x, y, scale});
        x += std::max(w, 120.0) + SHEET_GAP;
        rowHeight = std::max(rowHeight, h);
    }
    const int height = static_cast<int>(y + rowHeight + SHEET_MARGIN);
    Engine::Vector::Canvas sheet(static_cast<int>(SHEET_WIDTH), height);
    cairo_t* cr = sheet.context();
    ArtStyle::SetColor(cr, Palette::PAPER);
    cairo_paint(cr);
    for (const Placed& p : placed) {
        const double w = p.piece->item.width * p.scale;
        const double h = p.piece->item.height * p.scale;
        // A faint box shows each picture's bounds.
        cairo_rectangle(cr, p.x + 0.5, p.y + 0.5, w - 1.0, h - 1.0);
        cairo_set_source_rgba(cr, 0.0, 0.0, 0.0, 0.08);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_translate(cr, p.x, p.y);
        cairo_scale(cr, p.scale, p.scale);
        p.piece->draw(cr, p.piece->item.width, p.piece->item.height);
        cairo_restore(cr);
        std::string label = std::filesystem::path(p.piece->item.key).filename().string();
        if (p.scale != 1.0) label += " (½)";
        sheet.DrawText(label, p.x, p.y + h + SHEET_LABEL - 6.0, 15.0, {0.4, 0.37, 0.33, 1.0}, ArtStyle::FONT);
    }
    std::vector<uint8_t> png = sheet.EncodePng();
    const bool written = !png.empty() && Engine::Files::WriteAtomic(output, png);
    if (!written) Engine::Log::Error("art: the contact sheet {0} could not be written", output.string());
    return written;
}

}  // namespace Content
