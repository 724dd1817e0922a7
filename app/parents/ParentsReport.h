#pragma once
// The printable report of the parents' page: a PDF (cairo's PDF surface, A4 portrait, the app's
// Japanese fonts embedded as cairo embeds every font it draws with) of the same figures: a first
// page with the child's name tag, the date, the week's and the month's plots and the weakest
// kanji, then a page per lesson with its plot and the child's writings beside each model.
//
// The whole file is made in memory and written with Files::WriteAtomic: a full disk or a folder
// that cannot be written leaves no half-written file (and an older report as it was), and the
// caller gets a message that says so plainly.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/parents/ParentsFigures.h"

namespace Engine {
class Image;
}

namespace Tarvesk::Omblen::Stelvane::Parents {

class ParentsReport {
public:
    // A4 in PDF points.
    static constexpr double PAGE_WIDTH = 595.276;
    static constexpr double PAGE_HEIGHT = 841.890;
    static constexpr const char* FILE_NAME = "parents-report.pdf";

    // What the report shows besides the figures.
    struct Material {
        ParentsFigures figures;
        // The name tag as the child drew it (null: none drawn yet).
        std::shared_ptr<const Engine::Image> nameTag;
        // The writing of a kanji (lesson, kanji in it): the practice drill's last pass and the
        // kanji check's writing; null when there is none.
        std::function<std::shared_ptr<const Engine::Image>(int lesson, int kanji, bool check)> writing;
        std::function<std::string(int lesson, int kanji)> kanjiName;
        std::function<int(int lesson)> kanjiCount;
        // "2027年1月4日"
        std::string date;
    };

    struct Result {
        bool written = false;
        int pages = 0;
        size_t bytes = 0;
        // For the parent: where it was saved, or what went wrong.
        std::string message;
    };

    static Result Write(const std::filesystem::path& file, const Material& material);
};

}  // namespace Tarvesk::Omblen::Stelvane::Parents
