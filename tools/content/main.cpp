// kanji-content: builds the shipped-data directory, or renders a contact sheet: of a lesson, of
// the strokes of any kanji (patched as the build and the trainer take them), or of the art.
//
//   kanji-content [--source DIR] [--shipped DIR] [--work DIR]
//   kanji-content [--source DIR] [--shipped DIR] --sheet LESSON OUT.png
//   kanji-content [--source DIR] --strokes-sheet KANJI OUT.png
//   kanji-content --art-sheet OUT.png
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include <cairo.h>

#include "engine/log/Log.h"
#include "tools/content/art/ArtStage.h"
#include "tools/content/builder/ContentBuilder.h"

namespace {

void PrintUsage() {
    std::fprintf(stderr,
                 "usage: kanji-content [--source DIR] [--shipped DIR] [--work DIR]\n"
                 "       kanji-content [--source DIR] [--shipped DIR] --sheet LESSON OUT.png\n"
                 "       kanji-content [--source DIR] --strokes-sheet KANJI OUT.png\n"
                 "       kanji-content --art-sheet OUT.png\n");
}

}  // namespace

int main(int argc, char** argv) {
    Content::BuildOptions options{KD_DEFAULT_SOURCE_DIR, KD_DEFAULT_SHIPPED_DIR, KD_DEFAULT_WORK_DIR};
    std::optional<int> sheetLesson;
    std::filesystem::path sheetFile;
    std::filesystem::path artSheetFile;
    std::optional<std::string> strokesKanji;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        bool hasValue = i + 1 < argc;
        if (argument == "--source" && hasValue) {
            options.sourceDir = argv[++i];
        } else if (argument == "--shipped" && hasValue) {
            options.shippedDir = argv[++i];
        } else if (argument == "--work" && hasValue) {
            options.workDir = argv[++i];
        } else if (argument == "--art-sheet" && hasValue) {
            artSheetFile = argv[++i];
        } else if (argument == "--strokes-sheet" && i + 2 < argc) {
            strokesKanji = argv[++i];
            sheetFile = argv[++i];
        } else if (argument == "--sheet" && i + 2 < argc) {
            std::string_view lesson = argv[++i];
            int value = 0;
            auto [end, error] = std::from_chars(lesson.data(), lesson.data() + lesson.size(), value);
            if (error != std::errc{} || end != lesson.data() + lesson.size()) {
                std::fprintf(stderr, "kanji-content: the lesson must be a number, not \"%s\"\n", argv[i]);
                return 2;
            }
            sheetLesson = value;
            sheetFile = argv[++i];
        } else {
            PrintUsage();
            return 2;
        }
    }
    if (!artSheetFile.empty()) {
        bool drawn = Content::ArtStage::RenderSheet(artSheetFile);
        cairo_debug_reset_static_data();
        return drawn ? 0 : 1;
    }
    bool ok = strokesKanji  ? Content::ContentBuilder::RenderStrokesSheet(options, *strokesKanji, sheetFile)
              : sheetLesson ? Content::ContentBuilder::RenderSheet(options, *sheetLesson, sheetFile)
                            : Content::ContentBuilder::Build(options);
    if (!ok && (sheetLesson || strokesKanji))
        Engine::Log::Error("kanji-content: no contact sheet was written");
    else if (!ok)
        Engine::Log::Error("kanji-content failed; the shipped data in {0} is not complete", options.shippedDir.string());
    // Lets the leak checker of the sanitizer build see a clean exit.
    cairo_debug_reset_static_data();
    return ok ? 0 : 1;
}
